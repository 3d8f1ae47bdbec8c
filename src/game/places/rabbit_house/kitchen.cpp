/*
 * Runs two appliances whose sound and tween must start and stop together. The oven's switch starts
 * a countdown that locks the door, and its end goes through `ChangeState`, the same path as a door
 * tap, which stops the baking, opens the door and adds steam to the food. The hood passes each tap
 * and each load through `SwitchFun`, which stops what was running before it starts anything. Both
 * also stop when they are collected.
 */
#include "game/places/rabbit_house/kitchen.h"

#include <fmt/format.h>

#include "engine/skeleton/skeleton.h"
#include "engine/text/text_renderer.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"

namespace tt {

DEFINE_TYPE(Qob_KaoXiang);
DEFINE_TYPE(Qob_YouYanJiSaveData);
DEFINE_TYPE(Qob_YouYanJi);

namespace {

constexpr float kBakeSeconds = 3, kCountFrom = 15;
constexpr int kSteamId = 2010;
constexpr float kSteamSeconds = 5;
constexpr Vec3 kSteamLift{0, 0.3f, 0};

constexpr Vec3 kHoodThrob{1.015f, 0.985f, 1};
constexpr float kHoodThrobSeconds = 0.12f;

}  // namespace

void Qob_KaoXiang::SaveTo(OpenCloseShelf_CollSaveData& data) const {
  data.isOpened = isOpened || HoldsFood();
  // A save in mid-bake would otherwise keep the false that `DoTimerFun` set, though the countdown
  // itself is not saved.
  data.canUse = true;
}

void Qob_KaoXiang::InitAll() {
  Base::InitAll();
  heatLight = node().Find("red");
  node().FindDeep("switcher")->Require<MyCollButton>().onTouchClick.Add(this, [this] {
    if (!isOpened && !isRunning) DoTimerFun();
  });
}

void Qob_KaoXiang::OnCollect() {
  Base::OnCollect();
  timeTween.Kill();
  whirr.Stop();
}

void Qob_KaoXiang::ChangeState(bool open, bool isInit) {
  if (!isInit && !canUse) return;
  isOpened = open;
  // This comes after the `canUse` check, so a door tap during baking changes nothing.
  StopBaking();
  if (isInit) {
    anim->Loop(isOpened ? openedAnimName : closedAnimName);
  } else {
    PlaySound(isOpened ? openShifSound : closeShifSound);
    anim->Play(isOpened ? openAnimName : closeAnimName);
  }
  Show(isOpened);
  UpdateContents();
  if (isOpened) return GoodsAddSteamFun();
  if (!HoldsFood()) return;
  // Out of reach for this visit only.
  for (const Ref<Goods>& goods : stuffPar->GetAllBelow<Goods>()) {
    goods->SetCanTouch(true);
    goods->LockTouch();
  }
}

void Qob_KaoXiang::DoTimerFun() {
  isRunning = true;
  canUse = false;
  heatLight->SetActive(true);
  whirr.Start(SoundType::myhome_oven_run, Vec2(node().Position()));
  // Fifteen counts pass in three seconds, five to the second. The cast drops the fraction: after
  // 1.5 seconds 7.5 is left and the display reads "07".
  timeTween =
      Tweens::Between(*this, kCountFrom, 0, kBakeSeconds, [this](float left) { ShowTime(static_cast<int>(left)); });
  timeTween.SetEase(Ease::Linear).OnComplete(this, [this] {
    // It must come before `ChangeState`, which would otherwise turn back at its `canUse` check and
    // leave the oven running.
    canUse = true;
    ChangeState(true, false);
  });
}

void Qob_KaoXiang::StopBaking() {
  timeTween.Kill();
  whirr.Stop();
  isRunning = false;
  canUse = true;
  heatLight->SetActive(false);
  ShowTime(0);
}

void Qob_KaoXiang::ShowTime(int count) { timeText->SetText(fmt::format("{:02}", count)); }

bool Qob_KaoXiang::HoldsFood() const { return static_cast<bool>(stuffPar->GetBelow<Food>()); }

void Qob_KaoXiang::GoodsAddSteamFun() {
  for (const Ref<Food>& food : stuffPar->GetAllBelow<Food>()) {
    Ref<Qob_FoodHotSteamEffect> steam = food->node().GetBelow<Qob_FoodHotSteamEffect>();
    // Food that still steams keeps its one effect, and only the delay is asked for again.
    if (!steam)
      steam =
          SpawnManager::CreateObject(kSteamId, food->node(), food->pos() + kSteamLift).Get<Qob_FoodHotSteamEffect>();
    steam->DelayDestroy(Effect::DestroyType::collect, kSteamSeconds);
  }
}

void Qob_YouYanJi::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    isOpen = !isOpen;
    // The closing sound belongs to the tap and not to `SwitchFun`, which also runs on load.
    if (!isOpen) PlaySound(SoundType::youyanjiClose);
    SwitchFun();
  });
}

void Qob_YouYanJi::Init_DoneData() {
  Base::Init_DoneData();
  SwitchFun();
}

void Qob_YouYanJi::OnCollect() {
  Base::OnCollect();
  Stop();
}

void Qob_YouYanJi::SwitchFun() {
  if (openObj) openObj->SetActive(isOpen);
  if (closeObj) closeObj->SetActive(!isOpen);
  // Stopping first keeps a second hum or throb from being laid over the old one.
  Stop();
  if (!isOpen) return;
  hum.Start(soundType, Vec2(node().Position()));
  curAnim = Tweens::Scale(node(), kHoodThrob, kHoodThrobSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
}

void Qob_YouYanJi::Stop() {
  hum.Stop();
  curAnim.Kill();
  // Killing the throb leaves the hood at whatever size it had reached, so its scale is put back.
  node().SetLocalScale(Vec3(1));
}

}  // namespace tt
