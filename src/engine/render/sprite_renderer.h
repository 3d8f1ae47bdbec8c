#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tt {

/// Simple draws a sprite at its own size; the others fill the renderer's `size` with it.
ENUM(DrawMode, Simple, Sliced, Tiled);

/// Shows a sprite, with its pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  COMPONENT(SpriteRenderer, Renderer, sprite, color, flipX, flipY, drawMode, size)

  /// In the node's own space; a point when there is no sprite.
  Rect LocalBounds() const;
  Rect Bounds() override;
  void Draw(DrawList& list) override;
  /// The sprite's opaque box, while it is drawn whole and plainly, unfaded and unmasked.
  Rect OpaqueArea() override;
  void OnLoaded() override;

  SpritePtr sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  /// In world units, for the sliced and tiled modes. A template that gives none gets its sprite's.
  Vec2 size{0};
  /// Of a simple sprite, in the node's own space: what lies below this height is not drawn, since an opaque picture
  /// drawn over it hides it (the tub of a cart over the goods in it). Not saved: whoever covers it sets it and takes
  /// it back.
  std::optional<float> hiddenBelow;

 private:
  Rect Area() const;
  void DrawAbove(DrawList& list, const Mat4& matrix, float cut);
};

/// An unseen shape that renderers can be shown only inside of, or only outside of (see Renderer::maskInteraction).
/// Within a sorting group it reaches the members of that group, however deep; outside any, it reaches everything.
class SpriteMask : public Component {
 public:
  COMPONENT(SpriteMask, Component, sprite, size)

  Rect Bounds() const;
  void AddShape(DrawList& list) const;

  /// The shape is where this is at least half opaque.
  SpritePtr sprite;
  /// Without a sprite, the shape is a box of this size around the node.
  Vec2 size{0};

 private:
  Rect Area() const;
};

}  // namespace tt
