#include "game/places/hub/scenery.h"

#include "game/core/util/my_extension.h"
#include "game/touch/scene_property.h"
#include "game/travel/room_buttons.h"

namespace tt {

DEFINE_TYPE(HubSite);
DEFINE_TYPE(Parallax);

void HubSite::Start() {
  constexpr float kAboveFoot = 2;
  for (const Ref<Se_RoomBtn>& button : node().GetAllBelow<Se_RoomBtn>()) {
    button->startPos = {node().Position().x, node().Position().y + kAboveFoot, SceneProperty::camPos().z};
  }
}

void Parallax::LateUpdate() { SetLocalPosX(node(), SceneProperty::camPos().x * follow); }

}  // namespace tt
