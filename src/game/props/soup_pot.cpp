#include "game/props/soup_pot.h"

#include <cmath>
#include <cstdio>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/events/event_manager.h"
#include "game/goods/food.h"
#include "game/services/analytics.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Ho_PotVesselSaveData);
DEFINE_TYPE(Ho_PotVessel);
DEFINE_TYPE(Ho_PotSoupLadleVessel);
DEFINE_TYPE(Ho_SoupLadle);

namespace {

/// Below this, the sum of a colour's squared parts is the all-zero colour that a food row leaves unset.
constexpr float kUnsetColour = 1e-10f;
constexpr float kTintSeconds = 1, kShrinkSeconds = 1;

// A goods let go more than this above its spot falls in; otherwise it is lifted over the rim and dropped.
constexpr float kFallsFrom = 0.5f;
constexpr float kFallPerRootHeight = 0.5f, kSidewaysPerSecond = 5, kLongestSidewaysFall = 0.5f;
constexpr float kFallSidewaysShare = 0.3f;
constexpr float kRimHeight = 0.5f, kLiftSeconds = 0.2f, kDropSeconds = 0.15f, kSlideSeconds = 0.2f;

/// How often a held ladle tries the mouths and bowls under it.
constexpr float kHeldCheckSeconds = 0.5f;

int Byte(float part) { return std::clamp(int(std::lround(part * 255)), 0, 255); }

}  // namespace

std::string SoupDrink(Color soupColor) {
  char drink[8];
  std::snprintf(drink, sizeof drink, "#%02X%02X%02X", Byte(soupColor.r), Byte(soupColor.g), Byte(soupColor.b));
  return drink;
}

bool TintsSoup(Color foodColor) {
  const float squares =
      foodColor.r * foodColor.r + foodColor.g * foodColor.g + foodColor.b * foodColor.b + foodColor.a * foodColor.a;
  return squares >= kUnsetColour;
}

// The pot

void Ho_PotVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Ho_PotVessel::OnAdded);
  onChildAddedFin.Add(this, &Ho_PotVessel::OnAddFin);
  if (soupLadleVessel) soupLadleVessel->onChildAddedFin.Add(this, [this](Goods&) { FillRestingLadles(); });
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &Ho_PotVessel::EmptyBeforeSave);
}

void Ho_PotVessel::Init_DoneData() {
  Base::Init_DoneData();
  if (soupSR) soupSR->color = soupColor;
  FillRestingLadles();
}

void Ho_PotVessel::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this, &Ho_PotVessel::EmptyBeforeSave);
}

Ref<Collider> Ho_PotVessel::HitColl2D() {
  if (!soupLadleColl) soupLadleColl = node().Child("soupLadleColl").Require<Collider>();
  return soupLadleColl;
}

void Ho_PotVessel::OnAdded(Goods& goods) {
  // Held by the lock and not the saved switch: a goods is never saved in the pot, but one that a save catches on its
  // way to the bin must not come back frozen.
  goods.LockTouch();
  for (const Ref<Food>& food : goods.node().GetAllBelow<Food>()) food->LockTouch();
  const Ref<Food> food = goods.node().Get<Food>();
  if (!food) return;
  if (TintsSoup(food->foodInfo().color)) soupColor = food->foodInfo().color;
  MyFlurry::LogEvent("把食物放到汤锅里的次数");
}

void Ho_PotVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Vec3 end = HitSth::_HitRock_EndLPos(goods, dropPos, *this);
  const Vec3 start = goods.localPos();
  const auto finished = [this, added = Ref(goods)] {
    if (added) onChildAddedFin(*added);
  };
  goods.KillMoveTweens();
  if (start.y - end.y > kFallsFrom) {
    const float fall = kFallPerRootHeight * std::sqrt(start.y - end.y);
    const float sideways = std::abs(start.x - end.x) / kSidewaysPerSecond;
    const float seconds = std::max(fall, std::min(sideways, kLongestSidewaysFall));
    goods.moveY_Tween =
        Tweens::LocalMoveY(goods.node(), end.y, seconds).SetEase(Ease::OutQuad).OnComplete(this, finished);
    goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), end.x, kFallSidewaysShare * seconds);
    return;
  }
  goods.moveY_Tween =
      Sequence(goods)
          .Append(Tweens::LocalMoveY(goods.node(), end.y + kRimHeight, kLiftSeconds).SetEase(Ease::InOutSine))
          .Append(Tweens::LocalMoveY(goods.node(), end.y, kDropSeconds).SetEase(Ease::InCubic))
          .AppendCallback(finished);
  goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), end.x, kSlideSeconds);
}

void Ho_PotVessel::OnAddFin(Goods& goods) {
  colorTween.Kill();
  if (soupSR) colorTween = Tweens::Tint(*soupSR, soupColor, kTintSeconds);
  goods.scaleTween = Tweens::Scale(goods.node(), 0, kShrinkSeconds).OnComplete(this, [sunk = Ref(goods)] {
    if (sunk) sunk->InTrash();
  });
  FillRestingLadles();
}

void Ho_PotVessel::FillRestingLadles() {
  if (!soupLadleVessel) return;
  for (const Ref<Goods>& goods : soupLadleVessel->GoodsInside()) {
    if (const Ref<Ho_SoupLadle> ladle = goods.As<Ho_SoupLadle>()) ladle->ChangeCupState(SoupDrink(soupColor));
  }
}

void Ho_PotVessel::EmptyBeforeSave() {
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (goods) goods->InTrash();
  }
}

// The rest

bool Ho_PotSoupLadleVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Ho_SoupLadle>() && Base::CanInVessel(goods);
}

// The ladle

void Ho_SoupLadle::InitAll() {
  Base::InitAll();
  soupColl2D = node().Child("soupColl").Require<Collider>();
  onTouchDown.Add(this, [this] { StartRoutine(DrinkFun(), "DrinkFun"); });
  onTouchUp.Add(this, [this] { StopRoutine("DrinkFun"); });
}

Task Ho_SoupLadle::DrinkFun() {
  while (true) {
    co_await Seconds(kHeldCheckSeconds);
    DragToDrink();
  }
}

void Ho_SoupLadle::ToHitVesselOnDrag() {
  Base::ToHitVesselOnDrag();
  if (isEmpty) {
    const auto pots = HitSth::HitSthOnDrag<Ho_PotVessel>(*soupColl2D);
    if (!pots.empty()) ChangeCupState(SoupDrink(pots.front()->soupColor));
    return;
  }
  for (const Ref<Bowl>& bowl : HitSth::HitSthOnDrag<Bowl>(*soupColl2D)) {
    if (bowl->CanAddWater(waterName)) return PourInto(*bowl);
  }
}

void Ho_SoupLadle::DragToDrink() {
  if (isEmpty) return;
  if (const Ref<ICharaMouthVessel> mouth = HitSth::_HitMouth_OnDrag(*this).As<ICharaMouthVessel>()) {
    ChangeCupState({});
    mouth->EatFood(*this);
    return;
  }
  // Soup pours into a bowl whose own cup is empty even while a goods lies in it, which the drag pour refuses.
  for (const Ref<Bowl>& bowl : HitSth::HitSthOnDrag<Bowl>(*soupColl2D)) {
    if (!isEmpty && bowl->isEmpty && (waterName.starts_with('#') || bowl->CanAddWater(waterName))) PourInto(*bowl);
  }
}

void Ho_SoupLadle::PourInto(Bowl& bowl) {
  bowl.ChangeCupState(waterName);
  // The name goes with the soup: a ladle that only looked empty would fill itself again when it is rebuilt.
  ChangeCupState({});
}

}  // namespace tt
