/*
 * Runs vessels that do not keep what they receive. The two target vessels take the goods out again
 * at once and offer it to targetVessel, with a fallback if that refuses. The conveyor pulls it
 * onto the nearest stretch of its path and then carries it from child point to child point, each
 * finished tween starting the next.
 */
#include "game/vessels/passing_vessels.h"

#include <limits>

#include "engine/physics/geometry.h"
#include "game/goods/goods.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(MiniPlayVessel);
DEFINE_TYPE(EndToTargetVessel);
DEFINE_TYPE(EndToTargetMiniPlayVessel);
DEFINE_TYPE(ConveyorVessel);

namespace {

constexpr float kOntoBeltSeconds = 0.3f;

/// Takes the goods out again, and gives it to the target if that will have it.
bool HandOver(Goods& goods, Ref<Vessel> target, Vec3 dropPos) {
  // Comes out before the target is asked, so after a refusal the goods is in no vessel and the
  // caller must place it.
  goods.OutVessel(false);
  if (!target || !target->CanInVessel(goods)) return false;
  target->InVessel(goods, dropPos);
  return true;
}

}  // namespace

EndToTargetVessel::EndToTargetVessel() {
  ObjInVessel = false;
  onlyInclude = true;
  putInEase = Ease::Unset;
}

void EndToTargetVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  // Worked out while the goods is still inside, and in world space, since the target does not
  // share this vessel's own.
  const Vec3 landing = node().ToWorld(GetEndPosInVessel(goods, dropPos));
  if (HandOver(goods, targetVessel, landing)) return;
  // After a refusal the goods either looks for a vessel afresh at the landing spot or drops to the
  // ground line there.
  isReInVessel ? goods.HitVessel(Vec2(landing)) : goods.DropInGroundLine(landing);
}

void EndToTargetMiniPlayVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  // A refused goods drops from where it is now, not from the computed landing.
  if (!HandOver(goods, targetVessel, pos() + GetEndPosInVessel(goods, dropPos))) goods.DropInGroundLine(goods.pos());
}

ConveyorVessel::PathSpot ConveyorVessel::pintoToPolygonMinDist(Vec2 point, std::span<const Vec2> points) {
  // Without points the drop itself is returned, and with a single point that one, both indices
  // being 0.
  PathSpot nearest{points.empty() ? point : points.front(), 0, 0};
  float least = std::numeric_limits<float>::infinity();
  for (int i = 1; i < std::ssize(points); ++i) {
    const Vec2 onStretch = NearestOnSegment(point, points[i - 1], points[i]);
    // With points at x = 0, 4 and 8 on a level line, a drop over x = 5 gives x = 5 and the indices
    // 2 and 1. On a tie the earlier stretch stays.
    if (const float distance = glm::distance(point, onStretch); distance < least) {
      least = distance;
      nearest = {onStretch, i, i - 1};
    }
  }
  return nearest;
}

void ConveyorVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  std::vector<Vec2> path;
  // The path is gathered in world space to match dropPos; the landing is turned back into local
  // space for the tween.
  for (int i = 0; i < pointCount; ++i) path.emplace_back(node().Child(i).Position());
  const PathSpot spot = pintoToPolygonMinDist(dropPos, path);
  const Vec3 landing = HitSth::SortingGoods(this, node().ToLocal({spot.point, 0}), goods);
  // An older move would pull against the new one.
  goods.KillMoveTweens();
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), landing, kOntoBeltSeconds)
          .OnUpdate(this, [this] { onMoving(); })
          .OnComplete(this, [this, goods = Ref(goods), spot] { ChuanSong(*goods, spot.leftPoint, spot.rightPoint); });
}

void ConveyorVessel::ChuanSong(Goods& goods, int leftPoint, int rightPoint) {
  MoveToNext(goods, direction == Direction::right ? leftPoint : rightPoint);
}

void ConveyorVessel::MoveToNext(Goods& goods, int indexPoint) {
  const Vec2 point = node().Child(indexPoint).LocalPosition();
  // Time follows distance, so the speed is the same on long and short stretches: 6 units at speed
  // 2 take 3 seconds.
  const float seconds = glm::distance(Vec2(goods.localPos()), point) / speed;
  goods.move_Tween = Tweens::LocalMove(goods.node(), {point, goods.localPos().z}, seconds)
                         .SetEase(Ease::Linear)
                         .OnUpdate(this, [this] { onMoving(); })
                         .OnComplete(this, [this, goods = Ref(goods), indexPoint] {
                           const int next = indexPoint + (direction == Direction::right ? 1 : -1);
                           // With three points, heading right from index 2 gives 3 and heading
                           // left from 0 gives -1; both end the ride.
                           if (next < 0 || next >= pointCount) return onMoveFinished(*goods);
                           MoveToNext(*goods, next);
                         });
  // Called as the stretch begins, with the index of the point being headed for.
  StepMoved(goods, indexPoint);
}

}  // namespace tt
