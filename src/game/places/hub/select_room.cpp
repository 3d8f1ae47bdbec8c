#include "game/places/hub/select_room.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/design/check_design_icons.h"
#include "game/goods/bag_ban_goods.h"
#include "game/menus/valentine_panel.h"
#include "game/shell/back_button.h"
#include "game/shell/fish_bus_stop.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/moving_vessel.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(SelectRoomSaveData);
DEFINE_TYPE(SelectRoom);
DEFINE_TYPE(SelectRoom_new);

namespace {

using SceneProperty::camPos;

constexpr int kListsRowId = 10002;
/// The right end of the hub, for a camera this far down and for one at the top.
constexpr float kRightEnd = 39.1f, kDepthOfRightEnd = 21, kRightEndAtTop = 20.4f;
constexpr float kZoomUnderCover = 0.72f;
constexpr float kTourSize = 8.4f;
constexpr float kPauseBeforeTour = 0.36f, kPause = 0.5f;

void SetInputOn(bool on) {
  MoveCam::Instance().SetCanUse(on);
  MoveCam::Instance().SetIsCanScaleUse(on);
  GameUI::eventSystem().SetEnabled(on);
  TouchFrame::SetAllTouchCanUse(on);
}

void SetCameraSize(float size) {
  MoveCam::ChangeCamSize(size);
  MoveCam::Instance().UpdateScaleNumFun(size);
}

float LimitedLowFirst(float value, float low, float high) { return value < low ? low : std::min(value, high); }

/// Keeps a view of the camera's present size inside the hub.
void LimitView(Vec3& point) {
  const float halfWidth = SceneProperty::HalfScreenWidth_World();
  if (const Ref<Node> left = MyGlobal::Instance().leftRange) {
    point.x = LimitedLowFirst(point.x, left->Position().x + halfWidth, kRightEnd - halfWidth);
  }
  if (MyGlobal::Instance().centerPoint) {
    point.y = LimitedLowFirst(point.y, MoveCam::Instance().downMax(), MoveCam::Instance().upMax());
  }
}

void GetOffBus(BagBanGoods_Back& rider) {
  rider.OutVessel(true);
  rider.isInSmallFishBus = false;
  if (const Ref<IDrawer> drawer = IDrawer::Main()) return drawer->PutInBagBan(rider, rider.stuffData().belongTitle);
  rider.node().SetParent(MyGlobal::activeRoom_Tf());
  rider.SetPos(WithZ(camPos(), 0));
  rider.HitVessel();
}

/// The riders of a bus that has arrived go into the drawer.
void CheckCharacterFun() {
  for (const Ref<Goods>& bus : ModuleManager::Get<MovingVesselModule>().movingVessel->GoodsInside()) {
    const auto arrived = bus.As<ISmallFishBus>();
    if (!arrived || !arrived->HasPassengersFor(MyGlobal::activeRoomType())) continue;
    for (const Ref<BagBanGoods_Back>& rider : bus->node().GetAllBelow<BagBanGoods_Back>(Search::All)) {
      // A baby in someone's arms has gone with them.
      if (rider->isInSmallFishBus && rider->node().IsInside(bus->node())) GetOffBus(*rider);
    }
  }
}

}  // namespace

const SelectRoomConfigModel* SelectRoom::seleRoomConfigModel() {
  return ConfigManager::GetConfigModels<SelectRoomConfigModel>().Find(&SelectRoomConfigModel::baseId, kListsRowId);
}

void SelectRoom::InitAll() {
  Base::InitAll();
  if (SaveManager::isSaveInitData) return;
  // So that the town does not sway in step.
  for (const Ref<Skeleton>& skeleton : node().GetAllBelow<Skeleton>()) {
    if (const Ref<TrackEntry> playing = skeleton->Current()) playing->SetTime(Random::Range(0.f, playing->Duration()));
  }
  GameUI::Instance().onHideUI.Add(this, [this](UIBase&) { ShowIfDue(); });
}

void SelectRoom::OnDele() {
  Base::OnDele();
  if (SaveManager::isSaveInitData) return;
  StopAllRoutines();
  Tweens::Kill(*this);
  GameUI::Instance().onHideUI.RemoveAll(this);
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->onBackShifty = nullptr;
  MoveCam::Instance().SetIsCanScaleUse(true);
  GameUI::eventSystem().SetEnabled(true);
}

// Arriving

void SelectRoom::SaveRoomData_Before() {
  Base::SaveRoomData_Before();
  // Not the height that a flight into a building ended at: the right end is worked out from it.
  camPosY = MoveCam::Instance().GetYPosInLine();
}

void SelectRoom::SetCamPos() {
  if (const Ref<Node> right = MyGlobal::Instance().rightDownRange) {
    SetLocalPosX(*right, camPosY < 0 ? -camPosY / kDepthOfRightEnd * kRightEnd : kRightEndAtTop);
  }
  Base::SetCamPos();
}

void SelectRoom::DoneLoading(const Args& args) {
  // First, so that the stop takes over only what is left on board.
  CheckCharacterFun();
  Base::DoneLoading(args);
  // The town is laid out for this size, and a smaller view would leave its upper terraces out of reach.
  MoveCam::ChangeCamSize(startSize);
  LimitView(startPos);
  MoveCam::Instance().PlaceAtX(MoveCam::GetClampXFun(camPos().x));
  if (!DontDestory::Instance().isHadShowSelect) PrepareFirstShow();
  // Icons that a design lacks are drawn in the background while she plays.
  Se_CheckDesignFurnPreImg::DoCheck();

  // Back leads to the title, whatever the way here was.
  if (const Ref<Back_Btn> back = GameUI::backBtn()) {
    back->onBackShifty = [] { return DontDestory::LoadScene(RoomNameType::StartRoom, false), true; };
  }
}

bool SelectRoom::IsTourDue() const { return SaveManager::DataInfo().selectShowVersion < showVesion; }

void SelectRoom::PrepareFirstShow() {
  if (!IsTourDue()) {
    SetCameraSize(startSize);
    return SceneProperty::MoveMainCam(startPos);
  }
  MoveCam::ChangeCamSize(MoveCam::Instance().CamMaxSize() * kZoomUnderCover);
  MoveCam::Instance().SetScaleNum(kZoomUnderCover);
  for (Vec3* point : {&firstShowPos1, &firstShowPos2, &firstShowPos3}) LimitView(*point);
  SceneProperty::MoveMainCam(firstShowPos1);
}

void SelectRoom::CloseLoading() {
  // First, since a bus that drives in switches it off again.
  if (DontDestory::Instance().isHadShowSelect && GameUI::uiIns_List().empty()) SetInputOn(true);
  Base::CloseLoading();
  isUncovered = true;
  ShowIfDue();
}

void SelectRoom::ShowIfDue() {
  if (!isUncovered || !GameUI::uiIns_List().empty()) return;
  if (std::exchange(DontDestory::Instance().isHadShowSelect, true)) return;
  SetInputOn(false);
  StartRoutine(IsTourDue() ? ShowFirstCamAnima() : NormolFirstShow());
}

// The camera's flights. Their tweens belong to the hub, so that none outlasts it.

Tween SelectRoom::FlyTo(Vec3 target, float seconds) {
  return Tweens::Between(*this, camPos(), target, seconds, &SceneProperty::MoveMainCam);
}

Tween SelectRoom::ZoomTo(float size, float seconds) {
  return Tweens::Between(*this, SceneProperty::MainCam()->size, size, seconds, &MoveCam::ChangeCamSize);
}

float SelectRoom::FlightSeconds(Vec3 target) const { return glm::distance(camPos(), target) * moveSpeed; }

Task SelectRoom::ShowFirstCamAnima() {
  SetCameraSize(kTourSize);
  // First, so that a game closed halfway does not start with the tour again.
  SaveManager::DataInfo().selectShowVersion = showVesion;
  SaveManager::SaveMyDataInfo();

  SceneProperty::MoveMainCam(firstShowPos1);
  float pause = kPauseBeforeTour;
  for (const Vec3& stop : std::array{firstShowPos2, firstShowPos3, firstShowPos4, firstShowPos5}) {
    co_await FlyTo(stop, FlightSeconds(stop)).SetDelay(std::exchange(pause, kPause));
  }
  co_await MoveToStartPos();
}

Task SelectRoom::MoveToStartPos() {
  const float seconds = std::max(1.f, FlightSeconds(startPos));
  ZoomTo(startSize, seconds).SetDelay(kPause);
  co_await FlyTo(startPos, seconds).SetDelay(kPause);
  ComeToRest();
}

Task SelectRoom::NormolFirstShow() {
  constexpr float kSeconds = 1.5f;
  co_await ZoomTo(startSize, kSeconds).SetDelay(kPause);
  ComeToRest();
}

void SelectRoom::ComeToRest() {
  SetCameraSize(startSize);
  SetInputOn(true);
  UI_Valentines::OfferOnHubEntry();
}

void SelectRoom::ShowSongJiaJuFun() { StartRoutine(DeliverFurniture()); }

Task SelectRoom::DeliverFurniture() {
  constexpr float kDriveSeconds = 0.5f;
  const Ref<Node> van = songjiaju->node();
  songjiaju->Loop("moren");
  van->SetLocalPosition(jiaJuStartPos);
  van->SetActive(true);
  Tweens::Kill(*van);
  co_await Tweens::LocalMove(*van, jiaJuEndPos, kDriveSeconds);
  co_await songjiaju->Play("kai");
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, node(), van->Position(), van->Angles());
  van->SetActive(false);
  co_await MoveToStartPos();
}

void SelectRoom::ShowHomeCamAnima() { StartRoutine(FlyIntoHome()); }

Task SelectRoom::FlyIntoHome() {
  constexpr Vec3 kHome{51, 12, -50};
  constexpr float kHeadStartOfZoom = 1;
  SetInputOn(false);
  const float seconds = FlightSeconds(kHome);
  ZoomTo(MoveCam::kDefaultSize, seconds);
  co_await FlyTo(kHome, seconds).SetEase(Ease::InOutSine).SetDelay(kHeadStartOfZoom);
  SetInputOn(true);
  SaveManager::SaveMyDataInfo();
  DontDestory::LoadScene(RoomNameType::Furn_Home, true);
  // Letting go of the fingers has put the camera back on its path.
  SceneProperty::MoveMainCam(kHome);
}

void SelectRoom_new::DoneLoading(const Args& args) {
  CheckCharacterFun();
  Base::DoneLoading(args);
}

}  // namespace tt
