#pragma once

// What every tool of the paw spa shares, and the garden tools of its opening: a thing that one finger drags, which
// knows where it rests, wiggles now and then while nobody holds it, and tells whoever brought it when its work is done.

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/touch/touch_item.h"

namespace tt {

/// The base of the spa's drag tools. The driver (the spa, or the opening scene) activates a tool, appends a handler to
/// `onWorkFin` and waits for it; the tool never reports progress, only that it has finished.
class DragHand : public TouchItem {
 public:
  COMPONENT(DragHand, TouchItem, onWorkFin)

  DragHand();

  /// Remembers where it rests: the local position at its first activation.
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Wires the touch handlers, then starts the idle hint.
  void Start() override;

  virtual void OnTouchDown();
  virtual void OnTouchUp();
  /// Wiggles every 5 seconds from now on, unless a finger holds it.
  virtual void StartDelayHint();
  /// Ends the wiggle and eases back upright.
  virtual void StopDelayHint();
  virtual Task DelayHint_IE();
  /// Usable again: unfinished. Tools rebuild their targets here too.
  virtual void Reset2Def();
  /// Put away: no hint, hidden.
  virtual void DoSkip();
  /// What a tool readies at its first touch of a step; the spa calls it. Most tools need nothing.
  virtual void InitDrag() {}

  bool isWorkFin = false;
  Sequence rotateSeq;
  Routine delayHintCoro;
  Vec3 showLPos{0};
  Event<> onWorkFin;

 protected:
  // The conventions that the tools share.

  /// The tool rides at the finger as it stands from it now.
  void TakeGrabOffset();
  /// Keeps the finger's point high enough that the tool's lower end, `downPoint`, stays on the screen.
  void CapAtBottomEdge(const Ref<Node>& downPoint);
  /// Untouchable while it glides back to where it rests, then touchable again.
  void ReturnToRest();
  /// Finished: tells the driver, and lets go of the finger (its touch-up then finds the work done).
  void FinishWork(bool touchOff = true);
  /// The first object of that name at any depth below, inactive ones too; a missing one is logged.
  Ref<Node> FindBelow(std::string_view name);
};

}  // namespace tt
