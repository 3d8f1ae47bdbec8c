#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/touch/touch_sign.h"

namespace tt {

struct Touch;

/// Reads every finger once a frame. A new one goes to the front-most free thing under it, or else to the camera.
class TouchFrame : public MonoSingleton<TouchFrame> {
 public:
  COMPONENT(TouchFrame, MonoSingleton, allTouchCanUse, justMoveCam)

  /// Ahead of the camera and of everything that looks at what a finger holds.
  static constexpr int kUpdateOrder = -1000;

  /// Switches dispatch and pinching. What is held stays held until its finger leaves; see ForceUpAllFinger.
  static void SetAllTouchCanUse(bool canUse);
  /// While set, every new touch goes to the camera.
  static void SetJustMoveCam(bool isMoveCam) { Instance().justMoveCam = isMoveCam; }

  /// Hands a finger to a thing, as if it had just come down on it. Does nothing if the thing is held already.
  static void AddTouchItem_Down(ITouchItem& hitTouchItem, int fingerID);
  /// Takes the finger from a thing, with no click.
  static void RemoveTouchItem_Up(ITouchItem& hitTouchItem, bool isExecuteUp);
  /// Makes everything let go, the camera included.
  static void ForceUpAllFinger();

  /// What lies under a screen point, front first.
  static TouchHits ItemsAt(Vec2 screenPos);
  /// How many things hold a finger.
  static int fingerCount() { return static_cast<int>(Instance().pressedTouchItems.size()); }

  void Update() override;
  int UpdateOrder() const override { return kUpdateOrder; }

  /// In the order they took their fingers.
  std::vector<Ref<ITouchItem>> pressedTouchItems;
  /// Every touch, whoever takes it, with its screen point.
  Event<Vec2> onTouchDown, onTouchUp;
  /// The fingers read in this frame.
  int touchCount = 0;
  bool allTouchCanUse = true;
  bool justMoveCam = false;

 private:
  void Begin(const Touch& touch);
  void Drag(const Touch& touch);
  void End(const Touch& touch);
  void Press(ITouchItem& item, int fingerId, Vec2 screenPos);
  /// False if it held no finger.
  bool Free(ITouchItem& item);
  void ReleaseAbandonedItems();
  /// A copy, since what a holder does may press or free others.
  void HoldersOf(int fingerId, TouchHits& holders) const;

  TouchHits dragHolders;
};

}  // namespace tt
