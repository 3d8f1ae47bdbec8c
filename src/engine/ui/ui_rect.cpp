/*
 * Measures rectangles when first asked and keeps the result, then passes changes of area down to
 * the children. The node's position is the only record of where the element stands; `anchorPoint`
 * is subtracted to get the anchored position.
 */
#include "engine/ui/ui_rect.h"

namespace tt {

DEFINE_TYPE(UiRect);

namespace {

uint64_t layoutVersion = 0;

}  // namespace

uint64_t UiRect::LayoutVersion() { return layoutVersion; }
void UiRect::TouchLayout() { ++layoutVersion; }

const Rect& UiRect::Area() {
  if (!measured) {
    // `anchorPoint` is still zero, so this shifts the node by the whole distance to its anchors.
    Refresh(Follow::Anchors);
  } else if (measuredIn != node().Parent()) {
    Refresh(Follow::Node);  // whoever gave it a new parent has already said where it stands
  }
  return area;
}

void UiRect::OnEnable() {
  Area();
  Refresh(Follow::Anchors);  // its parent may have changed size while it lay in a pool
  TouchLayout();
}

void UiRect::SetSizeOffset(Vec2 offset) {
  // Measures first, so that Refresh compares with a true anchor point.
  Area();
  size_ = offset;
  Refresh(Follow::Anchors);
}

Vec2 UiRect::AnchoredPosition() {
  Area();
  return Vec2(node().LocalPosition()) - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  Area();
  node().SetLocalPosition({anchorPoint + position, node().LocalPosition().z});
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  Area();
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh(Follow::Anchors);
}

void UiRect::SetPivot(Vec2 pivot) {
  Area();
  pivot_ = pivot;
  Refresh(Follow::Anchors);
}

void UiRect::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  SetSizeOffset(Vec2(0));
  SetAnchoredPosition(Vec2(0));
}

void UiRect::Refresh(Follow follow) {
  const Ref<Node> parent = node().Parent();
  const Ref<UiRect> parentRect = parent ? parent->Get<UiRect>() : nullptr;
  const Rect outer = parentRect ? parentRect->Area() : Rect{};
  // Set before the children are refreshed, since each asks this rectangle for its area.
  measured = true;
  measuredIn = parent;

  const Vec2 span = outer.Size() * (anchorMax_ - anchorMin_);
  const Vec2 point = outer.min + outer.Size() * anchorMin_ + span * pivot_;
  if (follow == Follow::Anchors && point != anchorPoint) {
    // If the parent widens from 200 to 300 around its centre, an anchor on its right edge goes
    // from 100 to 150 and the node moves by 50.
    node().SetLocalPosition(node().LocalPosition() + Vec3(point - anchorPoint, 0));
  }
  anchorPoint = point;

  const Vec2 size = span + size_;
  const Rect resized{-size * pivot_, size * (1.f - pivot_)};
  // An unchanged area ends the walk down the tree.
  if (resized == area) return;
  area = resized;
  TouchLayout();
  for (const Node* child : node().Children()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    // Children not yet measured here are left to their own Area call.
    if (rect && rect->measuredIn == Ref(node())) rect->Refresh(Follow::Anchors);
  }
}

}  // namespace tt
