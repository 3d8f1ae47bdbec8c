/*
 * Turns food put in a pot into a cup of juice through a chain of choices. Food in `foodVessel`
 * leaves its colour in `colorList` and brings out the cup buttons; a cup choice brings out the
 * decorations, and a decoration choice starts the stirring routine, which ends in `MakeCup`. The
 * choices wait in `beiZiType` and `zhuangshiType` until then, and the colour is picked before the
 * pot's list is cleared. The mouth is a second way in: it shuts when food goes into the pot, opens
 * once a cup is made, and what is put in it is eaten.
 */
#include "game/places/monster_restaurant/juice_machine.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(Qob_ZhaZhiBtn);
DEFINE_TYPE(Qob_ZhaZhiFoodVessel);
DEFINE_TYPE(Qob_MasterJuiceCupSaveData);
DEFINE_TYPE(Qob_MasterJuiceCup);
DEFINE_TYPE(Qob_ZhaZhiMachine);

namespace {

constexpr float kSwallowSeconds = 0.5f, kEatSeconds = 0.3f, kCrumbSeconds = 1.5f;
/// The highlight on the juice: its colour at half the brightness.
constexpr float kHighlightBrightness = 0.5f;

/// Shrinks it to nothing, then bins it, as it was before, so that it can come back.
void ShrinkAway(Goods& goods, float seconds) {
  // A scale tween still running from elsewhere would fight this one over the size.
  goods.scaleTween.Kill();
  goods.LockTouch();
  Tweens::Scale(goods.node(), 0, seconds).OnComplete(&goods, [&goods] {
    // Hidden before the size is restored, or the food would flash up at full size. Size and touch
    // are put back before it is binned.
    goods.node().SetActive(false);
    goods.node().SetLocalScale(Vec3(1));
    goods.UnlockTouch();
    goods.InTrash();
  });
}

Color FoodColour(Goods& goods) {
  const Ref<Food> food = goods.node().Get<Food>();
  // Goods that are no food count as white.
  return food ? food->foodInfo().color : Color(1);
}

}  // namespace

// The buttons

void Qob_ZhaZhiBtn::PlayAnimaFun(ZhaZhiBtnStateType state, bool tappable) {
  // Set ahead of the skeleton checks, so a button without a skeleton still answers to taps or
  // refuses them correctly.
  canClick = tappable;
  if (!theSpine) theSpine = node().Get<Skeleton>();
  if (!theSpine) return;
  switch (state) {
    case ZhaZhiBtnStateType::moren:
      theSpine->Loop("moren");
      break;
    case ZhaZhiBtnStateType::chupaizi:
      theSpine->Play("chupaizi");
      // Coming out plays once, then the queued animation loops until the next state.
      theSpine->Queue("chu_moren", true);
      break;
    case ZhaZhiBtnStateType::dian:
      theSpine->Loop("dian");
      break;
  }
}

// The pot

Qob_ZhaZhiFoodVessel::Qob_ZhaZhiFoodVessel() {
  Mytitle = _MyTitleEnum::food;
  putInEase = Ease::InQuad;
}

void Qob_ZhaZhiFoodVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) {
    MyFlurry::LogEvent("海怪放食物到饮料锅的次数");
    // Nobody can take the food back while it is still on its way into the pot, since its colour is
    // already listed.
    goods.LockTouch();
    colorList.push_back(FoodColour(goods));
  });
  onChildAddedFin.Add(this, &Qob_ZhaZhiFoodVessel::Swallow);
}

void Qob_ZhaZhiFoodVessel::Swallow(Goods& goods) {
  // Releases the lock taken when the food was added; `ShrinkAway` then sets and releases one of
  // its own, so the two pairs stay balanced.
  goods.UnlockTouch();
  ShrinkAway(goods, kSwallowSeconds);
}

void Qob_ZhaZhiFoodVessel::OnDele() { colorList.clear(); }

// Repeats are kept in the list: two red foods and one green give red two of the three entries to
// pick from. An empty pot gives white.
Color Qob_ZhaZhiFoodVessel::GetRandomColorFun() const { return colorList.empty() ? Color(1) : Random::Pick(colorList); }

// The cup

void Qob_MasterJuiceCup::InitJuiceFun(MasterZhuangShiType decorationType, Color color) {
  isDressed = true;
  decoration = decorationType;
  // This cup's own row, so that its crumbs and drops are its colour and no other cup of its kind changes.
  foodInfo_.color = color;
  if (juicePic) juicePic->color = color;
  if (gaoGuangPic) {
    const float dim = kHighlightBrightness;
    // The alpha stays 1 while the colour is halved: a red of 0.8 becomes 0.4.
    gaoGuangPic->color = Color{color.r * dim, color.g * dim, color.b * dim, 1};
  }
  const auto show = [](Ref<Node> layer, bool shown) {
    if (layer) layer->SetActive(shown);
  };
  // The first layer is the fallback, shown for every value other than the two named, so a cup
  // always has one decoration; the third decoration is made of two layers.
  show(type1, decoration != MasterZhuangShiType::type2 && decoration != MasterZhuangShiType::type3);
  show(type2, decoration == MasterZhuangShiType::type2);
  show(type3_1, decoration == MasterZhuangShiType::type3);
  show(type3_2, decoration == MasterZhuangShiType::type3);
}

void Qob_MasterJuiceCup::SaveTo(Qob_MasterJuiceCupSaveData& data) const {
  data.isDressed = isDressed;
  data.juiceColor = foodInfo_.color;
  data.decoration = decoration;
}

void Qob_MasterJuiceCup::LoadFrom(const Qob_MasterJuiceCupSaveData& data) {
  // A dressed cup goes through the same call as a new one, which rebuilds the pictures from the
  // saved colour. A cup that was never dressed keeps its template's look.
  if (data.isDressed) InitJuiceFun(data.decoration, data.juiceColor);
}

// The machine

void Qob_ZhaZhiMachine::InitAll() {
  Base::InitAll();
  PlayMorenAnima();
  InitAllBtnFun();
  const auto cups = CupButtons(), decorations = DecorationButtons();
  for (int kind = 0; kind < 3; ++kind) {
    // `kind` serves both as the place in the button array and as the enum's value, so the order of
    // the buttons has to match the order of the enums.
    if (cups[kind]) cups[kind]->onTouchClick.Add(this, [this, kind] { ChooseCup(kind); });
    if (decorations[kind]) decorations[kind]->onTouchClick.Add(this, [this, kind] { ChooseDecoration(kind); });
  }
  if (foodVessel) foodVessel->onChildAdded.Add(this, &Qob_ZhaZhiMachine::OnFoodInPot);
  if (mouthVessel) mouthVessel->onChildAddedFin.Add(this, &Qob_ZhaZhiMachine::Eat);
}

void Qob_ZhaZhiMachine::OnDisable() {
  if (!isStirring) return;
  // The floor was put away mid-stir: no cup, and the pot takes food again. The mouth opens after the next cup.
  createCro.Stop();
  isStirring = false;
  if (foodVessel) {
    // The colours go with the abandoned drink, or they would mix into the next one.
    foodVessel->InitColorListFun();
    foodVessel->SetVesselCanUse(true);
  }
  InitAllBtnFun();
  if (nvWuSpine) nvWuSpine->Loop("moren");
}

void Qob_ZhaZhiMachine::PlayMorenAnima() {
  if (!nvWuSpine) return;
  nvWuSpine->Play("moren");
  nvWuSpine->Queue("tishi");
  // The third track's completion calls this method again, so the sequence repeats for as long as
  // it is left to finish.
  nvWuSpine->Queue("moren").onComplete.Add(this, [this](TrackEntry&) { PlayMorenAnima(); });
}

void Qob_ZhaZhiMachine::PlayChiAnima() {
  if (!nvWuSpine) return;
  nvWuSpine->Play("chi").onComplete.Add(this, [this](TrackEntry&) {
    if (nvWuSpine) nvWuSpine->Loop("moren");
  });
}

void Qob_ZhaZhiMachine::InitAllBtnFun() {
  // Without this the next food would find the machine already open, and the cup buttons would not
  // come out.
  isOpen = false;
  for (const auto& buttons : {CupButtons(), DecorationButtons()}) {
    for (const Ref<Qob_ZhaZhiBtn>& button : buttons) {
      if (button) button->PlayAnimaFun(ZhaZhiBtnStateType::moren, false);
    }
  }
  for (const Ref<Node>& area : {clickAreaL, clickAreaR}) {
    if (area) area->SetActive(true);
  }
}

void Qob_ZhaZhiMachine::ActiveLeftBtnFun() {
  if (nvWuSpine) nvWuSpine->Loop("tishi2");
  for (const Ref<Qob_ZhaZhiBtn>& button : CupButtons()) {
    if (button) button->PlayAnimaFun(ZhaZhiBtnStateType::chupaizi, true);
  }
}

void Qob_ZhaZhiMachine::ActiveRightBtnFun() {
  for (const Ref<Qob_ZhaZhiBtn>& button : DecorationButtons()) {
    if (button) button->PlayAnimaFun(ZhaZhiBtnStateType::chupaizi, true);
  }
}

void Qob_ZhaZhiMachine::OnFoodInPot(Goods& /*food*/) {
  SetMouthOpen(false);
  for (const Ref<Node>& area : {clickAreaL, clickAreaR}) {
    if (area) area->SetActive(false);
  }
  // More food while the buttons are out adds its colour to the mix but leaves the choices already
  // made alone.
  if (isOpen) return;
  isOpen = true;
  ActiveLeftBtnFun();
}

void Qob_ZhaZhiMachine::ChooseCup(int kind) {
  MyFlurry::LogEvent("海怪杯子按钮的点击次数");
  beiZiType = static_cast<MasterBeiZiType>(kind);
  const auto cups = CupButtons();
  for (int other = 0; other < 3; ++other) {
    if (!cups[other]) continue;
    // No cup button can be tapped after the choice, the chosen one included, so a drink gets one
    // cup.
    cups[other]->PlayAnimaFun(other == kind ? ZhaZhiBtnStateType::dian : ZhaZhiBtnStateType::moren, false);
  }
  ActiveRightBtnFun();
}

void Qob_ZhaZhiMachine::ChooseDecoration(int kind) {
  MyFlurry::LogEvent("海怪装饰按钮的点击次数");
  zhuangshiType = static_cast<MasterZhuangShiType>(kind);
  const auto decorations = DecorationButtons();
  for (int other = 0; other < 3; ++other) {
    if (!decorations[other]) continue;
    decorations[other]->PlayAnimaFun(other == kind ? ZhaZhiBtnStateType::dian : ZhaZhiBtnStateType::moren, false);
  }
  CreateGuoZhiFun();
}

void Qob_ZhaZhiMachine::CreateGuoZhiFun() {
  DontDestory::CollectFurniturePiece("MonsterRestaurantPiece8", createPos ? createPos->Position() : node().Position());
  MyFlurry::LogEvent("海怪制作出饮料的次数");
  // Shut while stirring, so no further food joins a drink under way; `BackToWaiting` opens the pot
  // again.
  if (foodVessel) foodVessel->SetVesselCanUse(false);
  if (jiaobanEffect) jiaobanEffect->Play();
  if (nvWuSpine) nvWuSpine->Loop("jiaoban");
  // Tells `OnDisable` that there is a stir to call off.
  isStirring = true;
  createCro = StartRoutine(Stir());
}

Task Qob_ZhaZhiMachine::Stir() {
  co_await Seconds(kStirSeconds);
  // Cleared before the cup is made, so that switching the floor off afterwards doesn't count as an
  // abandoned stir.
  isStirring = false;
  MakeCup();
}

void Qob_ZhaZhiMachine::MakeCup() {
  // With no outlet there is no cup, but the machine must still return to waiting, or the pot would
  // stay shut.
  if (!createPos) return BackToWaiting();
  // A cup left at the outlet makes way for the new one.
  if (!createPos->Children().empty()) {
    if (const Ref<Goods> left = createPos->Children().front()->Get<Goods>()) {
      // Taken out of the outlet before it drops, so that the outlet is free and the old cup
      // doesn't stay tied to it.
      left->node().SetParent(createPos->Parent());
      if (const Ref<IGroundLine> ground = MyGlobal::groundLine()) ground->DropDown(*left);
    }
  }
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, createPos->Parent(), createPos->Position());
  const GoData made =
      SpawnManager::CreateObject(cupIdArr[static_cast<int>(beiZiType)], createPos, createPos->Position());
  if (const Ref<Qob_MasterJuiceCup> cup = made.Get<Qob_MasterJuiceCup>()) {
    // The colour has to be drawn before `BackToWaiting`, which empties the list and would leave
    // white.
    cup->InitJuiceFun(zhuangshiType, foodVessel ? foodVessel->GetRandomColorFun() : Color(1));
  }
  BackToWaiting();
  SetMouthOpen(true);
}

void Qob_ZhaZhiMachine::BackToWaiting() {
  if (foodVessel) {
    foodVessel->InitColorListFun();
    foodVessel->SetVesselCanUse(true);
  }
  if (jiaobanEffect) jiaobanEffect->Stop();
  InitAllBtnFun();
  if (nvWuSpine) nvWuSpine->Loop("moren");
}

void Qob_ZhaZhiMachine::Eat(Goods& food) {
  if (mouthVessel) {
    const GoData crumbs =
        SpawnManager::CreatEffect(EffectBaseIdType::eat_Effect, mouthVessel->node(), mouthVessel->pos());
    // The crumbs take the colour of the food being eaten, read before it shrinks away.
    if (const Ref<Qob_Effect> effect = crumbs.Get<Qob_Effect>()) effect->PlayEffectFun(FoodColour(food), kCrumbSeconds);
  }
  PlayChiAnima();
  ShrinkAway(food, kEatSeconds);
}

void Qob_ZhaZhiMachine::SetMouthOpen(bool open) {
  // The vessel is told of real changes alone; further food in the pot asks for a shut mouth again
  // and again.
  if (mouthVessel && mouthVessel->canUseVessel != open) mouthVessel->SetVesselCanUse(open);
}

}  // namespace tt
