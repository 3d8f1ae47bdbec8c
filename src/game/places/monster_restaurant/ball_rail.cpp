/*
 * Rolls balls down one of two tracks of points to a shared end. When a ball enters the rail,
 * Kux_guidao builds its route in world space, stores it in the roller's `posS` and then calls
 * StartMove. Kux_HaiZaoQ moves one point at a time: each finished roll calls PlayMove, which
 * starts the next or, past the last point, destroys the ball. Touching the ball kills the current
 * roll and so breaks the chain.
 */
#include "game/places/monster_restaurant/ball_rail.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/services/analytics.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Kux_HaiZaoQ);
DEFINE_TYPE(Kux_guidao);

namespace {

/// Seconds a roll takes for each world unit.
constexpr float kRollSecondsPerUnit = 0.4f;
constexpr float kHopSeconds = 0.5f;
/// Above this height a rolling ball is sorted again among what the rail holds, as it passes in front or behind.
constexpr float kResortAboveY = 0.3f;

void SetMaskBelow(Node& goods, MaskInteraction interaction) {
  for (const Ref<Renderer>& renderer : goods.GetAllBelow<Renderer>(Search::All))
    renderer->maskInteraction = interaction;
}

}  // namespace

bool RailUsesRightTrack(float dropX, float borderX) { return dropX > borderX; }

// With track heights 3, 2 and 1 and a drop at height 2, the route is the point at 1 and then the
// end. A drop below the whole track gives the end alone, so the route is never empty, which Roll
// relies on when it takes the front.
std::vector<Vec3> RailRoute(const std::vector<Vec3>& track, Vec3 end, Vec3 drop) {
  std::vector<Vec3> route;
  for (const Vec3& point : track) {
    if (drop.y > point.y) route.push_back(point);
  }
  route.push_back(end);
  return route;
}

// From (0, 0) to (3, 4) is 5 units, so the roll takes 2 seconds.
float RailRollSeconds(Vec3 from, Vec3 to) { return glm::distance(Vec2(from), Vec2(to)) * kRollSecondsPerUnit; }

// The ball

void Kux_HaiZaoQ::InitAll() {
  Base::InitAll();
  onTouchDown.Add(this, [this] {
    MyFlurry::LogEvent("海怪二楼小绿藻球的点击次数");
    StopRolling();
  });
}

void Kux_HaiZaoQ::Init_DoneData() {
  Base::Init_DoneData();
  if (spriteRenderer && !sprites.empty()) spriteRenderer->sprite = Random::Pick(sprites);
}

void Kux_HaiZaoQ::PlayAni() {
  Tweens::Kill(node());
  Tweens::LocalPath(node(), pathArr, kHopSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    UnlockTouch();
    HitVessel();
  });
}

// `posS` must be set before this call, and `point` is its first entry. With three points, this
// rolls to index 0, PlayMove goes on to 1 and 2, and the call that reaches 3 removes the ball.
void Kux_HaiZaoQ::StartMove(Vec3 point) {
  posIndex = 0;
  RollTo(point, point.x < pos().x ? 1.f : -1.f);
}

void Kux_HaiZaoQ::PlayMove() {
  RotT.Kill();
  ++posIndex;
  if (posIndex >= static_cast<int>(posS.size())) {
    StopRolling();
    node().SetActive(false);
    SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
    return;
  }
  const Vec3 target = posS[posIndex];
  // The spin is positive when the next point lies to the left and negative otherwise, so the ball
  // turns the other way when the track doubles back.
  RollTo(target, pos().x > target.x ? 1.f : -1.f);
}

void Kux_HaiZaoQ::RollTo(Vec3 point, float spin) {
  MoveT.Kill();
  // The ball keeps its own z, so the depth of the track's points doesn't affect it.
  const Vec3 to(point.x, point.y, pos().z);
  MoveT = Tweens::Move(node(), to, RailRollSeconds(pos(), to))
              .SetEase(Ease::Linear)
              .OnUpdate(this,
                        [this, spin] {
                          // Only the first child is turned; the ball's own node keeps its angles
                          // while it moves.
                          if (node().ChildCount() > 0) {
                            Node& look = node().Child(0);
                            Vec3 angles = look.LocalAngles();
                            angles.z += Time::kStep * spin * static_cast<float>(speed);
                            look.SetLocalAngles(angles);
                          }
                          if (pos().y > kResortAboveY && parentVessel) {
                            const Vec3 local = node().LocalPosition();
                            // The parent's local height is added to the ball's: a ball at 1.5
                            // under a parent at 2 is sorted as if at 3.5.
                            const float parentY = node().Parent() ? node().Parent()->LocalPosition().y : 0.f;
                            HitSth::SortingGoods(parentVessel, {local.x, local.y + parentY, local.z}, *this);
                          }
                        })
              .OnComplete(this, &Kux_HaiZaoQ::PlayMove);
}

void Kux_HaiZaoQ::StopRolling() {
  MoveT.Kill();
  RotT.Kill();
}

// The rail

void Kux_guidao::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Kux_guidao::OnAdded);
  onChildRemoved.Add(this, &Kux_guidao::OnRemoved);
}

void Kux_guidao::Init_DoneData() {
  Base::Init_DoneData();
  // A ball that was rolling when the place was left rolls on from where it was saved.
  for (const Ref<Goods>& goods : GoodsInside()) {
    // The route is worked out afresh from the ball's present height, so points it has already
    // passed on the way down drop out.
    if (goods) Roll(*goods);
  }
}

bool Kux_guidao::CanInVessel(Goods& goods) {
  const Ref<IRailRoller> roller = goods.node().Get<IRailRoller>();
  if (!roller || !roller->CanRollOnRail()) return false;
  return Base::CanInVessel(goods);
}

std::vector<Vec3> Kux_guidao::MovePosS(Vec3 dropPoint) const {
  // Without a child to mark the border, the rail's own x divides the tracks. Likewise, the rail's
  // own position stands in for an unset end, and unset track points are skipped.
  const float borderX = node().ChildCount() > 0 ? node().Child(0).Position().x : node().Position().x;
  const std::vector<Ref<Node>>& track = RailUsesRightTrack(dropPoint.x, borderX) ? RightPosS : leftPosS;
  std::vector<Vec3> points;
  for (const Ref<Node>& point : track) {
    if (point) points.push_back(point->Position());
  }
  return RailRoute(points, endPosItem ? endPosItem->Position() : node().Position(), dropPoint);
}

void Kux_guidao::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) { Roll(goods); }

void Kux_guidao::Roll(Goods& goods) {
  const Ref<IRailRoller> roller = goods.node().Get<IRailRoller>();
  if (!roller) return;
  roller->posS = MovePosS(goods.pos());
  roller->StartMove(roller->posS.front());
}

void Kux_guidao::OnAdded(Goods& goods) {
  if (const Ref<IRailRoller> roller = goods.node().Get<IRailRoller>()) roller->OnRail(true);
  SetMaskBelow(goods.node(), MaskInteraction::VisibleOutsideMask);
}

void Kux_guidao::OnRemoved(Goods& goods) {
  if (const Ref<IRailRoller> roller = goods.node().Get<IRailRoller>()) roller->OnRail(false);
  // The mask setting is undone on leaving, or the ball would go on being hidden by masks
  // elsewhere.
  SetMaskBelow(goods.node(), MaskInteraction::None);
}

}  // namespace tt
