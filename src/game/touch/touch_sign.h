#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace tt {

class Collider;
class ITouchItem;

inline constexpr int kNoFinger = -1;

/// What lies under a new touch, front first.
using TouchHits = std::vector<Ref<ITouchItem>>;

/// The touch state and callbacks of one thing. Plain points are screen pixels; those ending in _W are in the world, at
/// the depth of the thing itself.
struct TouchSign {
  bool HasFinger() const { return fingerId >= 0; }
  /// How far the finger is from where it came down.
  float Travel() const { return glm::distance(startTouchPos, touchPos); }
  /// How far the world point under the finger is from where it came down: the view's motion counts as well.
  float Travel_W() const { return glm::distance(Vec2(startTouchPos_W), Vec2(touchPos_W)); }
  /// How far the finger itself has gone, in world units of the view as it is now. The view that scrolls under a
  /// finger resting on a thing, as another finger carries something to the screen's edge, moves the world point under
  /// it but not the finger: that finger has pulled nothing.
  float FingerTravel_W() const;
  /// How far the finger itself has gone up (down is less than nothing), in world units of the view as it is now: the
  /// pull out of a row, which the view scrolling up under a resting finger does not make.
  float FingerRise_W() const;

  int fingerId = kNoFinger;
  /// Whether it takes a new touch. Change it through SetCanTouch or LockTouch.
  bool canTouch = true;
  /// A finger on something that cannot move also pans the camera.
  bool canMove = true;
  bool canClick = true;
  /// A touch that ends nearer than this to where it began, and nearer than 100 times this in pixels, is a click.
  float canClickDis = 0.3f;
  bool isTouchOn = false;
  Vec2 startTouchPos{0}, touchPos{0};
  /// The farthest, in pixels, that the finger has gone from where it came down: one that went off and came back, as
  /// a carry towards the screen's edge does while the view scrolls, made no tap.
  float farthest = 0;
  Vec3 startTouchPos_W{0}, touchPos_W{0};
  /// Takes touches through the panels.
  bool ignoreUI = false;
  bool isStartedOverGui = false;

  /// When set, names who takes a touch that this one was offered; an empty answer passes it further back.
  std::function<Ref<ITouchItem>(const TouchHits&)> decideCanTriggerTouch;

  Event<> onTouchDown;
  /// Every frame of the touch, moving or not; first `onTouchDragMoving`, and that only if `canMove`.
  Event<> onTouchDragMoving, onTouchDrag;
  Event<> onTouchUp;
  /// After `onTouchUp`.
  Event<> onTouchClick;
};

/// What makes a component able to hold a finger. It is touched through a collider on its own node.
class ITouchItem : public TouchSign {
 public:
  virtual ~ITouchItem() = default;

  TouchSign& touchSign() { return *this; }
  /// The one that was set, or else the first on the node.
  virtual Ref<Collider> this_Coll2D();
  void SetColl2D(Ref<Collider> collider) { this_Coll2D_ = collider; }
  /// Whether a panel keeps a touch at that point from this thing.
  virtual bool IsHitUI(Vec2 screenPos);
  /// Whether a finger at that point of the world, inside its collider, takes it; when not, the touch goes to what lies
  /// behind, as if the collider did not reach there.
  virtual bool TakesTouchAt(Vec2 /*worldPoint*/) { return true; }

  /// The lasting switch, which a goods saves. It also ends a lock.
  virtual void SetCanTouch(bool can);
  /// Switches touches off for the length of a sequence. A save does not record it, so a player who leaves in the
  /// middle finds the thing usable again; nor does it survive the pool. Locks do not nest.
  void LockTouch();
  void UnlockTouch();
  /// `canTouch` as it will be once any lock has ended.
  bool CanTouchUnlocked() const { return canTouch || isTouchLocked; }

  Node& TouchNode();

 protected:
  Ref<Collider> this_Coll2D_;

 private:
  bool isTouchLocked = false;
};

}  // namespace tt
