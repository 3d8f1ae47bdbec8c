#include "game/places/sea_horse/sea_horse_room.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/travel/bus_stop.h"
#include "game/travel/fish_bus.h"

namespace tt {

DEFINE_TYPE(SeaHorse_RoomBase);
DEFINE_TYPE(SeaHorse_FllowRoomScale);
DEFINE_TYPE(SeaHorse_ClickMoveCamera);
DEFINE_TYPE(SH_ThrowTrash);

// The stops

void SeaHorse_RoomBase::Init_DoneData() {
  Base::Init_DoneData();
  if (const Ref<Node> left = node().Find("SmallFishBusPosLeft")) thePos = left->Get<SmallFishBusPos>();
  if (const Ref<Node> right = node().Find("SmallFishBusPosRight")) thePos2 = right->Get<SmallFishBusPos>();
}

Ref<SmallFishBusPos> SeaHorse_RoomBase::StopFor(const Ref<SmallFishBusPos>& left, const Ref<SmallFishBusPos>& right,
                                                RoomNameType from, std::string_view para) {
  const auto runsBack = [from](const Ref<SmallFishBusPos>& stop) {
    return stop && stop->theBus && stop->theBus->goRoomType == from;
  };
  // Both stops' buses run to the hub, whose sign offers each stop by the text that its bus gives the sign; a bus
  // sent on that turn of the sign carries the text.
  for (const Ref<SmallFishBusPos>& stop : {left, right}) {
    if (runsBack(stop) && stop->theBus->homePara == para) return stop;
  }
  for (const Ref<SmallFishBusPos>& stop : {left, right}) {
    if (runsBack(stop)) return stop;
  }
  return {};
}

bool SeaHorse_RoomBase::HasStops() const { return bool(thePos); }

float SeaHorse_RoomBase::ArrivalViewSize() const { return MoveCam::kDefaultSize; }

// By where the bus itself comes from, which is known also for a bus that was on its way when the game closed.
Ref<IFishBusStop> SeaHorse_RoomBase::StopTaking(ISmallFishBus& arrived) const {
  auto* bus = dynamic_cast<Qob_SmallFishBus*>(&arrived);
  if (!bus) return {};
  const Ref<SmallFishBusPos> stop = StopFor(thePos.As<SmallFishBusPos>(), thePos2, bus->fromRoomType, bus->para);
  if (!stop) Log::Info("海马谷没有车站接这辆小鱼车：{}", bus->node().Name());
  return stop;
}

// The second camera

void SeaHorse_FllowRoomScale::OnEnable() {
  EventManager::Register(EventID::ScaleSlider, this, &SeaHorse_FllowRoomScale::ScaleReset);
}

void SeaHorse_FllowRoomScale::OnDisable() {
  EventManager::UnRegister(EventID::ScaleSlider, this, &SeaHorse_FllowRoomScale::ScaleReset);
}

void SeaHorse_FllowRoomScale::ScaleReset() {
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  if (curCamera && room) curCamera->size = defaultCameraSize * room->LocalScale().y;
}

// The raise button

void SeaHorse_ClickMoveCamera::InitAll() {
  Base::InitAll();
  if (curMoveObj) initY = curMoveObj->LocalPosition().y;
  targetY = initY + kRise;
  onTouchClick.Add(this, &SeaHorse_ClickMoveCamera::OnClick);
}

void SeaHorse_ClickMoveCamera::OnClick() {
  if (!canClick || !curMoveObj) return;
  canClick = false;
  move.Kill();
  move = Tweens::LocalMoveY(*curMoveObj, atInitPos ? targetY : initY, kMoveSeconds).OnComplete(this, [this] {
    canClick = true;
  });
  atInitPos = !atInitPos;
}

// Thrown away on arrival

void SH_ThrowTrash::Start() { EventManager::Register(EventID::DoneLoading, this, &SH_ThrowTrash::OnDoneLoading); }

void SH_ThrowTrash::OnDestroy() { EventManager::UnRegister(EventID::DoneLoading, this, &SH_ThrowTrash::OnDoneLoading); }

void SH_ThrowTrash::OnDoneLoading() {
  if (const Ref<Goods> goods = node().Get<Goods>()) goods->InTrash();
}

}  // namespace tt
