#pragma once

// A little cloud that a child sits somebody on: it flies off from point to point of its patch of sky while anyone
// rides it, and bobs where it stopped once they are taken off.

#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The patch of sky a cloud flies in: x between its children "lrftItem" and "RightItem", y between their heights.
class Kux_RandomMoveMnag : public Component {
 public:
  COMPONENT(Kux_RandomMoveMnag, Component, leftItem, RightItem)

  /// Each flight goes at least this far sideways.
  static constexpr float kLeastMove = 6;

  void OnCreate() override;
  /// The next point for a cloud at `current`, in this patch's space: at least 6 to one side, the side drawn at random
  /// where both have room, else the side that has. In a patch too narrow for that, it goes to the farther end.
  Vec3 MoveItem(Vec3 current) const;

  Ref<Node> leftItem, RightItem;
};

/// The cloud. A goods put into its `vessel` sets it flying; taken off, it bobs. A tap on its `collButton` sends it to a
/// new point.
class Kux_RandomMoveItem : public BasicEntity {
 public:
  COMPONENT(Kux_RandomMoveItem, BasicEntity, vessel, collButton, speed, startY)

  static constexpr const char* kRideEvent = "乘坐小云朵的人数";
  static constexpr float kBob = 0.25f, kBobSeconds = 0.65f;

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;

  /// Flies on while anyone rides, else bobs.
  void PlayMove();
  void PlayYoYo();
  bool HasRider() const;

  Ref<Vessel> vessel;
  Ref<MyCollButton> collButton;
  Ref<Kux_RandomMoveMnag> moveMnag;
  /// Units a second.
  float speed = 3;
  /// The height it bobs from, in its parent's space.
  float startY = 0;

 private:
  void FlyToNewPoint();
  void Arrived();

  Tween MoveT;
};

}  // namespace tt
