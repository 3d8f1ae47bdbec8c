#include "game/touch/ground_line.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(MyGroundLine);

std::optional<float> LineHeightBelow(Vec2 worldPos, std::string_view nodeName) {
  for (const RayHit& hit : Physics::RaycastAll(worldPos, Physics::kDown)) {
    if (hit.node().Name() == nodeName) return hit.point.y;
  }
  return {};
}

void IGroundLine::DropDown(Goods& dropGoods) { DropDown(dropGoods, dropGoods.pos()); }

float MyGroundLine::PointFromGround(Vec2 worldPos) {
  return LineHeightBelow(worldPos, kGroundLineName).value_or(worldPos.y);
}

void MyGroundLine::DropDown(Goods& dropGoods, Vec2 dropPos) {
  const std::optional<PlaceEnds> ends = MyGlobal::Ends();
  if (!ends) return;

  float x = ends->Fit(dropPos.x, 0);
  if (const Ref<Collider> line = node().Get<Collider>()) {
    // A ray aimed at the very end of the line can miss it by rounding.
    constexpr float kInset = 1e-3f;
    x = Clamp(x, line->Bounds().min.x + kInset, line->Bounds().max.x - kInset);
  }
  LandOnFloor(dropGoods, x, std::max(PointFromGround({x, dropPos.y}), ends->lowestGround));
}

void MyGroundLine::LandOnFloor(Goods& dropGoods, float x, float y) {
  dropGoods.node().SetParent(GroundPar());
  dropGoods.SetThisSortingOrder(0);
  dropGoods.TurnUpright();

  // On the floor a thing is as deep as it is high, so the lower one stands in front.
  const Vec2 landing = HitSth::SortingGoods(nullptr, GroundPar().ToLocal({x, y, y}), dropGoods);
  dropGoods.SetLocalPos({Vec2(dropGoods.localPos()), landing.y});
  HitSth::DropAnim_Nomal(dropGoods, {landing, landing.y}, nullptr);
}

}  // namespace tt
