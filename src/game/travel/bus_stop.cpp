/*
 * Runs a bus stop: it finds or makes its bus, lets the player choose where it goes, and drives it
 * in and out. InitFishBusFun has to come first, since the other steps work on theBus. A tap on the
 * bus notes the trip in DontDestory, drives it out, hands it to MovingVesselModule and opens
 * UI_LangHuaPanel. At an arrival MoveFishBusGoodsFun seats the riders in this stop's bus and sets
 * it at InPos, and ShowBusFun then drives it in.
 */
#include "game/travel/bus_stop.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/drawer.h"
#include "game/props/motion_panel.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/moving_vessel.h"

namespace tt {

DEFINE_TYPE(SmallFishBusPos);

namespace {

constexpr std::string_view kRootPos = "RootPos", kInPos = "InPos", kOutPos = "OutPos";

/// The panels too: the back button must not take the place away from under a moving bus.
void SetInputOn(bool on) {
  GameUI::eventSystem().SetEnabled(on);
  TouchFrame::SetAllTouchCanUse(on);
  MoveCam::Instance().SetCanUse(on);
}

}  // namespace

// Parking

Ref<Qob_SmallFishBus> SmallFishBusPos::FindParkedBus() const {
  Ref<Qob_SmallFishBus> found;
  // Looks from the parent down, so a bus beside the stop is found as well as one under it; with
  // several of the type, the last one wins.
  for (const Ref<Qob_SmallFishBus>& bus : node().Parent()->GetAllBelow<Qob_SmallFishBus>(Search::All)) {
    if (bus->saveEntity().id().baseId == static_cast<int>(busType)) found = bus;
  }
  return found;
}

Ref<Qob_SmallFishBus> SmallFishBusPos::TakeBusBack() const {
  const std::vector<Ref<Goods>> waiting = ModuleManager::Get<MovingVesselModule>().Get(EnumName(busType));
  if (waiting.empty()) {
    Log::Info("小鱼巴士列表为空{}", EnumName(busType));
    return {};
  }
  const auto bus = waiting.front().As<Qob_SmallFishBus>();
  if (!bus) Log::Warning("小鱼巴士为空{}", EnumName(busType));
  return bus;
}

void SmallFishBusPos::InitFishBusFun() {
  needShow = false;
  theBus = FindParkedBus();
  if (!theBus) theBus = TakeBusBack();
  if (!theBus) {
    // No fault: so it is on every first visit.
    Log::Info("小鱼巴士为空，新生成一个");
    theBus = SpawnManager::CreateObject(static_cast<int>(busType), node()).Get<Qob_SmallFishBus>();
  }
  if (!theBus) return;

  // A bus that comes back may carry a running tween or another stop's click handler; both are
  // cleared before it is set up here.
  theBus->KillTweens();
  theBus->node().SetParent(node());
  theBus->SetLocalPos(Point(kRootPos));
  theBus->SetLocalScale(theBus->defScale);
  theBus->SetSwimming(false);
  MyCollButton& button = theBus->SwitchBtn();
  button.canClick = true;
  button.onTouchClick.Clear();
  button.onTouchClick.Add(this, &SmallFishBusPos::BusLeaveFun);
  if (isChoice) OfferDestinations();
  node().SetActive(RoomPropertyConfigModel::Of(theBus->goRoomType));
}

// The destination

void SmallFishBusPos::OfferDestinations() {
  // The way the bus was made to go comes first, with the sign it was made with.
  if (destinations.empty()) {
    destinations.push_back(theBus->MadeRoute());
    for (BusDestination& stop : StopsWithABusTo(MyGlobal::activeRoomType())) {
      // Skips a stop with no place behind it and one already listed, such as the made route when
      // the table names it too.
      if (RoomPropertyConfigModel::Of(stop.place) && std::ranges::find(destinations, stop) == destinations.end())
        destinations.push_back(std::move(stop));
    }
  }
  // The picture is null because equality looks only at place and para. A route not on the list
  // falls back to entry 0, which then overwrites the bus's own.
  const auto chosen = std::ranges::find(destinations, BusDestination{theBus->goRoomType, theBus->para, nullptr});
  ShowDestination(chosen == destinations.end() ? 0 : static_cast<size_t>(chosen - destinations.begin()));
  const Ref<MyCollButton> turn = theBus->Sign().Get<MyCollButton>();
  if (!turn) return;
  turn->canClick = true;
  turn->onTouchClick.Clear();
  turn->onTouchClick.Add(this, &SmallFishBusPos::TurnSign);
}

void SmallFishBusPos::TurnSign() {
  if (!theBus || destinations.size() < 2) return;
  PlaySound(SoundType::paper);
  // Wraps round: with three destinations, index 2 is followed by 0.
  ShowDestination((destinationIndex + 1) % destinations.size());
  // It spins on its post to the new side.
  Node& sign = theBus->Sign();
  constexpr float kTurnSeconds = 0.25f;
  const Vec3 scale = sign.LocalScale();
  sign.SetLocalScale({0, scale.y, scale.z});
  signTween = Tweens::ScaleX(sign, 1, kTurnSeconds).SetEase(Ease::OutBack);
}

void SmallFishBusPos::ShowDestination(size_t index) {
  // The route is written into the bus itself, which is where BusLeaveFun and DriveOut read it. The
  // index must be below destinations.size().
  destinationIndex = index;
  const BusDestination& destination = destinations[index];
  theBus->goRoomType = destination.place;
  theBus->para = destination.para;
  const Ref<SpriteRenderer> sign = theBus->Sign().Get<SpriteRenderer>();
  if (sign && destination.sign) sign->sprite = destination.sign;
}

// Driving

Task SmallFishBusPos::Drive(Vec3 to, float secondsAUnit, Ease ease) {
  SetInputOn(false);
  InterAnimBan::Instance().CloseBan();
  PlaySound(SoundType::bubbles);
  theBus->SwitchBtn().canClick = false;
  theBus->KillTweens();
  theBus->SetSwimming(true);
  // Over 8 units, at the default speedNum of 0.1, the way in takes 0.8 seconds; DriveOut passes
  // half of speedNum, so 0.4.
  const float seconds = glm::distance(theBus->localPos(), to) * secondsAUnit;
  co_await Tweens::LocalMove(theBus->node(), to, seconds).SetEase(ease);
  theBus->SetLocalPos(to);
  theBus->SetSwimming(false);
  SetInputOn(true);
}

void SmallFishBusPos::BusLeaveFun() {
  if (!theBus) return;
  DontDestory& global = DontDestory::Instance();
  global.busFromRoomName = MyGlobal::activeRoomType();
  global.busComeRoomName = theBus->goRoomType;
  global.busPara = theBus->para;

  TouchFrame::ForceUpAllFinger();
  constexpr float kClosingSeconds = 0.7f, kClosingDelay = 0.1f;
  if (const Ref<IDrawer> drawer = IDrawer::Main()) drawer->CloseBanShi(kClosingSeconds, kClosingDelay);
  PlaySound(SoundType::honk);
  StartRoutine(DriveOut());
}

Task SmallFishBusPos::DriveOut() {
  co_await Drive(Point(kOutPos), speedNum / 2, Ease::Linear);
  ModuleManager::Get<MovingVesselModule>().Add(EnumName(busType), {theBus});
  GameUI::ShowUI(UIPanelEnum::UI_LangHuaPanel, Args(theBus->goRoomType, theBus->para));
}

void SmallFishBusPos::ShowBusFun() {
  // The flag is taken down as it is read, so a second call does not start a second drive.
  if (!theBus || !std::exchange(needShow, false)) return;
  theBus->SetLocalPos(Point(kInPos));
  StartRoutine(DriveIn());
}

Task SmallFishBusPos::DriveIn() {
  co_await Drive(Point(kRootPos), speedNum, Ease::OutQuad);
  PlaySound(SoundType::bikeBell);
  // Drive switches the button off and leaves it off; after DriveOut it stays so until a stop sets
  // the bus up again.
  theBus->SwitchBtn().canClick = true;
}

// Changing buses

void SmallFishBusPos::MoveFishBusGoodsFun(ISmallFishBus& otherBus) {
  if (!theBus || !node().ActiveSelf()) return;
  // While it still stands at the stop, where anyone who has to give up a seat is put down.
  theBus->BackFishBusGoodsFun(dynamic_cast<Qob_SmallFishBus&>(otherBus));
  theBus->SwitchBtn().canClick = false;
  // The bus waits at InPos for ShowBusFun, with its button off so that it cannot leave before it
  // has come in.
  theBus->SetLocalPos(Point(kInPos));
  needShow = true;
}

void SmallFishBusPos::BackFishBusGoodsFun(ISmallFishBus& comeBus) {
  // The other direction: the riders of this stop's bus go over into comeBus.
  if (theBus) dynamic_cast<Qob_SmallFishBus&>(comeBus).BackFishBusGoodsFun(*theBus);
}

}  // namespace tt
