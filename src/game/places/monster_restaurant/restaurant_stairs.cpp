#include "game/places/monster_restaurant/restaurant_stairs.h"

#include "engine/skeleton/skeleton.h"
#include "game/goods/goods.h"
#include "game/places/monster_restaurant/restaurant_room.h"
#include "game/touch/my_coll_button.h"
#include "game/travel/floor_slide.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(RestaurantStairs);
DEFINE_TYPE(Qob_MasterLouTiVessel);
DEFINE_TYPE(Qob_MasterLouTiUp);

namespace {

/// Going up, the stairs climb for this long before the place slides.
constexpr float kClimbSeconds = 1;
/// Coming down, the rider may be touched this long after she appears.
constexpr float kArriveDownSeconds = 1.5f;
constexpr float kGrowDownSeconds = 0.2f;
constexpr float kJumpSeconds = 0.5f;

}  // namespace

// Both ends

RestaurantStairs::RestaurantStairs() {
  Mytitle = _MyTitleEnum::justCharacter;
  maxCount = 1;
  pointCount = 1;
  onlyInclude = true;
  canOverride = false;
}

void RestaurantStairs::InitAll() {
  Base::InitAll();
  if (!theBtn) theBtn = node().Get<MyCollButton>();
  onChildAdded.Add(this, &RestaurantStairs::OnGoodsIn);
  onChildAddedFin.Add(this, &RestaurantStairs::OnGoodsPlaced);
  onChildRemoved.Add(this, &RestaurantStairs::OnGoodsOut);
  if (theBtn) theBtn->onClick.Add(this, [this] { OnClick(); });
}

void RestaurantStairs::OnDele() {
  if (curChar) curChar->UnlockTouch();
  Base::OnDele();
}

// A rider of any kind: a townsperson, her own character, a baby or an animal. Anything else is refused, and falls
// back to the floor.
bool RestaurantStairs::CanInVessel(Goods& goods) {
  return canUseVessel && FloorSlide::IsRider(goods) && Base::CanInVessel(goods);
}

void RestaurantStairs::SetButton(bool canClick) {
  if (theBtn) theBtn->canClick = canClick;
}

void RestaurantStairs::Reopen() {
  SetButton(true);
  SetVesselCanUse(true);
}

RoomBase_HG2* RestaurantStairs::Restaurant() { return RoomBase::GetInstance<RoomBase_HG2>().get(); }

Vec3 RestaurantStairs::StandingPoint() const {
  return node().ChildCount() > 0 ? node().Child(0).LocalPosition() : Vec3(0);
}

// The rider is only locked, never switched off: a save on the way does not keep her untouchable.
void RestaurantStairs::OnGoodsIn(Goods& goods) {
  SetButton(false);
  goods.LockTouch();
  landing = &goods;
}

void RestaurantStairs::OnGoodsPlaced(Goods& goods) {
  if (landing.get() == &goods) landing = nullptr;
  if (FloorSlide::IsRider(goods)) Depart(goods);
}

// Taken off before she stood here (called away by the phone, or sent on), she never departs: nothing else would end
// the lock, and the stairs take the next rider.
void RestaurantStairs::OnGoodsOut(Goods& goods) {
  if (landing.get() != &goods) return;
  landing = nullptr;
  goods.UnlockTouch();
  if (!curChar) Reopen();
}

void RestaurantStairs::Switch(bool isUp, Ref<Goods> rider) {
  RoomBase_HG2* restaurant = Restaurant();
  if (!restaurant || restaurant->IsSwitching()) {
    if (rider) rider->UnlockTouch();
    curChar = nullptr;
    return Reopen();
  }
  SetVesselCanUse(false);
  restaurant->SwitchFloorFun(
      isUp,
      [self = Ref<RestaurantStairs>(this)] {
        if (!self) return;
        self->curChar = nullptr;
        self->Reopen();
      },
      rider);
}

void RestaurantStairs::Receive(Goods& rider) {
  SetButton(false);
  curChar = &rider;
  rider.OutVessel(true);
  PutInSth(rider);
  // Set down by the trip, not dropped: the trip ends her lock.
  landing = nullptr;
}

// The foot of the stairs

void Qob_MasterLouTiVessel::InitAll() {
  Base::InitAll();
  if (!theAnimator) theAnimator = node().GetBelow<Skeleton>(Search::All);
}

void Qob_MasterLouTiVessel::PlayState(std::string_view state) {
  if (theAnimator && theAnimator->HasAnimation(state)) theAnimator->Play(state);
}

void Qob_MasterLouTiVessel::PlayShangLouFun() { PlayState("ShangLou"); }

void Qob_MasterLouTiVessel::Depart(Goods& rider) { StartRoutine(Climb(&rider)); }

void Qob_MasterLouTiVessel::OnClick() {
  SetButton(false);
  const Ref<Goods> rider = FloorSlide::RiderOn(*this);
  if (!rider) return Switch(true, nullptr);
  rider->LockTouch();
  StartRoutine(Climb(rider));
}

Task Qob_MasterLouTiVessel::Climb(Ref<Goods> rider) {
  curChar = rider;
  SetVesselCanUse(false);
  PlayShangLouFun();
  co_await Seconds(kClimbSeconds);
  Switch(true, rider);
}

void Qob_MasterLouTiVessel::PlayXiaLouFun(Ref<Goods> goChara) {
  if (!goChara) return Reopen();
  Receive(*goChara);
  goChara->node().SetLocalPosition(HitSth::SortingGoods(this, StandingPoint(), *goChara));
  goChara->node().SetLocalScale(Vec3(0));
  PlayState("ShangIdle");
  Tweens::Scale(goChara->node(), goChara->defScale, kGrowDownSeconds);
  PlayState("XiaLou");
  StartRoutine(Arrive(goChara));
}

Task Qob_MasterLouTiVessel::Arrive(Ref<Goods> rider) {
  co_await Seconds(kArriveDownSeconds);
  Reopen();
  if (rider) rider->UnlockTouch();
  curChar = nullptr;
}

// The top of the stairs

void Qob_MasterLouTiUp::Depart(Goods& rider) {
  PlayXiaLouFun(rider);
  Switch(false, &rider);
}

void Qob_MasterLouTiUp::OnClick() {
  SetButton(false);
  const Ref<Goods> rider = FloorSlide::RiderOn(*this);
  if (rider) {
    rider->LockTouch();
    PlayXiaLouFun(*rider);
  }
  Switch(false, rider);
}

void Qob_MasterLouTiUp::PlayXiaLouFun(Goods& rider) {
  curChar = &rider;
  Tweens::Scale(rider.node(), rider.defScale * 0.5f, kJumpSeconds);
  Tweens::LocalJump(rider.node(), targetPos, jumpNum, 1, kJumpSeconds);
}

void Qob_MasterLouTiUp::PlayShangLouFun(Ref<Goods> goChara) {
  if (!goChara) return Reopen();
  Receive(*goChara);
  goChara->node().SetLocalPosition(targetPos);
  goChara->node().SetLocalScale(Vec3(0));
  Tweens::Scale(goChara->node(), goChara->defScale, kJumpSeconds);
  Tweens::LocalJump(goChara->node(), StandingPoint(), jumpNum, 1, kJumpSeconds);
  Reopen();
  goChara->UnlockTouch();
  curChar = nullptr;
}

}  // namespace tt
