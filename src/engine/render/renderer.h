#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tt {

class DrawList;

/// Back to front: the place, the drawers with whatever a finger carries, and the panels. Only the place is lit.
ENUM(SortingLayer, Default, renBan, ui);

/// What sprite masks do to a renderer.
ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// Something with a turn in the draw order. Turns go by sorting layer, then order, then from the greatest world z to
/// the smallest, and among equals as the tree lists them.
class Sortable : public Component {
 public:
  COMPONENT(Sortable, Component, sortingLayer, sortingOrder)

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

/// Draws its node and everything below it in one turn, sorted among themselves. Groups nest.
class SortingGroup : public Sortable {
 public:
  COMPONENT(SortingGroup, Sortable)
};

/// Anything that is seen.
class Renderer : public Sortable {
 public:
  COMPONENT(Renderer, Sortable, material, maskInteraction, lit)

  /// In the world. A renderer outside a camera's view is not drawn, so err on the large side.
  virtual Rect Bounds() = 0;
  /// Adds the triangles. Must not change the tree.
  virtual void Draw(DrawList& list) = 0;
  /// A box of its own plane that it draws wholly opaque as it is now, for what lies behind there to be left undrawn;
  /// none by default. Asked of each renderer in view, each frame.
  virtual Rect OpaqueArea() { return {}; }

  /// Empty for the sprite shader.
  MaterialPtr material;
  /// Values for this renderer alone; they come before those of any material that it draws with.
  MaterialProperties overrides;
  MaskInteraction maskInteraction = MaskInteraction::None;
  /// False for what glows, and so stays bright at night.
  bool lit = true;
  /// Set when another renderer, such as a panel, draws this one through DrawList::Draw. Cameras then pass it over.
  bool drawnByOwner = false;
};

/// Whether `a` is drawn over `b`. A node goes by its sorting group or renderer; having neither, by the first one
/// below it; failing that, as if it had a renderer of order 0.
bool IsDrawnOver(const Node& a, const Node& b);

}  // namespace tt
