#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace tt {

/// Shows triangles made at run time.
class MeshRenderer : public Renderer {
 public:
  COMPONENT(MeshRenderer, Renderer, points, uvs, colors, triangles, texture, color)

  /// Becomes one rectangle that shows the whole texture.
  void SetQuad(const Rect& area);
  Rect Bounds() override;
  void Draw(DrawList& list) override;

  std::vector<Vec2> points;         ///< In the node's own space.
  std::vector<Vec2> uvs;            ///< One a point, or none.
  std::vector<Color> colors;        ///< One a point, or none.
  std::vector<uint16_t> triangles;  ///< Three points each.
  TexturePtr texture;
  Color color;

 private:
  std::vector<Vertex> vertices;
};

/// Shows a stroke through a list of points: a rope, a fishing line, a crayon's trail.
class LineRenderer : public Renderer {
 public:
  COMPONENT(LineRenderer, Renderer, points, worldSpace, loop, width, startColor, endColor, roundEnds, texture)

  Rect Bounds() override;
  void Draw(DrawList& list) override;

  std::vector<Vec2> points;
  bool worldSpace = false;  ///< Whether the points are in the world, rather than the node's own space.
  bool loop = false;
  float width = 0.05f;  ///< In world units.
  Color startColor;
  Color endColor;
  bool roundEnds = true;
  /// Stretched along the line, left to right. Without one, the line is plain, with smooth edges.
  TexturePtr texture;

 private:
  Vec2 WorldPoint(size_t index) const;
  void AddRib(Vec2 center, Vec2 across, float along, Rgba color);

  std::vector<Vertex> vertices;
};

}  // namespace tt
