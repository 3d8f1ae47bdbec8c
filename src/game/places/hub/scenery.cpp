#include "game/places/hub/scenery.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "game/core/util/my_extension.h"
#include "game/touch/scene_property.h"
#include "game/travel/room_buttons.h"

namespace tt {

void HubSite::OnLoaded() {
  const std::string entrance = "room/" + node().Name() + "/HubEntrance.prefab";
  if (!Assets::Exists(entrance)) return;
  node().Child(0).SetActive(false);
  Instantiate(entrance, node());
}

void HubSite::Start() {
  constexpr float kAboveFoot = 2;
  for (const Ref<Se_RoomBtn>& button : node().GetAllBelow<Se_RoomBtn>()) {
    button->startPos = {node().Position().x, node().Position().y + kAboveFoot, SceneProperty::camPos().z};
  }
}

void Parallax::LateUpdate() { SetLocalPosX(node(), SceneProperty::camPos().x * follow); }

void Cruiser::Update() {
  constexpr float kTurnsASecond = 1.5f;
  const float x = node().LocalPosition().x;
  if (speed > 0 ? x > east : x < west) speed = -speed;
  SetLocalPosX(node(), x + speed * Time::Delta());
  if (!turnsRound) return;

  const float size = node().LocalScale().y, step = 2 * size * kTurnsASecond * Time::Delta();
  SetLocalScaleX(node(), Clamp(node().LocalScale().x + std::copysign(step, speed), -size, size));
}

}  // namespace tt
