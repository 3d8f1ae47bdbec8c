#include "game/props/supermarket/checkout_belt.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(ChuanSongDaiVessel);

namespace {

constexpr float kHopHeight = 1;
constexpr float kHopSeconds = 0.36f;
constexpr float kOntoBeltSeconds = 0.5f;

float PathLength(const std::vector<Vec3>& path) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

/// The height of the line from `a` to `b` at `x`. A line straight up has no height to give: it is `a`'s, or a good
/// dropped past the belt's end onto a landing spot right by its last waypoint would be lost in mid-air for good.
float HeightAt(Vec3 a, Vec3 b, float x) {
  if (b.x == a.x) return a.y;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

}  // namespace

void ChuanSongDaiVessel::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  if (posArr.empty() || !targetVessel || !endPos1 || !endPos2) return Base::HowDoInVessel(goods, {});
  // Out of reach only for the ride: a save does not keep the lock, so a good left riding can be picked up next time.
  goods.LockTouch();
  // It rides standing up, however it was tilted in the hand.
  goods.TurnUpright();
  const Vec3 landing = LandingSpot();
  if (goods.localPos().x >= posArr.back()->LocalPosition().x) return SlideOffTheEnd(goods, landing);
  RideAlong(goods, landing);
}

Vec3 ChuanSongDaiVessel::LandingSpot() const {
  const Vec3 a = endPos1->LocalPosition(), b = endPos2->LocalPosition();
  return {Random::Range(std::min(a.x, b.x), std::max(a.x, b.x)), Random::Range(std::min(a.y, b.y), std::max(a.y, b.y)),
          a.z};
}

void ChuanSongDaiVessel::SlideOffTheEnd(Goods& goods, Vec3 landing) {
  const Vec3 last = posArr.back()->LocalPosition();
  Vec3 start{goods.localPos().x, 0, 0};
  start.x = std::min(std::max(start.x, last.x), landing.x);
  start.y = HeightAt(last, landing, start.x);

  Ref<Goods> rider(goods);
  goods.KillMoveTweens();
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), start + Vec3(0, kHopHeight, 0), kHopSeconds).OnComplete(this, [=, this] {
        if (!rider) return;
        rider->move_Tween =
            Tweens::LocalMove(rider->node(), start, kHopSeconds).SetEase(Ease::OutBounce).OnComplete(this, [=, this] {
              if (!rider) return;
              const float seconds = glm::distance(rider->localPos(), landing) * speedNum;
              rider->move_Tween =
                  Tweens::LocalMove(rider->node(), landing, seconds).OnComplete(this, [=, this] { Arrive(rider); });
            });
      });
}

void ChuanSongDaiVessel::RideAlong(Goods& goods, Vec3 landing) {
  const Vec3 at = goods.localPos();
  Vec3 start{at.x, at.y, 0};
  size_t index = 0;
  for (size_t i = 0; i < posArr.size(); ++i) {
    if (posArr[i]->LocalPosition().x <= at.x) index = i;
  }
  // Left of the belt it starts where it lies; on the belt it bounces onto the belt's line first.
  if (at.x > posArr.front()->LocalPosition().x) {
    const Vec3 from = posArr[index]->LocalPosition(), to = posArr[index + 1]->LocalPosition();
    start.x = std::clamp(start.x, from.x, to.x);
    start.y = HeightAt(from, to, start.x);
  }
  std::vector<Vec3> path{start};
  for (size_t i = index + 1; i < posArr.size(); ++i) path.push_back(posArr[i]->LocalPosition());
  path.push_back(landing);
  const float seconds = PathLength(path) * speedNum;

  Ref<Goods> rider(goods);
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), start, kOntoBeltSeconds).SetEase(Ease::OutBounce).OnComplete(this, [=, this] {
        if (!rider) return;
        rider->move_Tween =
            Tweens::LocalPath(rider->node(), path, seconds).SetEase(Ease::Linear).OnComplete(this, [=, this] {
              Arrive(rider);
            });
      });
}

void ChuanSongDaiVessel::Arrive(Ref<Goods> goods) {
  if (!goods) return;
  goods->UnlockTouch();
  if (targetVessel) targetVessel->InVessel(*goods);
}

}  // namespace tt
