/*
 * Unloads a bus that comes to a place without a stop. ArriveAbout finds the bus by the trip kept
 * in DontDestory, scatters its riders about a node, points the camera and then clears the trip.
 * The clearing comes last because ArrivedBus needs those fields to know the bus.
 */
#include "game/travel/bus_drop.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/fish_bus.h"
#include "game/vessels/vessel.h"

namespace tt::BusDrop {

namespace {

constexpr int kSpreadX = 5;
constexpr float kSpreadY = 0.5f;

}  // namespace

Ref<Qob_SmallFishBus> ArrivedBus() {
  const DontDestory& global = DontDestory::Instance();
  if (global.busFromRoomName == RoomNameType::None || global.busComeRoomName == RoomNameType::None) return nullptr;
  for (const Ref<Qob_SmallFishBus>& bus : SpawnManager::GetAllUsingEntity<Qob_SmallFishBus>()) {
    if (bus->IsOnTrip(global.busFromRoomName, global.busComeRoomName, global.busPara)) return bus;
  }
  return nullptr;
}

Vec3 GetRandomPosFun() {
  // The whole-number range leaves out its upper end, so Range(-5, 6) yields -5 to 5.
  return {static_cast<float>(Random::Range(-kSpreadX, kSpreadX + 1)), Random::Range(-kSpreadY, kSpreadY), 0};
}

// Each is placed about the group before it leaves the bus, so that it falls from there and not from its seat.
void MoveFishBusGoodsFun(Qob_SmallFishBus& bus, Node& group, const std::function<void(Goods&)>& placed) {
  for (const Ref<Vessel>& vessel : bus.Vessels()) {
    if (!vessel) continue;
    // A copy: the list changes as they leave.
    for (const Ref<Goods>& goods : vessel->GoodsInside()) {
      if (!goods) continue;
      const Vec3 scale = goods->node().LocalScale();
      goods->node().SetParent(&group, Keep::World);
      // Keeping the world pose under a new parent can rewrite the local scale, so the saved one is
      // put back.
      goods->node().SetLocalScale(scale);
      goods->node().SetLocalPosition(GetRandomPosFun());
      if (placed) placed(*goods);
      goods->OutVessel(true);
      goods->HitVessel();
    }
    // Empty entries were skipped above; left in the list, they would make HasPassengersFor count
    // the bus as taken.
    vessel->childGoodss.clear();
  }
}

void EndTrip() {
  DontDestory& global = DontDestory::Instance();
  global.busFromRoomName = global.busComeRoomName = RoomNameType::None;
  global.busPara.clear();
}

namespace {

void LookAtRiders(Vec2 view, float viewSize) {
  MoveCam::ChangeCamSize(viewSize);
  MoveCam& cam = MoveCam::Instance();
  cam.UpdateScaleNumFun(viewSize);
  const float x = MoveCam::GetClampXFun(view.x);
  // With upMax 3 and downMax -2, a view.y of 5 becomes 3; without a centerPoint it stays 5.
  const float y = MyGlobal::Instance().centerPoint ? std::max(std::min(view.y, cam.upMax()), cam.downMax()) : view.y;
  SceneProperty::MoveMainCam({x, y, SceneProperty::camPos().z});
}

}  // namespace

void ArriveAbout(Node* group, Vec2 view, float viewSize) {
  if (const Ref<Qob_SmallFishBus> bus = ArrivedBus(); bus && group) {
    MoveFishBusGoodsFun(*bus, *group);
    LookAtRiders(view, viewSize);
  }
  // Runs without a bus or a group too, so that an old trip is not matched on a later arrival.
  EndTrip();
}

}  // namespace tt::BusDrop
