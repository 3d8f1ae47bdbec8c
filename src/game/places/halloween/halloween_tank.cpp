#include "game/places/halloween/halloween_tank.h"

#include <algorithm>

#include "engine/core/random.h"

namespace tt {

DEFINE_TYPE(Tev_FloatVessel);
DEFINE_TYPE(TevHDFish);
DEFINE_TYPE(HallowenFishV);
DEFINE_TYPE(HallowenFish);

namespace {

constexpr float kLandSeconds = 0.5f;

}  // namespace

void Tev_FloatVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Vec3 rest = RestingPoint(goods, dropPos);
  RestsAt(goods, rest.y);
  const Ref<Goods> landing = goods;
  // No bobbing in the tank: a fish swims off from where it lands, anything else stays there.
  goods.move_Tween = Tweens::LocalMove(goods.node(), rest, kLandSeconds).OnComplete(this, [landing, rest] {
    if (const Ref<HD_Fish> fish = landing ? landing->node().Get<HD_Fish>() : Ref<HD_Fish>()) fish->PlaySwim(rest);
  });
}

bool Tev_FloatVessel::InitInVessel(Goods& goods) {
  if (!HD_FloatVessel::InitInVessel(goods)) return false;
  // A fish restored in the tank swims again from where it was.
  RestsAt(goods, goods.localPos().y);
  if (const Ref<HD_Fish> fish = goods.node().Get<HD_Fish>()) fish->PlaySwim(goods.localPos());
  return true;
}

bool Tev_FloatVessel::Corners(Vec3& upperLeft, Vec3& lowerRight) const {
  if (node().ChildCount() <= kUpperLeft) return false;
  upperLeft = node().Child(kUpperLeft).Position();
  lowerRight = node().Child(kLowerRight).Position();
  return true;
}

Vec3 TevHDFish::GetNextPoint_Local() {
  const Ref<Tev_FloatVessel> tank = parentVessel.As<Tev_FloatVessel>();
  Vec3 upperLeft, lowerRight;
  if (!tank || !tank->Corners(upperLeft, lowerRight) || !node().Parent()) return localPos();
  const Vec3 ul = node().Parent()->ToLocal(upperLeft), lr = node().Parent()->ToLocal(lowerRight);
  // As the seabed's fish choose, and then held between the corners: a tank narrower than the swim box would
  // otherwise let the fish swim out through its glass.
  const auto within = [](float low, float high, float base, float range) {
    float at = base + Random::Range(-range, range);
    if (low > base - range) {
      at = low + Random::Range(0.f, range);
    } else if (high < base + range) {
      at = high - Random::Range(0.f, range);
    }
    return std::clamp(at, std::min(low, high), std::max(low, high));
  };
  return {within(ul.x, lr.x, swimBasePos.x, swimRange.x), within(lr.y, ul.y, swimBasePos.y, swimRange.y),
          swimBasePos.z};
}

}  // namespace tt
