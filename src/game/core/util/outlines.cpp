/*
 * Feeds line renderers with points: a collider's outline, a curve through markers' influence, or a
 * straight guide. The outline is read on enabling and the guide on creation, while the curve is
 * rebuilt on each update.
 */
#include "game/core/util/outlines.h"

#include "engine/physics/collider.h"

namespace tt {

DEFINE_TYPE(DrawPolyCollider2d);
DEFINE_TYPE(BezierCurvePointRenderer);
DEFINE_TYPE(DrawGuides);

void DrawPolyCollider2d::OnCreate() {
  if (!lineRender) lineRender = node().Add<LineRenderer>();
}

void DrawPolyCollider2d::OnEnable() {
  lineRender->worldSpace = false;
  lineRender->width = width;
  lineRender->loop = true;
  lineRender->points = node().Require<PolygonCollider>().points;
}

void DrawPolyCollider2d::OnDestroy() {
  if (lineRender) lineRender->DestroyComponent();
}

void BezierCurvePointRenderer::Update() {
  if (positions.empty()) return;
  // At least one piece, so the division below is never by zero.
  const int pieces = std::max(vertexCount, 1);
  lineRenderer->worldSpace = true;
  lineRenderer->points.clear();
  for (int i = 0; i < pieces; ++i) lineRenderer->points.push_back(PointAt(static_cast<float>(i) / pieces));
  // The loop stops short of t = 1, so the end is added exactly: 12 pieces make 13 points.
  lineRenderer->points.emplace_back(positions.back()->Position());
}

Vec2 BezierCurvePointRenderer::PointAt(float t) {
  scratch.clear();
  for (const Ref<Node>& marker : positions) scratch.emplace_back(marker->Position());
  // Blends neighbours until one point is left: heights 0, 4, 0 at t = 0.5 become 2, 2 and then 2.
  // It needs at least one marker, or size() - 1 would wrap round; Update checks that.
  for (size_t left = scratch.size() - 1; left > 0; --left) {
    for (size_t i = 0; i < left; ++i) scratch[i] = Lerp(scratch[i], scratch[i + 1], t);
  }
  return scratch.front();
}

void DrawGuides::OnCreate() {
  const Vec2 half = (isHorizontal ? Vec2(1, 0) : Vec2(0, 1)) * (length / 2);
  LineRenderer& line = node().Add<LineRenderer>();
  line.points = {-half, half};
  line.startColor = line.endColor = color;
}

}  // namespace tt
