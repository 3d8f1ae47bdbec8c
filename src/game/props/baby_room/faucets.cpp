/*
 * A tap, or the end of a build of the place, leads here to one switch that moves the drops, the
 * surface pictures and the vessel together. The base class runs that sequence and leaves the calls
 * that reach the vessel to its two subclasses, where they do nothing if no vessel is set. Loading
 * fills in only isFaucetOpen and curColor, so after ApplyRoomData_Done the water is first dried,
 * then opened and dyed from those two fields.
 */
#include "game/props/baby_room/faucets.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/events/event_manager.h"
#include "game/props/baby_room/bath_water.h"
#include "game/props/baby_room/pool.h"

namespace tt {

DEFINE_TYPE(WaterFaucetToolSaveData);
DEFINE_TYPE(WaterFaucet);
DEFINE_TYPE(WaterFaucetTool);
DEFINE_TYPE(WaterFaucetTool_babyroom);

namespace {

constexpr std::string_view kDropsName = "Waterdrops";
/// The place's saved things have settled into their vessels by then.
constexpr int kRestoreFrames = 2;

}  // namespace

void WaterFaucet::InitAll() {
  Base::InitAll();
  if (const Ref<Node> drops = node().FindDeep(kDropsName)) effect = drops->Get<ParticleSystem>();
  Reset();
  EventManager::Register(EventID::ApplyRoomData_Done, this, &WaterFaucet::InitFunc);
}

void WaterFaucet::OnCollect() {
  Base::OnCollect();
  EventManager::UnRegister(EventID::ApplyRoomData_Done, this);
}

// Leaves isFaucetOpen alone, since RestoreOpen has yet to read it; CloseFaucetFun in its place
// would wipe the loaded state.
void WaterFaucet::Reset() {
  if (effect) effect->node().SetActive(false);
  SetWaterShowHide(0);
  ForbidWater();
}

bool WaterFaucet::CanRestore() const { return true; }

void WaterFaucet::InitFunc() {
  if (!CanRestore()) return;
  Reset();
  restore = StartRoutine(RestoreOpen());
}

Task WaterFaucet::RestoreOpen() {
  co_await Frames(kRestoreFrames);
  if (isFaucetOpen) {
    // Opening wets the bathers in the vessel's present maskColor, and the dyeing after it wets
    // them again in the saved colour.
    OpenFaucetFun();
    SetChildWaterColor(curColor);
  }
  Log::Info("初始化水池 {}", isFaucetOpen);
}

// The tap

void WaterFaucet::OpenOrCloseFaucetFun() {
  isFaucetOpen = !isFaucetOpen;
  isFaucetOpen ? OpenFaucetFun() : CloseFaucetFun();
}

void WaterFaucet::OpenFaucetFun() {
  isFaucetOpen = true;
  if (effect) {
    effect->node().SetActive(true);
    effect->Play();
  }
  SetWaterShowHide(1);
  ActivateWater();
}

void WaterFaucet::CloseFaucetFun() {
  isFaucetOpen = false;
  if (effect) effect->node().SetActive(false);
  SetWaterShowHide(0);
  ForbidWater();
}

void WaterFaucet::SetWaterShowHide(float alpha) {
  for (const Ref<SpriteRenderer>& water : waterPoolSprs) {
    if (!water) continue;
    // Drops an earlier fade, even one still waiting out its delay, so that a quick on and off does
    // not leave two fades pulling at one alpha. The pool's fade ends 0.3 + 0.5 = 0.8 seconds after
    // the call.
    Tweens::Kill(*water);
    Tweens::Fade(*water, alpha, kFadeSeconds).SetDelay(FadeDelay());
  }
}

void WaterFaucet::SetChildWaterColor(Color color) {
  curColor = color;
  TintWater(color);
  for (const Ref<SpriteRenderer>& water : waterPoolSprs) {
    if (water) water->color = color;
  }
}

// The pool's

void WaterFaucetTool::ActivateWater() {
  if (waterVessel) waterVessel->ActivateWaterPoolFun();
}

void WaterFaucetTool::ForbidWater() {
  if (waterVessel) waterVessel->ForbiddenWaterPoolFun();
}

void WaterFaucetTool::TintWater(Color color) {
  if (!waterVessel) return;
  waterVessel->maskColor = color;
  waterVessel->SetRefreshMat();
}

// The tub's

void WaterFaucetTool_babyroom::ActivateWater() {
  if (waterVessel) waterVessel->ActivateWaterPoolFun();
}

void WaterFaucetTool_babyroom::ForbidWater() {
  if (waterVessel) waterVessel->ForbiddenWaterPoolFun();
}

void WaterFaucetTool_babyroom::TintWater(Color color) {
  if (!waterVessel) return;
  waterVessel->maskColor = color;
  waterVessel->SetRefreshMat();
}

// When this is false, InitFunc returns before Reset too, so neither the drying nor the reopening
// reaches the tub.
bool WaterFaucetTool_babyroom::CanRestore() const { return node().ActiveInHierarchy(); }

}  // namespace tt
