#include "game/places/mansion/dressing_table.h"

#include "engine/core/random.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Qob_HuaZhuang);
DEFINE_TYPE(Qob_MeiBiVessel);

namespace {

/// A pencil lies across the tray.
constexpr Vec3 kLying{0, 0, -90};

}  // namespace

// The tray

void Qob_MeiBiVessel::InitAll() {
  Base::InitAll();
  left = node().Child(0);
  right = node().Child(1);
}

bool Qob_MeiBiVessel::CanInVessel(Goods& goods) { return goods.node().Get<Qob_MeiBi>() && Base::CanInVessel(goods); }

void Qob_MeiBiVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  goods.KillMoveTweens();
  goods.rotateTween.Kill();
  goods.SetLocalAngle(kLying);
  // The shared drop falls from high above for the square root of the height over two, and hops from below.
  HitSth::DropAnim_Nomal(goods, LandingFor(goods, dropPos), this);
}

void Qob_MeiBiVessel::SettleAsAuthored(Goods& goods) {
  if (goods.node().Parent().get() != &node()) return;
  goods.SetLocalAngle(kLying);
  goods.SetLocalPos(LandingFor(goods, goods.pos()));
}

Vec3 Qob_MeiBiVessel::LandingFor(Goods& goods, Vec3 dropPos) {
  Vec3 landing = HitSth::SortingGoods(this, HitSth::_HitRock_EndLPos(goods, dropPos, *this), goods);
  const Vec3 a = left->LocalPosition(), b = right->LocalPosition();
  landing.x = Random::Range(std::min(a.x, b.x), std::max(a.x, b.x));
  landing.y = Random::Range(std::min(a.y, b.y), std::max(a.y, b.y));
  return landing;
}

}  // namespace tt
