/*
 * Keeps the small fish bus: its route, its four places for riders and the moving of riders from
 * one bus to another. InitAll notes the route the bus was made with, and LoadFrom can replace the
 * current route but not that note. The vessels mark characters as being on the bus when they get
 * on and unmark them when they get off. BackFishBusGoodsFun pairs the vessels of two buses by
 * their index in Vessels. The water bus sets its material once loading has ended.
 */
#include "game/travel/fish_bus.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/orc.h"
#include "game/core/events/event_manager.h"
#include "game/goods/bag_ban_goods.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(SmallFishBusSaveData);
DEFINE_TYPE(Qob_SmallFishBus);
DEFINE_TYPE(Qob_WaterSmallFishBus);
DEFINE_TYPE(Qob_SmallFishBusVessel);
DEFINE_TYPE(Qob_SmallFishBusChairVessel);

namespace {

constexpr std::string_view kBody = "root/SpineAnima";
constexpr std::string_view kDeck = "root/SpineAnima/BusGroup";

void SetCharacterFun(Goods& goods, bool isIn) {
  // The player's own characters never go to the drawer, and must not be saved with the place.
  const auto rider = Ref(goods).As<BagBanGoods_Back>();
  // Boarding and leaving go through the same test, so whoever is marked is also unmarked; an Orc
  // and ordinary goods are left alone.
  if (rider && rider->IsCharacter() && !rider.Is<Orc>()) rider->isInSmallFishBus = isIn;
}

void MarkRiders(Vessel& vessel) {
  vessel.onChildAdded.Add(&vessel, [](Goods& goods) { SetCharacterFun(goods, true); });
  vessel.onChildRemoved.Add(&vessel, [](Goods& goods) { SetCharacterFun(goods, false); });
}

void MovePassenger(Goods& passenger, Vessel& to) {
  // Read before the change of vessel, which may alter them; they are put back at the end so that
  // the rider keeps its spot, size and sorting order.
  const Vec3 position = passenger.endlocalPos, scale = passenger.endlocalScale;
  const int order = passenger.ThisSortingOrder();
  passenger.OutVessel(true);
  // A seat has to sit its sitter down, and on its point.
  dynamic_cast<Chair*>(&to) ? to.InVessel(passenger) : to.InVessel_Rebuild(passenger);
  // A tween started on the way into the vessel would carry the rider off the spot restored next.
  passenger.KillTweens();
  passenger.SetLocalPos(position);
  passenger.SetLocalScale(scale);
  passenger.SetLocalAngle(Vec3(0));
  passenger.SetThisSortingOrder(order);
}

}  // namespace

Qob_SmallFishBus::Qob_SmallFishBus() {
  canMove = canClick = canTouch = false;
  hitCharaTitles.clear();
}

void Qob_SmallFishBus::InitAll() {
  Base::InitAll();
  // Off until a stop has put its own handler on it, in InitFishBusFun.
  SwitchBtn().canClick = false;
  const Ref<SpriteRenderer> sign = Sign().Get<SpriteRenderer>();
  madeRoute = {goRoomType, para, sign ? sign->sprite : nullptr};
}

void Qob_SmallFishBus::SaveTo(SmallFishBusSaveData& data) const {
  data.goRoomType = goRoomType;
  data.para = para;
}

// A record from before the bus kept its route has none: it keeps the one it was made with.
void Qob_SmallFishBus::LoadFrom(const SmallFishBusSaveData& data) {
  if (data.goRoomType == RoomNameType::None) return;
  goRoomType = data.goRoomType;
  para = data.para;
}

bool Qob_SmallFishBus::IsOnTrip(RoomNameType from, RoomNameType to, std::string_view tripPara) const {
  // All three have to match: a bus to the same place with para "a" is not on a trip with para "b".
  return from == fromRoomType && to == goRoomType && tripPara == para;
}

bool Qob_SmallFishBus::HasPassengersFor(RoomNameType place) const {
  const auto isTaken = [](const Ref<Vessel>& vessel) { return !vessel->childGoodss.empty(); };
  return place == goRoomType && std::ranges::any_of(Vessels(), isTaken);
}

std::array<Ref<Vessel>, 4> Qob_SmallFishBus::Vessels() const {
  const auto named = [this](std::string_view name) { return node().Child(kDeck).Child(name).Get<Vessel>(); };
  // The order counts: BackFishBusGoodsFun moves riders from index 2 to index 2, that is from
  // ChairVessel1 to ChairVessel1.
  return {named("GroundVessel_front"), named("GroundVessel_left"), named("ChairVessel1"), named("ChairVessel2")};
}

MyCollButton& Qob_SmallFishBus::SwitchBtn() const {
  return node().Child(kDeck).Child("SwitchBtn").Require<MyCollButton>();
}

Node& Qob_SmallFishBus::Sign() const { return node().Child(kDeck).Child("sign"); }

void Qob_SmallFishBus::SetSwimming(bool isSwimming) {
  node().Child(kBody).Require<Skeleton>().Loop(isSwimming ? "swim" : "moren");
  node().Child(kDeck).Child("wake").SetActive(isSwimming);
}

void Qob_SmallFishBus::BackFishBusGoodsFun(Qob_SmallFishBus& otherBus) {
  const auto own = Vessels(), others = otherBus.Vessels();
  for (size_t i = 0; i < own.size(); ++i) {
    for (const Ref<Goods>& passenger : others[i]->GoodsInside()) {
      if (passenger) MovePassenger(*passenger, *own[i]);
    }
  }
}

void Qob_WaterSmallFishBus::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::CloseLoading, this, &Qob_WaterSmallFishBus::CloseLoadingCallback);
}

void Qob_WaterSmallFishBus::CloseLoadingCallback() {
  // Unregistered at the first call, so the material is set once and later loadings leave it.
  EventManager::UnRegister(EventID::CloseLoading, this, &Qob_WaterSmallFishBus::CloseLoadingCallback);
  SetWaterMat();
}

void Qob_WaterSmallFishBus::SetWaterMat() {
  constexpr float kWaterLine = -6.8f;
  const WaterLook water{maskColor, blendAlpha, kWaterLine, isUnderCut, magnitude, frequency, invWaveLength};
  Node& body = node().Child(kBody);
  water.Apply(body.Require<Skeleton>().overrides);
  for (const Node* child : body.Children()) {
    // The settings are held by each renderer, so a child that draws needs them as well as the
    // skeleton.
    if (const Ref<Renderer> part = child->Get<Renderer>()) water.Apply(part->overrides);
  }
}

void Qob_SmallFishBusVessel::InitAll() {
  Base::InitAll();
  MarkRiders(*this);
}

bool Qob_SmallFishBusVessel::InitInVessel(Goods& goods) {
  // Marked here directly, so the mark does not depend on onChildAdded being raised for goods
  // placed this way.
  SetCharacterFun(goods, true);
  return Base::InitInVessel(goods);
}

Qob_SmallFishBusChairVessel::Qob_SmallFishBusChairVessel() {
  howDoWenSetFull = SetFull::outEndPointOtherBox;
  charaTowards = -1;
  interType = InterType::chair;
}

void Qob_SmallFishBusChairVessel::InitAll() {
  Base::InitAll();
  MarkRiders(*this);
}

bool Qob_SmallFishBusChairVessel::InitInVessel(Goods& goods) {
  // As in Qob_SmallFishBusVessel, the mark is set before the base class takes the rider in.
  SetCharacterFun(goods, true);
  return Base::InitInVessel(goods);
}

}  // namespace tt
