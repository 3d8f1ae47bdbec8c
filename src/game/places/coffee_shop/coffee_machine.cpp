/*
 * Runs the machine on three things, its lid, its count of brews and its kind of beans, with the
 * buttons' canClick as the lock while something moves. A cup button leads through OnCupButton,
 * which first shuts an open lid with SwitchGaiZiFun, to CreateCoffeeCup and the Brew routine.
 * Beans come from the tipped bag through the hit spot to AddKaFeiDouFun, which fills the hopper
 * only while the lid is open and at rest.
 */
#include "game/places/coffee_shop/coffee_machine.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/cup.h"
#include "game/places/coffee_shop/busy_button.h"
#include "game/props/topple.h"
#include "game/services/analytics.h"
#include "game/shell/room_base.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(Qob_CoffeeBtn);
DEFINE_TYPE(Qob_CoffeeMachineSaveData);
DEFINE_TYPE(Qob_CoffeeMachine);
DEFINE_TYPE(Qob_KaFeiDouHitTar);
DEFINE_TYPE(Qob_KaFeiDouToy);

namespace {

constexpr EffectBaseIdType kBrewSparkle = EffectBaseIdType::smoke_Food;  // effect 2013

constexpr std::string_view kLidOpen = "KaFeiJiOpen", kLidClose = "KaFeiJiClose", kLidOpenIdle = "KaFeiJiOpenIdle",
                           kLidCloseIdle = "KaFeiJiCloseIdle";

}  // namespace

// The cup button

void Qob_CoffeeBtn::SwitchBtnFun(bool isChoose) {
  if (chooseObj) chooseObj->SetActive(isChoose);
  if (normalObj) normalObj->SetActive(!isChoose);
}

// The machine

void Qob_CoffeeMachine::SaveTo(Qob_CoffeeMachineSaveData& data) const {
  data.needInited = needInited;
  data.isOpened = isOpened;
  data.createNum = createNum;
  data.curCoffeeType = curCoffeeType;
}

void Qob_CoffeeMachine::LoadFrom(const Qob_CoffeeMachineSaveData& data) {
  needInited = data.needInited;
  isOpened = data.isOpened;
  // With room for 2 brews, a stored 5 becomes 2 and a stored -1 becomes 0, so the fill share stays
  // between 0 and 1.
  createNum = std::clamp(data.createNum, 0, maxCreateNum);
  curCoffeeType = data.curCoffeeType;
}

void Qob_CoffeeMachine::InitAll() {
  Base::InitAll();
  SetAllCoffeeBtnUnChoose();
  for (int k = 1; k <= 3; ++k) {
    const Ref<Qob_CoffeeBtn> button = Buttons()[k - 1];
    if (!button) continue;
    button->onClick.Add(this, [this, k] { OnCupButton(k); });
    ShrugWhileOff(*button, *this);
  }
  if (switchBtn) {
    switchBtn->onClick.Add(this, &Qob_CoffeeMachine::OnLidButton);
    ShrugWhileOff(*switchBtn, *this);
  }
}

void Qob_CoffeeMachine::Init_DoneData() {
  Base::Init_DoneData();
  if (needInited) {
    // Only the first cup button works until it has been pressed once.
    SwitchCoffeeBtnCanClick(false);
    if (btn1) btn1->canClick = true;
    SetLidButtonCanClick(false);
  } else {
    SwitchCoffeeBtnCanClick(true);
    SetLidButtonCanClick(true);
    if (hintPic) hintPic->SetActive(false);
  }
  // The idle loop shows a restored lid in its place without playing its move.
  if (gaiziAni) gaiziAni->Loop(isOpened ? kLidOpenIdle : kLidCloseIdle);
  // A lid that was left open still takes beans: nothing is moving now.
  canAddKaFeiDou = isOpened;
  ShowBeans();
}

void Qob_CoffeeMachine::OnDele() {
  // The tween's completion and the lid routine both act on this machine, so they are ended before
  // it goes.
  beanScale.Kill();
  switchCro.Stop();
  Base::OnDele();
}

float Qob_CoffeeMachine::FillShare() const {
  // One brew left of two gives 0.5; a maximum of 0 gives 0 instead of a division by zero.
  return maxCreateNum > 0 ? static_cast<float>(createNum) / static_cast<float>(maxCreateNum) : 0;
}

void Qob_CoffeeMachine::ShowBeans() {
  if (!kafeidouPic) return;
  const auto kind = static_cast<size_t>(curCoffeeType);
  // A kind without a picture keeps the picture shown before; the scale is set in any case.
  if (kind < kafeidouSprs.size() && kafeidouSprs[kind]) kafeidouPic->sprite = kafeidouSprs[kind];
  kafeidouPic->node().SetLocalScale(Vec3(FillShare()));
}

const std::string& Qob_CoffeeMachine::CurrentColour() const {
  static const std::string kNone;
  const auto kind = static_cast<size_t>(curCoffeeType);
  // A kind past the end of the list gives an empty string, static because a reference to it is
  // returned.
  return kind < coffeeColorList.size() ? coffeeColorList[kind] : kNone;
}

int Qob_CoffeeMachine::CupIdOf(int k) const {
  const std::array<int, 3> ids{coffeeCup1, coffeeCup2, coffeeCup3};
  return ids[k - 1];
}

void Qob_CoffeeMachine::SwitchCoffeeBtnCanClick(bool canClick) {
  for (const Ref<Qob_CoffeeBtn>& button : Buttons()) {
    if (button) button->canClick = canClick;
  }
}

void Qob_CoffeeMachine::SetLidButtonCanClick(bool canClick) {
  if (switchBtn) switchBtn->canClick = canClick;
}

void Qob_CoffeeMachine::SetAllCoffeeBtnUnChoose() {
  for (const Ref<Qob_CoffeeBtn>& button : Buttons()) {
    if (button) button->SwitchBtnFun(false);
  }
}

void Qob_CoffeeMachine::OnCupButton(int k) {
  if (k == 1 && needInited) {
    // The other buttons come on once the brew or lid move that this press starts has ended.
    needInited = false;
    if (hintPic) hintPic->SetActive(false);
  }
  if (createNum < 1) {
    // An empty hopper: the lid opens to ask for beans, and stays open.
    if (!isOpened) {
      isOpened = true;
      SwitchGaiZiFun();
    }
    return;
  }
  SetAllCoffeeBtnUnChoose();
  if (const Ref<Qob_CoffeeBtn> chosen = Buttons()[k - 1]) chosen->SwitchBtnFun(true);
  const int cupId = CupIdOf(k);
  // A shut lid brews at once. An open one is shut first, and the brew waits as the callback of
  // that move.
  if (!isOpened) return CreateCoffeeCup(cupId);
  isOpened = false;
  SwitchGaiZiFun([this, cupId] { CreateCoffeeCup(cupId); });
}

void Qob_CoffeeMachine::OnLidButton() {
  isOpened = !isOpened;
  SwitchGaiZiFun();
}

void Qob_CoffeeMachine::SwitchGaiZiFun(std::function<void()> callback) {
  SetLidButtonCanClick(false);
  SwitchCoffeeBtnCanClick(false);
  // No beans are taken while the lid moves; MoveLid allows them again only if it ends open.
  canAddKaFeiDou = false;
  if (gaiziAni) gaiziAni->Play(isOpened ? kLidOpen : kLidClose);
  switchCro.Stop();
  switchCro = StartRoutine(MoveLid(std::move(callback)));
}

Task Qob_CoffeeMachine::MoveLid(std::function<void()> callback) {
  co_await Seconds(kLidSeconds);
  // The buttons come on before the callback, because a brew started by it switches them off again.
  // The other way round, they would be live during the brew.
  SetLidButtonCanClick(true);
  SwitchCoffeeBtnCanClick(true);
  if (isOpened) canAddKaFeiDou = true;
  if (callback) callback();
}

void Qob_CoffeeMachine::CreateCoffeeCup(int cupId) {
  const Vec3 outlet = CupCreatePos ? CupCreatePos->Position() : pos();
  MyFlurry::LogEvent("咖啡店咖啡机制作咖啡的次数");
  DontDestory::CollectFurniturePiece("CoffeeShopPiece5", outlet);
  SwitchCoffeeBtnCanClick(false);
  SetLidButtonCanClick(false);
  // A cup still standing at the outlet makes way: it falls to the floor.
  if (CupCreatePos && !CupCreatePos->Children().empty()) {
    if (const Ref<Cup> waiting = CupCreatePos->GetBelow<Cup>()) {
      // Moved to the room first, so that the outlet is free for the new cup.
      waiting->node().SetParent(MyGlobal::activeRoom_Tf());
      if (const Ref<RoomBase> place = RoomBase::Instance(); place && place->groundLine()) {
        place->groundLine()->DropDown(*waiting);
      }
    }
  }
  brewing = StartRoutine(Brew(cupId));
}

Task Qob_CoffeeMachine::Brew(int cupId) {
  if (theSpine) co_await theSpine->Play(guan);
  // Taken off only after the brewing animation, and before the share is read: going from 2 brews
  // to 1, the beans sink from scale 1 to 0.5.
  createNum = std::max(createNum - 1, 0);
  if (kafeidouPic) {
    beanScale.Kill();
    beanScale = Tweens::Scale(kafeidouPic->node(), FillShare(), kFillSeconds);
    co_await beanScale;
  }
  // The colour is that of the beans in the hopper now, when the cup is made.
  if (CupCreatePos) {
    SpawnManager::CreatEffect(kBrewSparkle, CupCreatePos->Parent(), CupCreatePos->Position());
    if (const Ref<Cup> cup = SpawnManager::CreateObject(cupId, CupCreatePos, CupCreatePos->Position()).Get<Cup>()) {
      cup->ChangeCupState(CurrentColour());
    }
  }
  if (theSpine) theSpine->Loop(kaiIdle);
  SwitchCoffeeBtnCanClick(true);
  SetLidButtonCanClick(true);
  SetAllCoffeeBtnUnChoose();
}

void Qob_CoffeeMachine::AddKaFeiDouFun(CoffeeType addType) {
  if (!isOpened) {
    // Beans tipped over a shut machine only open it, and only when it is not busy.
    if (switchBtn && switchBtn->canClick) {
      isOpened = true;
      SwitchGaiZiFun();
    }
    return;
  }
  if (!canAddKaFeiDou) return;
  DontDestory::CollectFurniturePiece("CoffeeShopPiece6", kafeidouPic ? kafeidouPic->node().Position() : pos());
  MyFlurry::LogEvent("咖啡店给咖啡机加咖啡豆的次数");
  if (addType != curCoffeeType) {
    // The whole hopper turns to the new kind; beans are never mixed.
    curCoffeeType = addType;
    ShowBeans();
  }
  // Checked after the change of kind, so a full hopper still turns: 2 brews of coffee1 and a pour
  // of coffee3 make 2 brews of coffee3.
  if (createNum >= maxCreateNum) return;
  // Locked until the beans have risen, so one pour adds one brew and another within that second
  // adds nothing.
  canAddKaFeiDou = false;
  SwitchCoffeeBtnCanClick(false);
  SetLidButtonCanClick(false);
  ++createNum;
  // Without a picture there is no tween whose end would unlock the machine, so it is unlocked
  // here.
  if (!kafeidouPic) {
    canAddKaFeiDou = true;
    SwitchCoffeeBtnCanClick(true);
    SetLidButtonCanClick(true);
    return;
  }
  beanScale.Kill();
  beanScale = Tweens::Scale(kafeidouPic->node(), FillShare(), kFillSeconds).OnComplete(this, [this] {
    canAddKaFeiDou = true;
    SwitchCoffeeBtnCanClick(true);
    SetLidButtonCanClick(true);
  });
}

// The bean spot

void Qob_KaFeiDouHitTar::AddKaFeiDou(CoffeeType addType) {
  // Looked up at the first pour and kept for later ones.
  if (!theTool) theTool = node().GetAbove<Qob_CoffeeMachine>();
  if (theTool) theTool->AddKaFeiDouFun(addType);
}

// The bag of beans

void Qob_KaFeiDouToy::Start() {
  Base::Start();
  topple = node().Get<Topple>();
  // A bag without a Topple pours nothing and stays a plain toy.
  if (!topple) return;
  topple->onHitIn.Add(this, [this](IDragHitTar& target) {
    // Other targets that the bag is tipped over are ignored.
    if (auto* spot = dynamic_cast<Qob_KaFeiDouHitTar*>(&target)) spot->AddKaFeiDou(theType);
  });
}

}  // namespace tt
