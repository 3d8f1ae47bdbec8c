#include "game/places/coffee_shop/juicer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/goods/cup.h"
#include "game/goods/food.h"
#include "game/places/coffee_shop/busy_button.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(Qob_ZZJFoodVessel);
DEFINE_TYPE(Qob_CofffeeZhaZhiJi);

// The chamber

Qob_ZZJFoodVessel::Qob_ZZJFoodVessel() {
  onlyInclude = true;
  Mytitle = _MyTitleEnum::food;
  maxCount = kUnlimited;
  pointCount = 4;
  putInEase = Ease::OutBounce;
}

void Qob_ZZJFoodVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) {
    // Held by the lock, not by its saved touch switch, so that a visit left in the middle cannot freeze it.
    goods.LockTouch();
    Remember(goods);
  });
  onChildAddedFin.Add(this, [this](Goods& goods) {
    if (static_cast<int>(childGoodss.size()) <= kRoomFor) return;
    // No room: it goes, and its colour stays.
    goods.node().SetActive(false);
    goods.SetCanTouch(true);
    goods.InTrash();
  });
}

bool Qob_ZZJFoodVessel::InitInVessel(Goods& goods) {
  Remember(goods);
  return Base::InitInVessel(goods);
}

void Qob_ZZJFoodVessel::OnDele() {
  Base::OnDele();
  colorList.clear();
}

void Qob_ZZJFoodVessel::Remember(Goods& goods) {
  if (const Ref<Food> food = goods.node().Get<Food>()) colorList.push_back(food->foodInfo().color);
}

Color Qob_ZZJFoodVessel::GetRandomColorFun() const {
  if (colorList.empty()) return kYellow;
  return colorList[Random::Range(0, static_cast<int>(colorList.size()))];
}

void Qob_ZZJFoodVessel::InitColorListFun() {
  colorList.clear();
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (!goods || !goods->node().ActiveInHierarchy()) continue;
    goods->SetCanTouch(true);
    goods->InTrash();
  }
}

// The juicer

std::string Qob_CofffeeZhaZhiJi::DrinkOf(Color color) {
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

void Qob_CofffeeZhaZhiJi::InitAll() {
  Base::InitAll();
  if (guoZhiPic) guoZhiPic->color.a = 0;
  if (theSpine) theSpine->Loop(kai);
  if (theBtn) {
    theBtn->onClick.Add(this, &Qob_CofffeeZhaZhiJi::OnButton);
    ShrugWhileOff(*theBtn, *this);
  }
  if (!cupVessel) return;
  cupVessel->onChildAdded.Add(this, [this](Goods&) {
    if (!isEmpty) SetButtonCanClick(false);
  });
  cupVessel->onChildAddedFin.Add(this, [this](Goods&) {
    if (!isEmpty) PushWater();
  });
}

void Qob_CofffeeZhaZhiJi::SetButtonCanClick(bool canClick) {
  if (theBtn) theBtn->canClick = canClick;
}

void Qob_CofffeeZhaZhiJi::OnButton() {
  SetButtonCanClick(false);
  if (!isEmpty) return PushWater();
  isOpen = !isOpen;
  SwitchDoor();
}

void Qob_CofffeeZhaZhiJi::SwitchDoor() {
  const bool hasFruit = foodVessel && !foodVessel->childGoodss.empty();
  if (isOpen) {
    SetButtonCanClick(true);
    if (theSpine) theSpine->Play(kai);
    if (foodVessel) foodVessel->SetVesselCanUse(true);
    return;
  }
  if (!hasFruit) {
    SetButtonCanClick(true);
    if (foodVessel) foodVessel->SetVesselCanUse(false);
    if (theSpine) theSpine->Loop(guan);
    return;
  }
  // The button stays off, and fruit may still be dropped in until the juice is poured.
  MyFlurry::LogEvent("咖啡店制作果汁的次数");
  DontDestory::CollectFurniturePiece("CoffeeShopPiece10", guoZhiPic ? guoZhiPic->node().Position() : pos());
  if (theSpine) theSpine->Play(guan);
  createJuice = StartRoutine(Juice());
}

Task Qob_CofffeeZhaZhiJi::Juice() {
  co_await Seconds(kShutSeconds);
  curColor = foodVessel ? foodVessel->GetRandomColorFun() : Qob_ZZJFoodVessel::kYellow;
  shrinking.clear();
  if (foodVessel) {
    // Only the fruit in it now is squeezed; what is dropped in later stays whole until the pour throws it away.
    for (const Ref<Goods>& fruit : foodVessel->GoodsInside()) {
      if (!fruit) continue;
      fruit->scaleTween.Kill();
      shrinking.push_back(Tweens::Scale(fruit->node(), 0, kShrinkSeconds));
    }
  }
  TintWindow(curColor);
  if (waterEffect) waterEffect->startColor = curColor;
  if (guoZhiPic) {
    juiceFade.Kill();
    guoZhiPic->color = curColor.WithAlpha(0);
    juiceFade = Tweens::Fade(*guoZhiPic, 1, kFillSeconds);
  }
  if (theSpine) co_await theSpine->Play(zhazhi);
  if (theSpine) theSpine->Loop(guozhi);
  if (cupVessel && !cupVessel->childGoodss.empty()) {
    PushWater();
  } else {
    isEmpty = false;
    SetButtonCanClick(true);
  }
}

void Qob_CofffeeZhaZhiJi::PushWater() {
  pouring.Stop();
  pouring = StartRoutine(Pour());
}

void Qob_CofffeeZhaZhiJi::TintWindow(Color color) {
  if (!theSpine) return;
  if (const Ref<Slot> slot = theSpine->FindSlot(kJuiceSlot)) slot->SetTint(color);
}

Task Qob_CofffeeZhaZhiJi::Pour() {
  if (waterEffect) waterEffect->Play();
  // The window drains with the tank, back to its drawn white, so that the next juice is not seen before it is made.
  if (theSpine) {
    windowDrain.Kill();
    const Color from = curColor;
    windowDrain = Tweens::Between(*theSpine, 0, 1, kPourSeconds,
                                  [this, from](float t) { TintWindow(Lerp(from, Color::White(), t)); });
  }
  if (guoZhiPic) {
    juiceFade.Kill();
    juiceFade = Tweens::Fade(*guoZhiPic, 0, kPourSeconds);
    co_await juiceFade;
  } else {
    co_await Seconds(kPourSeconds);
  }
  if (foodVessel) foodVessel->InitColorListFun();
  SetButtonCanClick(true);
  isEmpty = true;
  isOpen = true;
  if (foodVessel) foodVessel->SetVesselCanUse(true);
  if (theSpine) theSpine->Loop(kai);
  // The juice goes into the first cup there; with none left there it is lost.
  if (!cupVessel || cupVessel->childGoodss.empty()) co_return;
  if (const Ref<Cup> cup = cupVessel->childGoodss.front()->node().Get<Cup>()) cup->ChangeCupState(DrinkOf(curColor));
}

}  // namespace tt
