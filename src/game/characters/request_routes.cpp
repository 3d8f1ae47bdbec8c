/*
 * Turns a request into the way to meet it: a spot in some place, a hospital bed, a panel or a
 * mini-game. Follow asks CanBeMet first, and the steps after it rely on that answer instead of
 * checking their lookups again. What takes time, such as a camera ride or a change of place, runs
 * on in coroutines, which look again at the place and the character after they have waited.
 */
#include "game/characters/request_routes.h"

#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/config/panel_configs.h"
#include "game/core/config/place_configs.h"
#include "game/core/config/template_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

using enum CharacterRequestType;

/// A camera this near to a spot's shows it well enough.
constexpr float kNearEnough = 1;
// Of the camera, in units a second.
constexpr float kSpeedToSpot = 40, kSpeedToBed = 20;

std::optional<UIPanelEnum> PanelOf(CharacterRequestType type) {
  static const OrderedMap<CharacterRequestType, UIPanelEnum> kPanels{{CallFriend, UIPanelEnum::UI_Phone},
                                                                     {Dressup, UIPanelEnum::UI_Dressup},
                                                                     {Beauty, UIPanelEnum::UI_Beauty},
                                                                     {Makeup, UIPanelEnum::UI_Makeup},
                                                                     {Hair_FreeCut, UIPanelEnum::UI_HairFreeCut},
                                                                     {Hair_FixCut, UIPanelEnum::UI_HairFixed}};
  const UIPanelEnum* panel = kPanels.Find(type);
  return panel ? std::optional(*panel) : std::nullopt;
}

// Made on first use, so SetGame can be called before anything else here has run.
OrderedMap<CharacterRequestType, Action>& Games() {
  static OrderedMap<CharacterRequestType, Action> games;
  return games;
}

bool IsMetAtSpot(CharacterRequestType type) { return type == Shower || type == Toilet || type == Eat || type == Sleep; }
bool IsMetInHospital(CharacterRequestType type) { return type == Hospital || IsSickness(type); }

float CameraDistanceTo(float x) { return std::abs(x - SceneProperty::camPos().x); }

void AnnounceArrival(const RequestPosConfigModel& spot) {
  if (spot.req == Eat) EventManager::Send(EventID::OpenFridge);
}

// Both arguments are taken by value because the coroutine outlives the call that started it. The
// ride takes longer the farther it goes: 20 units at 40 a second last half a second.
Task TakeToSpot(Ref<Orc> orc, RequestPosConfigModel spot) {
  // Fingers are lifted while touch still works, so that nothing stays held once it is off.
  TouchFrame::ForceUpAllFinger();
  TouchFrame::SetAllTouchCanUse(false);
  // Waiting also ends when something else takes the camera, so touch cannot be left off.
  co_await MoveCam::Instance().Move2X(MoveCam::GetClampXFun(spot.camPosX),
                                      CameraDistanceTo(spot.camPosX) / kSpeedToSpot);
  // A place change that began meanwhile gives touch back itself.
  if (Loading::IsBusy() && DontDestory::Instance().nextRoomName != spot.room) co_return;
  TouchFrame::SetAllTouchCanUse(true);
  // The character may have gone or been put away during the ride.
  if (orc && orc->IsOnStage()) orc->DropAt(spot.orcPos);
  AnnounceArrival(spot);
}

Task JumpToSpot(RequestPosConfigModel spot) {
  co_await While(Loading::IsBusy);
  // Loading may have ended in another place, where the spot's position means nothing.
  if (MyGlobal::activeRoomType() != spot.room || CameraDistanceTo(spot.camPosX) <= kNearEnough) co_return;
  // Looked up only after the loading. It may be empty, and then the camera rides alone.
  co_await TakeToSpot(OrcRoster::GetOrc(CharacterData::currentId), spot);
}

void GoToSpot(Orc& orc, const RequestPosConfigModel& spot) {
  if (spot.room != MyGlobal::activeRoomType()) return RequestRoutes::RegisterJumpAndMove(spot);
  // With the camera at 10.4 and the spot's at 11, the distance is 0.6: nobody is moved, and only
  // the arrival is announced.
  if (CameraDistanceTo(spot.camPosX) <= kNearEnough) return AnnounceArrival(spot);
  StartCoroutine_z(TakeToSpot(orc, spot));
}

Task ShowBed(float bedX) {
  MoveCam& camera = MoveCam::Instance();
  // A bed near the edge can lie beyond the camera's reach, so the time is reckoned to the point
  // where the camera will stop.
  const float x = MoveCam::GetClampXFun(bedX);
  camera.SetCanUse(false);
  co_await camera.Move2X(x, CameraDistanceTo(x) / kSpeedToBed);
  // Fetched anew, since the wait may outlast the camera that the reference names.
  MoveCam::Instance().SetCanUse(true);
}

// A patient already in a bed gets hints from the tools that treat this sickness. Anyone else is
// put into the first free bed, and the camera goes to show it.
void SeekTreatment(Orc& orc, CharacterRequestType sickness) {
  const Node& hospital = *MyGlobal::activeRoom_Tf();
  if (orc.parentVessel.Is<IHospitalBed>()) {
    for (const Ref<ITreatTool>& tool : hospital.GetAllBelow<ITreatTool>()) {
      if (tool->SickType() == sickness) tool->ShowHintFun();
    }
    return;
  }
  for (const Ref<Vessel>& bed : hospital.GetAllBelow<Vessel>()) {
    // A bed with a character anywhere below it is taken. If none is free, the loop runs out and
    // the character stays where it is.
    if (!bed.Is<IHospitalBed>() || bed->node().GetBelow<Orc>()) continue;
    bed->InVessel(orc);
    StartCoroutine_z(ShowBed(bed->pos().x));
    return;
  }
}

void GoToHospital(Orc& orc, CharacterRequestType type) {
  if (MyGlobal::activeRoomType() != RoomNameType::Hospital) {
    // The chosen character comes along by itself.
    if (IsSickness(type)) Log::Info("当前不在医院里,去医院");
    DontDestory::LoadScene(RoomNameType::Hospital, true);
  } else {
    SeekTreatment(orc, type);
  }
}

void OpenPanel(UIPanelEnum panel) {
  if (panel == UIPanelEnum::UI_Phone) {
    GameUI::ShowUI_DisallowMultiple(panel, Args("call"));
  } else {
    DontDestory::ShowPopupLoading([panel] { GameUI::ShowUI_DisallowMultiple(panel); }, {}, true, true);
  }
}

// The game starts from within the loading popup, and EnterMiniGame is sent after its starter has
// run. An entry for Game must exist, which Follow has made sure of through CanBeMet.
void OpenGame() {
  const auto start = [] {
    Games().at(Game)();
    EventManager::Send(EventID::EnterMiniGame);
  };
  DontDestory::ShowPopupLoading(
      start, [] { EventManager::Send(EventID::PopLoadingClosed); }, true, false);
}

}  // namespace

bool RequestRoutes::CanBeMet(CharacterRequestType type) {
  // Id 0 will do, because FindSpot falls back on anybody's spot: the id decides which spot is
  // found, not whether there is one.
  if (IsMetAtSpot(type)) return FindSpot(0, type);
  if (IsMetInHospital(type)) return RoomPropertyConfigModel::Of(RoomNameType::Hospital);
  if (const std::optional<UIPanelEnum> panel = PanelOf(type)) {
    return ConfigManager::GetConfigModels<UIConfigModel>().Find(&UIConfigModel::panelType, *panel);
  }
  return Games().contains(type);
}

void RequestRoutes::Follow(Orc& orc, CharacterRequestType type) {
  if (!CanBeMet(type)) return;
  // Not null, since CanBeMet has just found a spot for this type.
  if (IsMetAtSpot(type)) return GoToSpot(orc, *FindSpot(orc.id, type));
  if (IsMetInHospital(type)) return GoToHospital(orc, type);
  if (type == Game) return OpenGame();
  orc.requestData().SetLocked(false);
  if (const std::optional<UIPanelEnum> panel = PanelOf(type)) return OpenPanel(*panel);
  // Reached only by a type without a panel, so CanBeMet has found it among the games.
  Games().at(type)();
}

// A spot in the active place wins, whoever it belongs to, as it needs no loading. Next comes the
// character's own, then the first in the list. For character 2, with spots of 1 and 2 in other
// places, the spot of 2 is taken; with only that of 1, that one. Spots whose place has no
// configuration are passed over.
const RequestPosConfigModel* RequestRoutes::FindSpot(int orcId, CharacterRequestType type) {
  const RequestPosConfigModel *own = nullptr, *anybodys = nullptr;
  for (const RequestPosConfigModel& spot : ConfigManager::GetConfigModels<RequestPosConfigModel>()) {
    if (spot.req != type || !RoomPropertyConfigModel::Of(spot.room)) continue;
    if (spot.room == MyGlobal::activeRoomType()) return &spot;
    if (spot.orcId == orcId) own = &spot;
    if (!anybodys) anybodys = &spot;
  }
  return own ? own : anybodys;
}

void RequestRoutes::RegisterJumpAndMove(const RequestPosConfigModel& spot) {
  // If the loading is refused, no coroutine is left waiting to move the camera.
  if (DontDestory::LoadScene(spot.room, true)) StartCoroutine_z(JumpToSpot(spot));
}

// A second starter for the same type replaces the first.
void RequestRoutes::SetGame(CharacterRequestType type, Action start) { Games()[type] = std::move(start); }

Event<bool>& MiNiEvent::MiNiGameCallback() {
  static Event<bool> event;
  return event;
}

}  // namespace tt
