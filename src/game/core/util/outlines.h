#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace tt {

/// A line round the node's polygon collider.
class DrawPolyCollider2d : public Component {
 public:
  COMPONENT(DrawPolyCollider2d, Component, width, lineRender)
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  float width = 0.05f;
  Ref<LineRenderer> lineRender;
};

/// A smooth line, such as a hose or a lead, that follows some markers as they move.
class BezierCurvePointRenderer : public Component {
 public:
  COMPONENT(BezierCurvePointRenderer, Component, positions, vertexCount, lineRenderer)
  void Update() override;

  std::vector<Ref<Node>> positions;
  int vertexCount = 12;
  Ref<LineRenderer> lineRenderer;

 private:
  Vec2 PointAt(float t);

  std::vector<Vec2> scratch;
};

/// A straight line to lay things out along. For the developers' places.
class DrawGuides : public Component {
 public:
  COMPONENT(DrawGuides, Component, length, color, isHorizontal)
  void OnCreate() override;

  float length = 100;
  Color color{0, 1, 1, 1};
  bool isHorizontal = false;
};

}  // namespace tt
