#pragma once

#include <vector>

#include "game/touch/touch_item.h"

namespace tt {

class LineRenderer;
class SortingGroup;

/// A hose that hangs and swings between two points.
class RopeBridge : public Component {
 public:
  COMPONENT(RopeBridge, Component, StartPoint, EndPoint, lineRenderer, ropeSegLen, segmentLength, lineWidth)

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  /// The fixed end, which is a child; and the end that may be anywhere.
  Ref<Node> StartPoint, EndPoint;
  /// The node's own unless set.
  Ref<LineRenderer> lineRenderer;
  /// The distance between neighbouring points at rest.
  float ropeSegLen = 0.25f;
  /// The number of points.
  int segmentLength = 15;
  float lineWidth = 0.15f;

  struct RopeSegment {
    Vec2 posNow, posOld;
  };
  const std::vector<RopeSegment>& Segments() const { return ropeSegments; }

 protected:
  /// Where the free end is pinned, in the node's own space.
  virtual Vec2 EndInLocal() const;
  /// How hard the points fall, in units a second each second: the hose's is gentle.
  float gravity = 1;

 private:
  void ApplyConstraint(Vec2 start, Vec2 end);

  std::vector<RopeSegment> ropeSegments;
};

/// A nozzle that can be pulled out on its hose, and springs back when it is let go. The RopeBridge is above it.
class ShuiguanM : public TouchItem {
 public:
  COMPONENT(ShuiguanM, TouchItem, limitDis)

  void Start() override;
  void OnTouchDragMoving() override;
  virtual void MyOnMouseDown();
  virtual void DragMove() {}
  virtual void myOnMouseUp();

  /// How far it can be pulled.
  float limitDis = 3;

 private:
  Ref<LineRenderer> lineRenderer;
  Ref<RopeBridge> ropeBridge;
  Ref<SortingGroup> sortingGroup;
  Ref<Node> defPar;
  Vec3 oldpos{0};
  int defOrder = 0;
};

}  // namespace tt
