/*
 * Carries a place from loading to removal, keeping its camera, its layout version and its arrivals
 * in step. The saved or default view is restored first, then goods from an older layout are
 * offered to their vessels and an arriving bus is matched while the overlay still covers the
 * place; the bus is shown and a sent character put down when it closes. The camera fields are
 * copies, refreshed from the scene just before a save. The stop and the arrived bus link the
 * checks under cover with the later steps.
 */
#include "game/shell/room_base.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/shell/fish_bus_stop.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(RoomBaseSaveData);
DEFINE_TYPE(RoomBase);

namespace {

/// The size asked for, or just under the one at which the view would reach beyond the place's ends.
float SizeWithinPlace(float size) {
  constexpr float kMargin = 0.1f;
  const std::optional<PlaceEnds> ends = MyGlobal::Ends();
  if (!ends) return size;
  // The view is size times aspect wide on each side of its middle. With ends at -20 and 20 and an
  // aspect of 2, the limit is 40 / 2 / 2 - 0.1 = 9.9.
  return std::min(size, std::abs(ends->right - ends->left) / 2 / SceneProperty::MainCam()->Aspect() - kMargin);
}

}  // namespace

Ref<RoomBase> RoomBase::Instance() {
  if (!_instance) _instance = World::FindComponent<RoomBase>();
  return _instance;
}

Ref<IGroundLine> RoomBase::groundLine() const { return MyGlobal::groundLine(); }

bool RoomBase::HaveGetted(int tarBaseId) {
  // This question changes state: erasing a waiting entry makes the first call answer false, and
  // the next call goes by the saved records.
  if (SpawnManager::reDataDic().entries.erase(tarBaseId)) return false;
  return std::ranges::any_of(SaveManager::GetAllSaveData(),
                             [&](const SaveDataDic& records) { return records.contains(tarBaseId); });
}

const RoomPropertyConfigModel& RoomBase::Properties() const {
  // The row is found by the node's name, so the root must be named exactly as its RoomNameType
  // value.
  const auto* row = ConfigManager::GetConfigModels<RoomPropertyConfigModel>().Find(
      [&](const RoomPropertyConfigModel& each) { return EnumName(each.roomType) == node().Name(); });
  if (!row) throw Error("the place {} has no row of properties", node().Name());
  return *row;
}

// Life

void RoomBase::InitAll() {
  // Before the base class runs, so that whatever it starts already finds this place through
  // Instance.
  _instance = this;
  Base::InitAll();
  if (!thePos) thePos = node().GetBelow<IFishBusStop>();
  EventManager::Register(EventID::SaveRoomData_Before, this, &RoomBase::SaveRoomData_Before);
  EventManager::Register(EventID::CloseLoading, this, &RoomBase::CloseLoading);
  EventManager::PreRegister(EventID::DoneLoading, this, &RoomBase::DoneLoading);
}

void RoomBase::Init_FirstRun() {
  Base::Init_FirstRun();
  const RoomPropertyConfigModel& row = Properties();
  camPosX = row.defCamPosX;
  camPosY = row.defCamPosY;
  // A place made for the first time has the newest layout, so HasOldLayout is false for it.
  curUpVersion = DontDestory::Instance().GetCurUpdateVersion(row.roomType);
}

void RoomBase::Init_DoneData() {
  // Not in InitAll, when the root still waits out of sight.
  MeasureMiniPlayRanges();
  Base::Init_DoneData();
  if (SaveManager::isSaveInitData) return;
  SetCamPos();
  if (!HasOldLayout()) return;
  EventManager::Send(EventID::UpdateRoomFixedSaveThing);
  SetLocalScale(Vec3(1));
}

void RoomBase::DoneLoading(const Args&) {
  if (HasOldLayout()) {
    Log::Error("旧房间地面物品重新过容器");
    UpdateRoomOnRoundItemFun();
  }
  constexpr float kSize = MoveCam::kDefaultSize;
  MoveCam::Instance().InitCamScaleInfo(kSize, kSize, kSize, false);
  CheckSmallFishBusFun();
}

void RoomBase::CloseLoading() {
  PutDownSentCharacter();
  ShowSmallFishBusFun();
  // Brought up to date only now: Init_DoneData and DoneLoading both compare the old version to
  // decide whether the layout needs updating.
  curUpVersion = DontDestory::Instance().GetCurUpdateVersion(MyGlobal::activeRoomType());
}

void RoomBase::OnCollect() {
  // Another place may have registered itself already, and its pointer must survive this one's
  // removal.
  Base::OnCollect();
  if (_instance.get() == this) _instance = nullptr;
  // The node lasts to the end of the frame, but the place takes no part in anything from here on.
  for (const EventID id : {EventID::DoneLoading, EventID::CloseLoading}) EventManager::UnRegister(id, this);
}

void RoomBase::MeasureMiniPlayRanges() {
  // Emptied first, so that measuring again does not add the areas twice.
  miniPlayRange.clear();
  for (const Ref<Node>& area : miniPlayRangePar) {
    std::vector<Vec2>& corners = miniPlayRange.emplace_back();
    for (const Node* corner : area->Children()) corners.emplace_back(corner->Position());
  }
}

// The camera

void RoomBase::SaveTo(RoomBaseSaveData& data) const {
  data.camPosX = camPosX;
  data.camPosY = camPosY;
  data.lScale = localScale();
  data.isFirst = isFirst;
  data.curUpVersion = curUpVersion;
  // Without a camera the record keeps the size it already had.
  if (const Ref<Camera> camera = SceneProperty::MainCam()) data.camSize = camera->size;
}

void RoomBase::LoadFrom(const RoomBaseSaveData& data) {
  isFirst = data.isFirst;
  curUpVersion = data.curUpVersion;
  const bool isFirstVisit = data.isUseDefCamPos;
  camPosX = isFirstVisit ? Properties().defCamPosX : data.camPosX;
  camPosY = isFirstVisit ? Properties().defCamPosY : data.camPosY;
  // Only the size from the row is fitted to the place's ends; a saved one is used as it is.
  MoveCam::ChangeCamSize(isFirstVisit ? SizeWithinPlace(Properties().roomInitScale) : data.camSize);
  // Cleared on the entity's own record, since the one passed in is const. From the next load on,
  // the saved position and size count.
  saveEntity().saveData<RoomBaseSaveData>().isUseDefCamPos = false;
}

void RoomBase::SaveRoomData_Before() {
  camPosX = SceneProperty::camPos().x;
  camPosY = SceneProperty::camPos().y;
}

void RoomBase::SetCamPos() {
  // The saved x may lie where the view would now pass the place's ends, so it is clamped and the
  // field keeps the clamped value.
  camPosX = MoveCam::GetClampXFun(camPosX);
  // Without a path the camera keeps its height, which must not be that of the place before.
  SceneProperty::MoveMainCam(WithY(SceneProperty::camPos(), Properties().defCamPosY));
  MoveCam::Instance().PlaceAtX(camPosX);
}

// Older layouts

bool RoomBase::HasOldLayout() const {
  const DontDestory& global = DontDestory::Instance();
  const RoomNameType place = MyGlobal::activeRoomType();
  return global.IsUpdateRoom(place) && curUpVersion < global.GetCurUpdateVersion(place);
}

void RoomBase::UpdateRoomOnRoundItemFun() {
  if (SaveManager::isSaveInitData) return;
  for (const Ref<Goods>& goods : node().GetAllBelow<Goods>()) {
    // Goods already in a vessel stay there, and characters and buses are not offered at all.
    if (goods && !goods->parentVessel && !goods->IsCharacter() && !goods.Is<ISmallFishBus>()) goods->HitVessel();
  }
}

// Arrivals

Ref<ISmallFishBus> RoomBase::FindArrivedBus() {
  const DontDestory& global = DontDestory::Instance();
  Ref<ISmallFishBus> overdue;
  for (const Ref<ISmallFishBus>& bus : SpawnManager::GetAllUsingEntity<ISmallFishBus>()) {
    if (SpawnManager::GetSavePathType(bus.As<Component>()->node()) != SavePathType::common) continue;
    // An exact match with the trip wins at once. A bus that merely has passengers for this place
    // is remembered, the last one found, and used only if no bus matches.
    if (bus->IsOnTrip(global.busFromRoomName, global.busComeRoomName, global.busPara)) return bus;
    if (bus->HasPassengersFor(MyGlobal::activeRoomType())) overdue = bus;
  }
  return overdue;
}

void RoomBase::CheckSmallFishBusFun() {
  DontDestory& global = DontDestory::Instance();
  // Cleared first, so that a place without a stop or a match does not keep an earlier bus.
  comeBus = nullptr;
  if (thePos) {
    thePos->InitFishBusFun();
    comeBus = FindArrivedBus();
  }
  if (comeBus) {
    thePos->MoveFishBusGoodsFun(*comeBus);
    LookAtBusStop();
  }
  // The trip is used up whether or not a bus was found, or the next place to load could match it
  // again.
  global.busFromRoomName = global.busComeRoomName = RoomNameType::None;
  global.busPara.clear();
}

void RoomBase::LookAtBusStop() {
  MoveCam::ChangeCamSize(MoveCam::kDefaultSize);
  Vec3 camera = SceneProperty::camPos();
  // A place without ends leaves the camera's x as it was; without a centre point the height is 0.
  if (MyGlobal::Ends()) camera.x = camPosX = MoveCam::GetClampXFun(thePos->StopNode().Position().x);
  const Ref<Node> centre = MyGlobal::Instance().centerPoint;
  camera.y = centre ? centre->Position().y : 0;
  SceneProperty::MoveMainCam(camera);
}

void RoomBase::ShowSmallFishBusFun() {
  if (thePos) thePos->ShowBusFun();
}

void RoomBase::BackCheckSmallFishBusFun() {
  if (thePos && comeBus) thePos->BackFishBusGoodsFun(*comeBus);
}

void RoomBase::PutDownSentCharacter() {
  // Taken and emptied in one step, so the character is put down once and not again at the next
  // closing.
  const std::string name = std::exchange(MyGlobal::Instance().toscenecname, {});
  if (name.empty()) return;
  // Runs over a copy of the list, so that moving a character may change the list without upsetting
  // the loop.
  for (const Ref<Goods>& character : std::vector(MyGlobal::Instance().allChara)) {
    if (!character || character->node().Name() != name) continue;
    const Vec2 spot{camPosX, MoveCam::Instance().GetYPosInLine()};
    character->OutVessel(true);
    character->SetPos({spot, 0});
    character->DropInGroundLine(spot);
  }
}

}  // namespace tt
