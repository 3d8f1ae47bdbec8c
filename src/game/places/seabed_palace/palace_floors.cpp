#include "game/places/seabed_palace/palace_floors.h"

#include "engine/render/camera.h"
#include "game/goods/goods.h"
#include "game/touch/scene_property.h"
#include "game/vessels/hit_sth.h"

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

  const float x = Clamp(dropPos.x, upperLeft, upperRight);
  const float y = std::min(dropPos.y, upperGround);
  dropGoods.node().SetParent(GroundPar());
  dropGoods.SetThisSortingOrder(0);
  dropGoods.TurnUpright();
  // As on the hall's floor, the lower thing stands in front.
  const Vec2 landing = HitSth::SortingGoods(nullptr, GroundPar().ToLocal({x, y, y}), dropGoods);
  dropGoods.SetLocalPos({Vec2(dropGoods.localPos()), landing.y});
  HitSth::DropAnim_Nomal(dropGoods, {landing, landing.y}, nullptr);
}

}  // namespace tt
