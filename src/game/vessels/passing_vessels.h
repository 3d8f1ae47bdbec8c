#pragma once

// Vessels that send on, or carry along, what is put in.

#include <span>

#include "game/core/audio/sound.h"
#include "game/goods/human_size.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A floor of a toy world, on which a character is half its size.
class MiniPlayVessel : public Vessel, public IMiniPlayVessel {
 public:
  COMPONENT(MiniPlayVessel, Vessel)
};

/// A chute or a funnel: what is let go in it goes on into another vessel.
class EndToTargetVessel : public Vessel {
 public:
  COMPONENT(EndToTargetVessel, Vessel, targetVessel, isReInVessel)

  EndToTargetVessel();
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  bool PassesGoodsOn() const override { return true; }

  Ref<Vessel> targetVessel;
  /// What the target refuses looks for another vessel, instead of falling to the ground.
  bool isReInVessel = false;
};

/// The same for the way into a toy world.
class EndToTargetMiniPlayVessel : public MiniPlayVessel {
 public:
  COMPONENT(EndToTargetMiniPlayVessel, MiniPlayVessel, targetVessel)

  EndToTargetMiniPlayVessel() { putInEase = Ease::Unset; }
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  Ref<Vessel> targetVessel;
};

/// A belt that carries goods along its points, and leaves them at the last.
class ConveyorVessel : public Vessel {
 public:
  NESTED_ENUM(Direction, left, right);
  COMPONENT(ConveyorVessel, Vessel, speed, closePath, direction, onMoveFinished, onMoving)

  /// A point of the path, on the stretch from point `rightPoint` to the next, `leftPoint`.
  struct PathSpot {
    Vec2 point;
    int leftPoint, rightPoint;
  };
  static PathSpot pintoToPolygonMinDist(Vec2 point, std::span<const Vec2> points);

  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// In units a second.
  float speed = 1;
  /// For a derived belt that goes round.
  bool closePath = false;
  /// Right goes towards the later points.
  Direction direction = Direction::right;
  Event<Goods&> onMoveFinished;
  /// In every frame that something is carried.
  Event<> onMoving;

 protected:
  /// Starts the trip from the stretch that the goods has landed on.
  virtual void ChuanSong(Goods& goods, int leftPoint, int rightPoint);
  virtual void MoveToNext(Goods& goods, int indexPoint);
  /// A step towards that point has begun.
  virtual void StepMoved(Goods& /*goods*/, int /*indexPoint*/) {}

  /// For a derived belt that hums.
  int sourceItem = kNoSound;
};

}  // namespace tt
