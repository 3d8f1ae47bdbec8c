#include "game/places/seabed_palace/palace_floors.h"

#include "engine/render/camera.h"
#include "game/goods/goods.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(PalaceGroundLine);

bool PalaceGroundLine::IsOverUpperFloor(Vec2 dropPos) const {
  if (dropPos.y < upperFront) return false;
  // Somebody who arrives falls in from above the view, onto the floor that is in sight.
  const Rect view = SceneProperty::MainCam()->View();
  return dropPos.y <= view.max.y || view.Center().y >= upperFront;
}

void PalaceGroundLine::DropDown(Goods& dropGoods, Vec2 dropPos) {
  if (!IsOverUpperFloor(dropPos)) return Base::DropDown(dropGoods, dropPos);

  LandOnFloor(dropGoods, Clamp(dropPos.x, upperLeft, upperRight), std::min(dropPos.y, upperGround));
}

}  // namespace tt
