#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_order.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace tt {

/// How a canvas gets its size. All but the last cover the camera's view and follow it.
///   Expand   the whole reference size is always seen, and more along one side
///   Width    the reference width is always seen; Height likewise
///   World    it stays where its node is put, at its own rectangle's size. So does any canvas inside another.
ENUM(CanvasFit, Expand, Width, Height, World);

/// The root of a tree of panel elements. It lives in the same world as everything else and takes one turn in the draw
/// order, so sprites, skeletons and colliders can stand inside it, before it or behind it. A canvas inside another
/// takes a turn of its own.
class Canvas : public Renderer {
 public:
  COMPONENT(Canvas, Renderer, camera, fit, referenceSize, distance)
  Canvas();

  static std::span<const Ref<Canvas>> All();

  /// `camera`, or else that of the canvas above, or else the main one.
  Ref<Camera> ViewCamera() const;
  UiRect& rect() const { return node().GetOrAdd<UiRect>(); }
  /// The size of its camera's picture on the screen.
  Vec2 PixelSize() const;
  /// Screen pixels to one of its units.
  float ScaleFactor() const;
  /// Follows the camera now, instead of just before the next picture.
  void FitToCamera();
  /// Appends the elements under a screen point, from the back to the front.
  void CollectHits(Vec2 screenPoint, std::vector<Ref<Node>>& hits) const;

  Rect Bounds() override;
  void Draw(DrawList& list) override;
  void OnLoaded() override { FitToCamera(); }
  void OnEnable() override;
  void OnDisable() override;

  /// For this frame: an element that this canvas paints, whose picture is wholly opaque over `worldArea`. What the
  /// canvas paints there before it, and what its camera draws there before the canvas, are left out.
  void HideUnder(const Node& element, const Rect& worldArea);

  Ref<Camera> camera;
  CanvasFit fit = CanvasFit::Expand;
  Vec2 referenceSize{1920, 1080};
  /// How far in front of the camera it stands.
  float distance = 1;

 private:
  Ref<Canvas> Outer() const;

  /// Given by HideUnder. The element is only ever compared with the nodes painted, never followed.
  struct Opaque {
    const Node* element = nullptr;
    Rect area;
    int64_t frame = -1;
  } opaque;
};

/// Says that its node's image is wholly opaque inside its rectangle less `inset`: `x` from either side and `y` from the
/// top and the bottom, in the canvas's units, for rounded corners, a shadow or a crest. While it is drawn so, upright,
/// unfaded, unclipped and unsquashed, what lies under that part and is drawn before it costs no pixels: of a canvas's
/// elements, the largest such area counts.
class OpaqueArea : public Widget {
 public:
  COMPONENT(OpaqueArea, Widget, inset)

  /// The part of the world that it hides this frame; empty while it hides nothing.
  Rect Hides();
  void OnEnable() override;
  void OnDisable() override;

  Vec2 inset{40};
};

/// Has the canvas draw the skeletons, sprites and particles of this node and below as if they were an image: in tree
/// order, and inside the masks. Without it they are sorted with the world. A scale of 100 gives them their usual size.
/// With `asInTheWorld`, they keep among themselves the turns that a camera would give them: by sorting group, layer,
/// order and nearness, read afresh each frame, for a scene built to be drawn in the world.
class Inlay : public Widget {
 public:
  COMPONENT(Inlay, Widget, asInTheWorld)

  bool asInTheWorld = false;

  void Paint(DrawList& list, const Look& look) override;
  void OnEnable() override { Adopt(); }
  void LateUpdate() override;
  void OnDisable() override { Release(); }

 private:
  /// A turn among the members of one sorting group, as a camera's painter orders them.
  struct Level {
    auto operator<=>(const Level&) const = default;
    Level() = default;
    Level(const SortKey& key, int treePlace)
        : layer(key.layer), order(key.order), nearness(key.nearness), treePlace(treePlace) {}

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;
    int treePlace = 0;
  };
  static constexpr int kMaxLevels = 6;
  /// Of one renderer: the turns of the groups that hold it, outermost first, then its own.
  struct Place {
    std::array<Level, kMaxLevels> levels;
    int depth = 0;
  };

  void Adopt();
  void Release();
  void SortAsTheWorld();

  std::vector<Ref<Renderer>> adopted;
  uint64_t treeVersion = 0;
  // Room to sort in, kept from frame to frame.
  std::vector<Place> places;
  std::vector<int> drawOrder;
  std::vector<std::pair<const Node*, int>> groupFirsts;
};

}  // namespace tt
