/*
 * Fits the box to the rectangle round the vessel's points when the component is loaded, so later
 * changes to the points or margins do not reach it.
 */
#include "game/vessels/surface_collider.h"

#include "game/vessels/landing_point.h"

namespace tt {

DEFINE_TYPE(SurfaceCollider);

void SurfaceCollider::OnLoaded() {
  const std::vector<Vec2> points = Surface::Of(node().Require<MyTitle>()).points;
  if (points.empty()) throw Error("a surface needs points");
  Rect area{points.front(), points.front()};
  for (const Vec2& point : points) area = area.Including(point);
  // Points from x -1 to 1 at y 0 give, with the default margins, a box 2.4 wide and 1.1 high,
  // centred at y -0.05.
  area = {area.min - Vec2(beside, below), area.max + Vec2(beside, above)};
  offset = area.Center();
  size = area.Size();
}

}  // namespace tt
