#include "game/places/hub/scenery.h"

#include "game/core/util/my_extension.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(HubSite);
DEFINE_TYPE(Parallax);

std::optional<Vec3> HubSite::FlightTarget() const {
  constexpr float kAboveFoot = 2;
  const Vec3 foot = node().Position();
  return Vec3(foot.x, foot.y + kAboveFoot, SceneProperty::camPos().z);
}

void Parallax::LateUpdate() { SetLocalPosX(node(), SceneProperty::camPos().x * follow); }

}  // namespace tt
