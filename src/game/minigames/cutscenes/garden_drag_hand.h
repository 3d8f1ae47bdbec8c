#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "game/touch/touch_item.h"

namespace tt {

/// What the garden tools share with every drag tool of the salon: the resting place, the idle wiggle, and the one
/// completion callback that their cut-scene waits for.
///
/// A tool remembers where it stands when first shown (`showLPos`), wiggles every 5 s while nobody holds it, and raises
/// `onWorkFin` once, when its work is done. The helpers below are the conventions the tools follow: the grab offset,
/// the cap that keeps the tool's lower end on the screen, returning to rest, and completion.
class GardenDragHand : public TouchItem {
 public:
  COMPONENT(GardenDragHand, TouchItem, isWorkFin, showLPos)

  static constexpr float kHintEvery = 5, kHintAngle = 4, kHintStep = 0.5f, kHintSettle = 0.3f, kRestSeconds = 0.5f;

  GardenDragHand();
  void OnCreate() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void OnTouchDown();
  virtual void OnTouchUp();
  void StartDelayHint();
  /// Also eases the tool back upright, whether or not it was wiggling.
  void StopDelayHint();
  virtual void Reset2Def() { isWorkFin = false; }
  /// Puts the tool away.
  virtual void DoSkip();

  bool isWorkFin = false;
  Vec3 showLPos{0};
  Event<> onWorkFin;

 protected:
  /// The tool keeps where it was taken, seen from the finger.
  void GrabOffset();
  /// Keeps the finger high enough for the tool's lower end, `downPoint`, to stay on the screen.
  void CapBottom(const Ref<Node>& downPoint);
  void ReturnToRest();
  /// Done: tells the cut-scene, and lets go of the finger without the usual release.
  void Complete(bool touchOff);

 private:
  Task DelayHint_IE();

  Routine delayHintCoro;
  Sequence rotateSeq;
};

}  // namespace tt
