/*
 * Turns a cup or a food that comes to rest on a packing spot into its take-away form, and runs the
 * bag that wraps the food. A drop and a rebuild both lead to Pack, which hands a cup to CupDaBao
 * and a food to FoodDaBao. A cup is replaced: a new one takes over its drink and the old one is
 * thrown away. A food is kept, and moves into a new bag. The bag's pictures and the touch of its
 * contents follow isOpen, so SwitchBoxFun has to run after that changes.
 */
#include "game/places/coffee_shop/packing.h"

#include <algorithm>
#include <string_view>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(TakeAwaySpot);
DEFINE_TYPE(Qob_DaBaoVessel);
DEFINE_TYPE(CS_PackBreadVessel);
DEFINE_TYPE(Qob_DaBaoCupSaveData);
DEFINE_TYPE(Qob_DaBaoCup);
DEFINE_TYPE(Qob_DaBaoCup_IceSaveData);
DEFINE_TYPE(Qob_DaBaoCup_Ice);
DEFINE_TYPE(Qob_DaBaoFoodSaveData);
DEFINE_TYPE(Qob_DaBaoFood);
DEFINE_TYPE(Qob_ICEFood);
DEFINE_TYPE(Qob_ICEVessel);

namespace {

constexpr EffectBaseIdType kPackPuff = EffectBaseIdType::smoke_Food;  // effect 2013

// The two take-away cups are siblings under Cup, so a test for one does not find the other.
bool IsTakeAway(const Goods& goods) { return goods.node().Get<Qob_DaBaoCup>() || goods.node().Get<Qob_DaBaoCup_Ice>(); }

/// A drink that a take-away cup can carry: a coloured one, such as coffee or juice.
bool IsColouredDrink(std::string_view drink) { return drink.starts_with('#'); }

}  // namespace

// The spots

TakeAwaySpot::TakeAwaySpot() {
  pointCount = 12;
  Mytitle = _MyTitleEnum::shelf;
  maxCount = kUnlimited;
  onlyInclude = true;
}

void TakeAwaySpot::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &TakeAwaySpot::Pack);
}

bool TakeAwaySpot::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  if (IsTakeAway(goods) || goods.node().Get<Qob_DaBaoFood>()) return true;
  // Packing makes and throws away goods, which waits until the rebuild that is listing them is over.
  Tweens::After(*this, 0, [this, unpacked = Ref(goods)] {
    // The goods may be gone or off the spot by the time this runs, so it is packed only if still
    // listed here.
    if (unpacked && std::ranges::find(childGoodss, unpacked) != childGoodss.end()) Pack(*unpacked);
  });
  return true;
}

void TakeAwaySpot::Pack(Goods& goods) {
  // What is packed already stays as it is.
  if (const Ref<Cup> cup = goods.node().Get<Cup>()) {
    if (IsTakeAway(goods)) return;
    DontDestory::CollectFurniturePiece("CoffeeShopPiece9", goods.pos());
    MyFlurry::LogEvent("咖啡店打包饮料的次数");
    return CupDaBao(*cup);
  }
  if (const Ref<Food> food = goods.node().Get<Food>()) {
    DontDestory::CollectFurniturePiece("CoffeeShopPiece9", goods.pos());
    MyFlurry::LogEvent("咖啡店打包食物的次数");
    FoodDaBao(*food);
  }
}

void TakeAwaySpot::CupDaBao(Cup& cup) {
  const Vec3 at = cup.pos();
  SpawnManager::CreatEffect(kPackPuff, node(), at);
  // Looked up while the old cup still stands, since the ice hangs below it; ice picks 13548, none
  // 13549.
  const bool hasIce = static_cast<bool>(cup.node().GetBelow<Qob_ICEFood>());
  const Ref<Cup> takeAway = SpawnManager::CreateObject(hasIce ? cupDaBaoID1 : cupDaBaoID2, node(), at).Get<Cup>();
  // With no new cup made, the old one stays on the spot as it was.
  if (!takeAway) return;
  takeAway->ChangeCupState("");
  // A juice such as "#FFEB04", the juicer's yellow, is carried over; a drink whose name lacks the
  // '#' is not.
  if (IsColouredDrink(cup.waterName)) takeAway->ChangeCupState(cup.waterName);
  cup.InTrash();
  InVessel(*takeAway, at);
}

void TakeAwaySpot::FoodDaBao(Food& food) {
  // An empty list has no index to draw, so the food then stays unwrapped.
  if (foodDaBaoID.empty()) return;
  const int bagId = foodDaBaoID[Random::Range(0, static_cast<int>(foodDaBaoID.size()))];
  const Vec3 at = food.pos();
  SpawnManager::CreatEffect(kPackPuff, node().Parent(), at);
  const Ref<Qob_DaBaoFood> bag = SpawnManager::CreateObject(bagId, node(), at).Get<Qob_DaBaoFood>();
  if (!bag) return;
  food.OutVessel(true);
  bag->PutFoodInVessel(food);
  InVessel(*bag);
  bag->isOpen = false;
  // Comes after the food is inside, because the touch lock is set on each goods found in the bag
  // at this moment.
  bag->SwitchBoxFun();
}

bool Qob_DaBaoVessel::CanInVessel(Goods& goods) { return goods.node().Get<Cup>() && Base::CanInVessel(goods); }

bool CS_PackBreadVessel::CanInVessel(Goods& goods) {
  const bool isFoodOrBag = goods.node().Get<Food>() || goods.node().Get<Qob_DaBaoFood>();
  return isFoodOrBag && Base::CanInVessel(goods);
}

// The bag

void Qob_DaBaoFood::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    isOpen = !isOpen;
    SwitchBoxFun();
    MyFlurry::LogEvent("咖啡店拆开打包袋的次数");
  });
  if (const Ref<Vessel> inner = TheFoodVessel()) {
    inner->onChildAdded.Add(this, [this](Goods& goods) { Pose(goods, true); });
    inner->onChildRemoved.Add(this, [](Goods& goods) { goods.SetLocalScale(Vec3(1)); });
  }
}

void Qob_DaBaoFood::Init_DoneData() {
  Base::Init_DoneData();
  SwitchBoxFun();
}

Ref<Vessel> Qob_DaBaoFood::TheFoodVessel() {
  if (!theFoodVessel) {
    // Searches below each child in turn and keeps the first hit; while there is none, the next
    // call searches again.
    for (Node* child : node().Children()) {
      if ((theFoodVessel = child->GetBelow<Vessel>(Search::All))) break;
    }
  }
  return theFoodVessel;
}

void Qob_DaBaoFood::Pose(Goods& goods, bool animated) {
  const Ref<Vessel> inner = TheFoodVessel();
  // The inner vessel's first child node is the pattern for how a food sits; without one the food
  // is left as it is.
  const Node* pose = inner && !inner->node().Children().empty() ? inner->node().Children().front() : nullptr;
  if (!pose) return;
  if (animated) {
    // Only the scale is eased here; the position is set in the other branch alone.
    goods.scaleTween = Tweens::Scale(goods.node(), pose->LocalScale(), kSettleSeconds);
  } else {
    goods.SetLocalPos(pose->LocalPosition());
    goods.SetLocalScale(pose->LocalScale());
  }
}

void Qob_DaBaoFood::PutFoodInVessel(Food& food) {
  const Ref<Vessel> inner = TheFoodVessel();
  if (!inner) return;
  inner->PutInSth(food);
  Pose(food, false);
}

void Qob_DaBaoFood::SwitchBoxFun() {
  for (const Ref<Node>& shown : openObj) {
    if (shown) shown->SetActive(isOpen);
  }
  for (const Ref<Node>& shown : closeObj) {
    if (shown) shown->SetActive(!isOpen);
  }
  const Ref<Vessel> inner = TheFoodVessel();
  if (!inner) return;
  inner->SetVesselCanUse(isOpen);
  for (const Ref<Goods>& goods : inner->GoodsInside()) {
    if (goods) goods->SetCanTouch(isOpen);
  }
}

void Qob_DaBaoFood::CloseBoxFun() {
  isOpen = false;
  SwitchBoxFun();
}

// The ice

Qob_ICEVessel::Qob_ICEVessel() {
  onlyInclude = false;
  pointCount = 1;
  Mytitle = _MyTitleEnum::food;
  maxCount = 1;
  zBaseType = InVesselZBaseType::baseChild0Z;
}

bool Qob_ICEVessel::CanInVessel(Goods& goods) { return goods.node().Get<Qob_ICEFood>() && Base::CanInVessel(goods); }

}  // namespace tt
