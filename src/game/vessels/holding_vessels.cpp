/*
 * Decides, for four kinds of choosy vessel, which goods may enter and where they come to lie. Each
 * CanInVessel narrows or replaces the base test, and GetEndPosInVessel swaps the base spot for
 * that of a child node, or shifts it. HowDoInVessel then sets the drawing order or the movement.
 * The child nodes are looked up in InitAll, and where one is absent the base position serves.
 */
#include "game/vessels/holding_vessels.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/goods/cup.h"
#include "game/goods/dish.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(DishVessel);
DEFINE_TYPE(BowlVessel);
DEFINE_TYPE(LittleShelfVessel);
DEFINE_TYPE(CustomPointSpecialVessel);

namespace {

constexpr int kCoverOrder = 10000;

/// Whether a goods of that size, unscaled, passes the vessel's limits, and there is room for one more.
bool HasRoomFor(Vessel& vessel, Vec2 size) {
  const Vec2 room = vessel.this_Coll2D()->Bounds().Size();
  // Equal sizes still fit: a room 2 wide takes a goods 2 wide. Without its flag, a dimension is
  // not checked.
  if ((vessel.limitWidth && room.x < size.x) || (vessel.limitHeight && room.y < size.y)) return false;
  return vessel.canOverride || !vessel.IsFull();
}

}  // namespace

DishVessel::DishVessel() {
  Mytitle = _MyTitleEnum::shelf;
  maxCount = 1;
  onlyInclude = true;
  // A full plate refuses the newcomer instead of pushing out what it holds.
  canOverride = false;
}

void DishVessel::InitAll() {
  Base::InitAll();
  dishPoint = node().Find("dishPoint");
  dishCorverPoint = node().Find("dishCorverPoint");
}

bool DishVessel::CanInVessel(Goods& goods) {
  const auto isServed = [](const Ref<Goods>& held) {
    return !held || held->HasTitle(_MyTitleEnum::food) || held->HasTitle(_MyTitleEnum::cup);
  };
  // Anything held that is neither food nor cup, such as a plate or a cover, closes this one to
  // further goods.
  if (IsFull() || !std::ranges::all_of(childGoodss, isServed)) return false;
  const Ref<Goods> offered = goods;
  // A cover may go over a food, but another plate needs a wholly empty list.
  const bool belongs = isServed(offered) || offered.Is<DishCorver>() || (offered.Is<Dish>() && childGoodss.empty());
  return belongs && Base::CanInVessel(goods);
}

Vec3 DishVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<Goods> offered = goods;
  const Ref<Node> point = offered.Is<Dish>() ? dishPoint : offered.Is<DishCorver>() ? dishCorverPoint : nullptr;
  return point ? point->LocalPosition() : Base::GetEndPosInVessel(goods, dropPos);
}

void DishVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  if (dishCorverPoint && Ref(goods).Is<DishCorver>()) goods.SetThisSortingOrder(kCoverOrder);
}

void BowlVessel::InitAll() {
  Base::InitAll();
  fitPoint = node().FindDeep("fitPoint");
}

bool BowlVessel::CanInVessel(Goods& goods) {
  return (!parBowl || parBowl->isEmpty) && Ref(goods).Is<Bowl>() && Base::CanInVessel(goods);
}

Vec3 BowlVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  return fitPoint && Ref(goods).Is<Bowl>() ? fitPoint->LocalPosition() : Base::GetEndPosInVessel(goods, dropPos);
}

LittleShelfVessel::LittleShelfVessel() {
  Mytitle = _MyTitleEnum::shelf;
  limitWidth = limitHeight = onlyInclude = true;
}

bool LittleShelfVessel::CanInVessel(Goods& goods) {
  // The allowance comes off the goods: with 0.5, an opening 1 wide takes a goods 1.5 wide and
  // refuses one of 1.6.
  return goods.HasTitle(Mytitle) && HasRoomFor(*this, goods.size - addRange);
}

CustomPointSpecialVessel::CustomPointSpecialVessel() {
  Mytitle = _MyTitleEnum::hangCooker;
  putInEase = Ease::Unset;
}

bool CustomPointSpecialVessel::CanInVessel(ICustomOrigin& customOrigin) {
  const auto* goods = dynamic_cast<Goods*>(&customOrigin);
  // A maxCount of 0 shuts the hook to such goods, whatever their size.
  return goods && maxCount != 0 && customOrigin.specialVesselType() == Mytitle && HasRoomFor(*this, goods->size);
}

Vec3 CustomPointSpecialVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  const Vec3 hook = Base::GetEndPosInVessel(goods, dropPos);
  const Ref<ICustomOrigin> hanging = Ref(goods).As<ICustomOrigin>();
  // Shifts the goods so that its own point, not its node, meets the hook: hook (2, 3) and point
  // (0, 1) put the node at (2, 2). When the point is the node itself, its local position is no
  // offset within the goods, so nothing is subtracted.
  return hanging && &hanging->OriginPoint() != &goods.node() ? hook - hanging->OriginPoint().LocalPosition() : hook;
}

void CustomPointSpecialVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  // Recorded before the early return, so the resting place is known even when no tween runs.
  goods.endlocalPos = HitSth::SortingGoods(this, GetEndPosInVessel(goods, dropPos), goods);
  if (putInEase == Ease::Unset) return;
  goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), goods.endlocalPos.x, kSettleSeconds);
  goods.moveY_Tween = Tweens::LocalMoveY(goods.node(), goods.endlocalPos.y, kSettleSeconds);
}

}  // namespace tt
