/*
 * Sets up a place to play in from bare nodes instead of a loaded room, and moves fingers over it.
 * The constructor makes the camera and MyGlobal first, then builds the place and announces it by
 * events, as the rest of the game learns of a place from those. The finger methods need that
 * camera, since they go through Camera::Main.
 */
#include "support/play_stage.h"

#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"

namespace tt {

PlayStage::PlayStage() {
  // What place is being played outlives the world: a test that went to the hub would leave the next one there.
  ActivePlace::Get() = {};
  Node::Create("Main Camera").Add<Camera>();
  MyGlobal::Instance();
  StepFrames(1);

  place = Node::Create("Place");
  Node::Create("Left", place).SetPosition({-20, -5, 0});
  Node::Create("Right", place).SetPosition({20, -5, 0});
  Node::Create("GroundLine", place).Add<EdgeCollider>().points = {{-20, kGroundY}, {20, kGroundY}};
  // The place is sent only once its edges and ground line hang under it, and it is made the active
  // room before its data is reported as applied.
  EventManager::Send(EventID::SetActiveRoom, GoData{place, {}});
  EventManager::Send(EventID::ApplyRoomData_Done);
}

Node& PlayStage::AddBox(std::string name, Vec2 position, Vec2 size, Vec2 offset) {
  Node& node = Node::Create(std::move(name), place);
  node.SetPosition({position, 0});
  auto& box = node.Add<BoxCollider>();
  box.size = size;
  box.offset = offset;
  return node;
}

Goods& PlayStage::SpawnTeddy(Vec2 position) {
  // Goes through the spawner by id, where AddGoods puts its goods together by hand.
  Goods& teddy = *SpawnManager::CreateObject(kTeddyId, place, Vec3(position, 0)).Get<Goods>();
  StepFrames(1);
  return teddy;
}

void PlayStage::Press(Vec2 worldPoint, int finger) {
  // The point is converted at the time of the call. If the camera moves later, the finger stays
  // where it is on the screen and so points at another spot of the world.
  Touches::Press(finger, Camera::Main()->WorldToScreen(worldPoint));
  StepFrames(1);
}

void PlayStage::MoveTo(Vec2 worldPoint, int finger) {
  Touches::Move(finger, Camera::Main()->WorldToScreen(worldPoint));
  StepFrames(1);
}

void PlayStage::Release(int finger) {
  Touches::Release(finger);
  StepFrames(1);
}

}  // namespace tt
