/*
 * Decides what the boards of the games corner accept and where it comes to rest. The pegboard
 * tests and places a toy by its hole, and clears the nearest nail before the toy hangs there. The
 * ledge board tells earphones from other toys by `toushiName`, and uses that split for both
 * acceptance and resting place.
 */
#include "game/places/dog_house/games_corner.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/goods/head_wear.h"

namespace tt {

DEFINE_TYPE(PegboardVessel);
DEFINE_TYPE(PegboardToy);
DEFINE_TYPE(Pegboard2Vessel);
DEFINE_TYPE(GameControllerToy);
DEFINE_TYPE(GameControllerVessel);

namespace {

/// A toy let go further below the ledge than this has missed it.
constexpr float kLedgeReach = 0.3f;

Ref<TouShi> AsEarphones(const Goods& goods) {
  const Ref<TouShi> headWear = goods.node().Get<TouShi>();
  return headWear && headWear->toushiName.starts_with("erji") ? headWear : nullptr;
}

/// From the hook down to the foot of the picture.
float HangingLength(const TouShi& earphones) {
  if (earphones.toushiName == "erji3") return 1.53f;
  return earphones.toushiName == "erji1" ? 1.57f : 1.22f;
}

}  // namespace

bool PegboardVessel::CanInVessel(Goods& goods) {
  const Ref<PegboardToy> toy = goods.node().Get<PegboardToy>();
  return toy && node().Require<SpriteRenderer>().Bounds().Contains(toy->Point().Position()) && Base::CanInVessel(goods);
}

Node& PegboardVessel::NearestNail(const HungToy& toy) const {
  const Vec2 hole = toy.Point().Position();
  return *std::ranges::min(nailTfs, {},
                           [&](const Ref<Node>& nail) { return glm::distance(hole, Vec2(nail->Position())); });
}

void PegboardVessel::HowDoInVessel(Goods& goods, Vec3) {
  PegboardToy& toy = goods.node().Require<PegboardToy>();
  Node& nail = NearestNail(toy);
  // This has to come before HangOn, which makes the new toy a child of the same nail: looked up
  // later, the search could find the newcomer.
  if (const Ref<Goods> hanging = nail.GetBelow<Goods>()) {
    OutVessel(*hanging);
    OutGoodsMove(*hanging);
  }
  toy.HangOn(nail);
}

bool Pegboard2Vessel::CanInVessel(Goods& goods) {
  // Earphones skip the height test, as their hook is below the ledge. Another toy must be let go
  // no more than 0.3 below the board's origin: with the board at y 2, 1.7 passes and 1.6 does not.
  const bool isWanted =
      AsEarphones(goods) ? canHoldEarPhone : canHoldNormalToy && goods.pos().y >= pos().y - kLedgeReach;
  return isWanted && Base::CanInVessel(goods);
}

Vec3 Pegboard2Vessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<TouShi> earphones = AsEarphones(goods);
  return earphones ? Vec3(0, -HangingLength(*earphones), 0) : Base::GetEndPosInVessel(goods, dropPos);
}

}  // namespace tt
