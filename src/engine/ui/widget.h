#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/ui/ui_rect.h"

namespace tt {

class Camera;
class Canvas;
class DrawList;

/// What the elements above one do to its picture.
struct Look {
  Color tint;
  /// A stretch of the world, which changes what is seen and not where touches land.
  Vec2 scale{1};
  Vec2 shift{0};

  Mat4 MatrixOf(const Node& node) const;
};

/// A component that takes part in its canvas's picture. Canvases draw their nodes in tree order.
class Widget : public Component {
 public:
  COMPONENT(Widget, Component)

  /// Its node's, added if there is none.
  UiRect& rect() const;
  /// The nearest canvas on this node or above it, and the camera of that; empty when there is none.
  Ref<Canvas> FindCanvas() const;
  Ref<Camera> FindCamera() const;
  /// A screen point in the node's own space.
  Vec2 ScreenToLocal(Vec2 point) const;

  /// Changes how this node and all below it are drawn.
  virtual void Restyle(Look& /*look*/) {}
  virtual void Paint(DrawList& /*list*/, const Look& /*look*/) {}
  /// False keeps a touch at that point from this node and all below it.
  virtual bool LetsTouchIn(Vec2 /*worldPoint*/) { return true; }
  virtual bool IsHit(Vec2 /*worldPoint*/) { return false; }

  void OnLoaded() override { rect(); }

 private:
  mutable Ref<UiRect> cachedRect;
};

/// A widget that is seen: an image or a label.
class Graphic : public Widget {
 public:
  COMPONENT(Graphic, Widget, color, material, raycastTarget, touchMargin)

  bool IsHit(Vec2 worldPoint) override;
  void Paint(DrawList& list, const Look& look) final;
  /// Adds the triangles, for the picture or for a mask.
  virtual void AddShape(DrawList& list, const Mat4& matrix, Color tint) = 0;
  /// The size at which nothing is stretched.
  virtual Vec2 NativeSize() = 0;
  void SetNativeSize() { rect().SetSize(NativeSize()); }

  /// A side that the template leaves at zero, and does not stretch, gets its native length.
  void OnLoaded() override;

  Color color;
  /// Empty for the usual shader.
  MaterialPtr material;
  /// Whether it catches touches, which it then does even when fully transparent.
  bool raycastTarget = true;
  /// How far outside the rectangle a touch still counts.
  float touchMargin = 0;
};

/// Shows what is below its node only inside the node's graphic, or its rectangle when it has none. Touches outside the
/// rectangle are kept out too. Masks nest, and turn with their nodes.
class Mask : public Widget {
 public:
  COMPONENT(Mask, Widget, showGraphic)

  bool LetsTouchIn(Vec2 worldPoint) override { return rect().ContainsWorldPoint(worldPoint); }
  void AddShape(DrawList& list, const Look& look);
  /// Its rectangle in the world, while the shape is that alone and upright.
  std::optional<Rect> Box(const Look& look);

  bool showGraphic = true;
};

/// Fades its node and all below it as one, and can make them all deaf to touches.
class CanvasGroup : public Widget {
 public:
  COMPONENT(CanvasGroup, Widget, alpha, interactable, catchesTouches)

  void Restyle(Look& look) override { look.tint.a *= alpha; }
  bool LetsTouchIn(Vec2) override { return catchesTouches; }

  float alpha = 1;
  /// False silences the buttons, which still keep touches from whatever is behind them.
  bool interactable = true;
  bool catchesTouches = true;
};

}  // namespace tt
