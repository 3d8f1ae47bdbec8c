#pragma once

#include "engine/scene/node.h"

namespace tt {

/// The rectangle of a panel element, in its canvas's units (pixels of the 1920 by 1080 design), with y up.
/// It hangs from anchors in its parent's rectangle, and follows them when that changes size. The node's own position is
/// where the pivot is, so moving the node moves the element; a template's `pos` is measured from the anchors.
class UiRect : public Component {
 public:
  COMPONENT(UiRect, Component, anchorMin_, anchorMax_, pivot_, size_)

  /// Around the pivot, in the node's own space.
  const Rect& Area();
  Rect WorldArea() { return Area().Transformed(node().WorldMatrix()); }
  bool ContainsWorldPoint(Vec2 point) { return Area().Contains(ToLocal(point)); }
  Vec2 ToLocal(Vec2 worldPoint) const { return node().ToLocal({worldPoint, node().Position().z}); }

  Vec2 Size() { return Area().Size(); }
  void SetSize(Vec2 size) { SetSizeOffset(size_ + size - Size()); }
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  /// What is added to the span between the anchors. With the anchors together it is simply the size.
  Vec2 SizeOffset() const { return size_; }
  void SetSizeOffset(Vec2 offset);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  // Fractions of a rectangle, (0, 0) being its bottom left. Setting them keeps the anchored position.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  /// Covers the parent exactly.
  void Stretch();

  /// Changes whenever something does that a layout may have to answer.
  static uint64_t LayoutVersion();
  static void TouchLayout();

  void OnLoaded() override { Area(); }
  void OnEnable() override;
  void OnDisable() override { TouchLayout(); }

 private:
  /// Whether the node keeps its distance from the anchors or stays where it is.
  enum class Follow { Anchors, Node };

  void Refresh(Follow follow);

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 size_{0};

  Rect area;
  Vec2 anchorPoint{0};  ///< In the parent's space.
  Ref<Node> measuredIn;
  bool measured = false;
};

}  // namespace tt
