#pragma once

// The theatre's painted scenery: backdrops that the spray cans and the colour gun paint while they spray over them,
// and stencils laid on a backdrop, which take the paint themselves and keep it off the backdrop beneath. Each keeps its
// picture in the data folder under "Theater1/", named by its node, and shows it again on the next visit.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/save/save_store.h"
#include "game/props/paint_reveal.h"
#include "game/props/theater/stickers.h"

namespace tt {

class SpriteRenderer;

/// A stencil: a shape that lies on a backdrop and is sprayed along with it, in a picture of its own over its sprite.
/// It sits on the stencil's picture node; the file is named by the node above it, the stencil itself.
class PatternPaint : public Component {
 public:
  COMPONENT(PatternPaint, Component, mask)

  void Start() override;
  void OnDestroy() override;

  void SetColor(Color color);
  /// One stamp of `pattern` there, `scale` times its size: paint, or the bare stencil back where it erases. It shows
  /// at the next `Flush`, so that a move's stamps go up to the screen together.
  void DrawBrush(Vec3 worldPos, const SpritePtr& pattern, float scale, bool isPaint);
  void Flush();
  /// Where the stencil keeps the backdrop's paint off, and where it is laid: its cut-out.
  Rect MaskBounds() const;
  std::string FileName() const;
  const SprayPaint* Surface() const { return surface.get(); }

  /// The stencil's shape, cut out of the backdrop's paint while it lies there; its own picture when unset.
  SpritePtr mask;

 private:
  void InitDoneDate();
  void OnStartLoading();

  std::unique_ptr<SprayPaint> surface;
  SpritePtr brush;
  bool loaded = false;
};

/// A backdrop: its node's sprite is the bare scenery, its collider where it may be sprayed. `ChangeColor` hands it a
/// nozzle; every frame the nozzle is within it, it paints a stroke along the nozzle's way, until `Finish`. Like the
/// witch's board it paints into the picture's pixels and sends up what a move changed, rather than through paint and
/// mask materials into textures on the graphics side: its hollows and the stencils' shapes are a mask of those pixels.
class SprayManager : public Component {
 public:
  COMPONENT(SprayManager, Component, num, paintPattern, normal, clear, hollows, items, isPaint, begin, drawing)

  /// How much of its size a stamp is drawn at: the brushes are drawn large, so that they stay smooth. Erasing takes a
  /// wider brush than paint.
  static constexpr float kPaintScale = 0.8f, kEraseScale = 1.2f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Starts spraying from `tmppoint`: with the patterned brush for `state`, else the plain one; a colour of alpha 0
  /// erases. Every stencil on it takes the same colour.
  void ChangeColor(Color color, Ref<Node> tmppoint, bool state);
  /// Stops spraying.
  void Finish();
  /// Stops spraying, if it is `nozzle` that sprays it: another sprayer's lift does not end this one's stroke.
  void FinishFrom(const Node& nozzle);
  /// A stencil laid on it: sprayed with it from now on, its shape kept off the backdrop.
  void AddItem(PatternPaint& pattern);
  /// A stencil lifted off: the backdrop under it takes paint again, but for its own cut-outs.
  void RemoveItem(PatternPaint& pattern);
  std::string FileName() const;
  const SprayPaint* Surface() const { return surface.get(); }

  int num = 20;
  SpritePtr paintPattern, normal, clear;
  std::vector<Ref<SpriteRenderer>> hollows;
  std::vector<Ref<PatternPaint>> items;
  bool isPaint = true, begin = false, drawing = false;

 private:
  void InitHollow();
  void InitDoneDate();
  void OnStartLoading();
  /// One world point of the nozzle within the backdrop.
  void SprayAt(Vec3 worldPos);

  std::unique_ptr<SprayPaint> surface;
  Ref<Node> point;
  SpritePtr curPaintTex;
  bool loaded = false;
};

/// What a backdrop holds: stencils only, each just where it is let go, as the sticker board holds them.
class SprayBackdropVessel : public TevTiezhiVessel {
 public:
  COMPONENT(SprayBackdropVessel, TevTiezhiVessel)

  void Start() override;
  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
