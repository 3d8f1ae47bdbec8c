#include "engine/render/mesh_renderer.h"

#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(MeshRenderer);
DEFINE_TYPE(LineRenderer);

namespace {

/// How far a sharp corner of a line may stick out, in half widths.
constexpr float kMiterLimit = 2;

Rect BoundsOf(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (const Vec2& point : points) bounds = bounds.Including(point);
  return bounds;
}

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

void MeshRenderer::SetQuad(const Rect& area) {
  points = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  colors.clear();
  triangles = {0, 1, 2, 0, 2, 3};
}

Rect MeshRenderer::Bounds() { return BoundsOf(points).Transformed(node().WorldMatrix()); }

void MeshRenderer::Draw(DrawList& list) {
  if (triangles.empty()) return;
  if (std::ranges::max(triangles) >= points.size()) throw Error("a triangle names a point that the mesh lacks");
  vertices.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    vertices.push_back({Transform(node().WorldMatrix(), points[i]), i < uvs.size() ? uvs[i] : Vec2(0),
                        Premultiplied(i < colors.size() ? colors[i] * color : color)});
  }
  list.Add(texture.get(), vertices, std::span(triangles).first(triangles.size() / 3 * 3));
}

Rect LineRenderer::Bounds() {
  const Rect path = worldSpace ? BoundsOf(points) : BoundsOf(points).Transformed(node().WorldMatrix());
  return {path.min - width * kMiterLimit / 2, path.max + width * kMiterLimit / 2};
}

/// Past the last point, a loop goes round again and an open line stays there.
Vec2 LineRenderer::WorldPoint(size_t index) const {
  const Vec2 point = points[loop ? index % points.size() : std::min(index, points.size() - 1)];
  return worldSpace ? point : Transform(node().WorldMatrix(), point);
}

/// A line is a ladder of ribs, with a quad between each and the next.
void LineRenderer::AddRib(Vec2 center, Vec2 across, float along, Rgba color) {
  if (vertices.size() >= 4) {
    const Vertex left = vertices.back(), right = vertices[vertices.size() - 2];
    vertices.insert(vertices.end(), {left, right});
  }
  const Vertex left{center + across, {along, 0}, color}, right{center - across, {along, 1}, color};
  vertices.insert(vertices.end(), {vertices.empty() ? left : right, vertices.empty() ? right : left});
}

void LineRenderer::Draw(DrawList& list) {
  if (points.empty()) return;
  const size_t last = loop ? points.size() : points.size() - 1;
  // A plain line's edge fades out over a pixel, which must not make it look thinner.
  const float radius = width / 2 + (texture ? 0 : 1 / list.PixelsPerUnit());
  // A plain line shows the middle column of a disc, and its ends the disc's two halves.
  const bool capped = roundEnds && !loop && !texture;

  vertices.clear();
  Vec2 before = loop ? Normalized(WorldPoint(0) - WorldPoint(last - 1)) : Vec2(0);
  for (size_t i = 0; i <= last; ++i) {
    const Vec2 point = WorldPoint(i);
    Vec2 after = Normalized(WorldPoint(i + 1) - point);
    if (after == Vec2(0)) after = before == Vec2(0) ? Vec2(1, 0) : before;
    Vec2 tangent = Normalized(before + after);
    if (tangent == Vec2(0)) tangent = after;
    const Vec2 across = LeftOf(tangent) * (radius / std::max(glm::dot(tangent, after), 1 / kMiterLimit));
    const float along = last == 0 ? 0 : static_cast<float>(i) / static_cast<float>(last);
    const Rgba color = Premultiplied(Lerp(startColor, endColor, along));

    if (capped && i == 0) AddRib(point - tangent * radius, across, 0, color);
    AddRib(point, across, texture ? along : 0.5f, color);
    if (capped && i == last) AddRib(point + tangent * radius, across, 1, color);
    before = after;
  }
  list.AddQuads(texture ? texture.get() : &Texture::Disc(2 * radius * list.PixelsPerUnit()), vertices);
}

}  // namespace tt
