/*
 * Seats characters along a bench whose height runs in straight lines between the points read by
 * InitAll. A drop is clamped to the bench, may turn the character, and lands at the height found
 * there; the two subclasses differ only in the facing they return.
 */
#include "game/props/home/bench_table.h"

#include <algorithm>

#include "game/characters/orc.h"
#include "game/goods/toward.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(BenchTable);
DEFINE_TYPE(FrontTable);
DEFINE_TYPE(UTable);

namespace {

/// Where the arms of a curved bench begin.
constexpr float kLeftArm = -3, kRightArm = 1.5f;

}  // namespace

void BenchTable::InitAll() {
  Base::InitAll();
  for (const Node* point : node().Find("charaPoints")->Children()) charaPos.push_back(point->LocalPosition());
  onChildAdded.Add(this, [](Goods& goods) { SitOrStand(goods, true); });
  onChildRemoved_B.Add(this, [](Goods& goods) { SitOrStand(goods, false); });
}

bool BenchTable::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  SitOrStand(goods, true);
  return true;
}

void BenchTable::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  auto* orc = dynamic_cast<Orc*>(&goods);
  if (!orc || charaPos.empty()) return Base::HowDoInVessel(goods, dropPos);
  const Vec3 drop = node().ToLocal(dropPos);
  // A drop past either end counts as the end point, so the x handed to GetY lies within the
  // points. This needs them in ascending x.
  const float x = std::min(std::max(drop.x, charaPos.front().x), charaPos.back().x);
  if (const int facing = FacingAt(x)) orc->SwitchToward(facing);
  const Vec3 landing = HitSth::SortingGoods(this, {x, GetY(x), drop.z}, goods);
  if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, landing, this);
}

float BenchTable::GetY(float x) const {
  for (size_t i = 1; i < charaPos.size(); ++i) {
    const Vec3 from = charaPos[i - 1], to = charaPos[i];
    if (x < from.x || x > to.x) continue;
    // Two points at one x would divide by zero. From (0, 1) to (2, 2), x 0.5 gives 1.25.
    return from.x == to.x ? from.y : glm::mix(from.y, to.y, (x - from.x) / (to.x - from.x));
  }
  return 0;
}

int FrontTable::FacingAt(float) const { return kFacingLeft; }

int UTable::FacingAt(float x) const {
  if (x < kLeftArm) return kFacingRight;
  return x > kRightArm ? kFacingLeft : 0;
}

}  // namespace tt
