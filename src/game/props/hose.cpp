/*
 * Simulates a hose as a chain of points and lets a nozzle be pulled out on it. Each fixed step
 * moves the points by their last displacement plus gravity, then repeatedly corrects their
 * spacing, and LateUpdate hands the result to the line. The nozzle shows that line only while it
 * is held, and measures its reach from the rope's fixed end.
 */
#include "game/props/hose.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(RopeBridge);
DEFINE_TYPE(ShuiguanM);

namespace {

constexpr int kConstraintPasses = 50;
constexpr int kPulledOutOrder = 10;
/// How much a taut hose gives.
constexpr float kStretch = 0.1f;

}  // namespace

void RopeBridge::Start() {
  if (!lineRenderer) lineRenderer = node().Require<LineRenderer>();
  // The points are kept in the node's own space, so the line must read them that way.
  lineRenderer->worldSpace = false;
  for (int i = 0; i < segmentLength; ++i) {
    const Vec2 point = Vec2(StartPoint->LocalPosition()) - Vec2(0, ropeSegLen * static_cast<float>(i));
    // Equal old and new positions mean the hose starts without speed, hanging straight down.
    ropeSegments.push_back({point, point});
  }
}

void RopeBridge::FixedUpdate() {
  if (ropeSegments.empty()) return;
  for (size_t i = 1; i < ropeSegments.size(); ++i) {
    RopeSegment& point = ropeSegments[i];
    const Vec2 velocity = point.posNow - point.posOld;
    point.posOld = point.posNow;
    point.posNow += velocity - Vec2(0, gravity * Time::Delta());
  }
  const Vec2 start = StartPoint->LocalPosition(), end = EndInLocal();
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint(start, end);
}

Vec2 RopeBridge::EndInLocal() const { return node().ToLocal(EndPoint->Position()); }

void RopeBridge::ApplyConstraint(Vec2 start, Vec2 end) {
  ropeSegments.front().posNow = start;
  ropeSegments.back().posNow = end;
  for (size_t i = 1; i < ropeSegments.size(); ++i) {
    Vec2 &first = ropeSegments[i - 1].posNow, &second = ropeSegments[i].posNow;
    // Neighbours 0.35 apart with a rest length of 0.25 give a slack of 0.1, so each moves 0.05
    // towards the other. In the first pair the second point takes it all, as the first is pinned.
    const Vec2 slack = Normalized(first - second) * (glm::distance(first, second) - ropeSegLen);
    const float share = i == 1 ? 1 : 0.5f;
    first -= slack * (1 - share);
    second += slack * share;
  }
}

void RopeBridge::LateUpdate() {
  lineRenderer->width = lineWidth;
  lineRenderer->points.clear();
  for (const RopeSegment& point : ropeSegments) lineRenderer->points.push_back(point.posNow);
}

void ShuiguanM::Start() {
  Base::Start();
  lineRenderer = node().GetAbove<LineRenderer>();
  ropeBridge = node().GetAbove<RopeBridge>();
  sortingGroup = node().GetOrAdd<SortingGroup>();
  defOrder = sortingGroup->sortingOrder;
  defPar = node().Parent();
  oldpos = localPos();
  onTouchDown.Add(this, &ShuiguanM::MyOnMouseDown);
  onTouchDrag.Add(this, &ShuiguanM::DragMove);
  onTouchUp.Add(this, &ShuiguanM::myOnMouseUp);
  canMove = true;
}

void ShuiguanM::MyOnMouseDown() {
  lineRenderer->SetEnabled(true);
  node().SetParent(MyGlobal::activeRoom_Tf());
  sortingGroup->sortingOrder = defOrder + kPulledOutOrder;
}

void ShuiguanM::OnTouchDragMoving() {
  Base::OnTouchDragMoving();
  const Vec2 anchor = ropeBridge->StartPoint->Position(), pull = Vec2(pos()) - anchor;
  // With limitDis 3, a nozzle dragged 5 away is put back at 3.1 along the same direction.
  if (glm::length(pull) >= limitDis) SetPos({anchor + Normalized(pull) * (limitDis + kStretch), pos().z});
}

void ShuiguanM::myOnMouseUp() {
  lineRenderer->SetEnabled(false);
  node().SetParent(defPar);
  // The resting place is local to the old parent, so the parent has to be restored first.
  SetLocalPos(oldpos);
  sortingGroup->sortingOrder = defOrder;
}

}  // namespace tt
