#pragma once

#include <map>
#include <string>

#include "engine/tween/tween.h"
#include "game/places/hospital/treatment/treat_events.h"
#include "game/touch/drag_hit_tar.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_item.h"

namespace tt {

class Collider;

/// The hand that slides in from the right holding the tool of the step. Its first child holds a slot for each tool,
/// named like the tool's StepType; only the slots of the steps shown are active.
class HandGroupTool : public Component {
 public:
  COMPONENT(HandGroupTool, Component, showX, hideX)

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  /// Out of view, upright, with every slot hidden.
  void InitHandFun();
  /// Shows the step's slot and slides in; the tools below take touches once it has arrived, and `callback` runs then.
  void ShowShouGroupFun(StepType toolName, Action callback = {});
  /// Slides out, and then hides every slot.
  void HideShouGroupFun(Action callback = {});
  void HideHandGroupCallBack() { HideShouGroupFun(); }
  /// Starts or stops the idle wiggle that shows a waiting child where the tool is.
  void SetShouGroupHint(bool isShow);
  void RepeatingCheckFun();
  void UnRepeatingCheckFun();
  void ShowGroupHintFun();

  /// Local x in view, and out of view to the right.
  float showX = 13.65f, hideX = 26;
  bool isShowing = false;
  std::map<std::string, Ref<Node>> toolDic;

 private:
  void SetToolsTouch(bool can);
  Task Wiggle();

  Routine wiggling;
};

/// The patient's mouth, where the tissue, the pill and the cup go.
class MouthHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(MouthHitTar, Component)
};

/// The patient's head. Nothing tests it yet; it is listed like every target.
class HeadHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(HeadHitTar, Component)
};

/// What every treatment tool does: it rests in its hand slot, leaves the hand when a finger takes it, tests what it is
/// over now and then (never every frame), and either does its work or, let go too soon, drops out of view and comes
/// back with the hand.
namespace TreatTool {

/// How far below the view a tool that was let go falls, and how fast.
inline constexpr float kDropToY = -13, kDropSecondsPerUnit = 0.05f;
/// The shortest fall of a tool that goes back to its slot.
inline constexpr float kMinDropSeconds = 0.5f;
/// The sparkle over a finished spot is drawn over the whole screen.
inline constexpr int kSparkleOrder = 1000;

/// Falls out of view, taking longer the higher it was let go.
Tween DropOut(Node& tool, float minSeconds = 0);
/// The tool's own collider, or that of its child "hitBox".
Ref<Collider> HitBox(const Node& tool);
/// Moves the tool beside its game, so that it stays where it is when the hand leaves.
void LeaveHand(Node& tool, const Node& game);
/// The sparkle of a finished step, at that point.
void Sparkle(Vec3 at);
/// The step is done: the tool can no longer be touched, and lets go of the finger.
void Finish(TouchItem& tool);

/// The running game of that class in the place, looked for once.
template <class T>
Ref<T> FindGame(Ref<T>& cached, const Node& from) {
  if (cached) return cached;
  if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) cached = place->GetBelow<T>(Search::ActiveOnly);
  if (!cached) cached = from.GetAbove<T>();
  return cached;
}

}  // namespace TreatTool

/// A tool that goes back to its slot when let go too soon: the thermometer, the ice pot, the warmer, the cup and the
/// eye drops.
class TreatmentToolBase : public TouchItem {
 public:
  COMPONENT(TreatmentToolBase, TouchItem, rootPos)

  void OnCreate() override;
  void OnDestroy() override;
  /// Back in its slot, upright, ready to be used.
  virtual void InitToolFun();

  bool isUsed = false;
  /// Where it rests in its slot.
  Vec3 rootPos{0};
  Ref<Node> rootParent;

 protected:
  void BackToRest();
};

}  // namespace tt
