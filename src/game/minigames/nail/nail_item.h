#pragma once

// One nail of the painting paw: a colour canvas in the nail's shape, a pattern layer over it while a pattern is being
// painted, and the stickers and glitter placed on it. The hand feeds it the brush tip's points; it stamps squares
// along them, and at the end bakes its pieces in and writes its picture for her skeleton to show.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "game/characters/character_make_data.h"
#include "game/core/config/panel_configs.h"
#include "game/props/painting.h"
#include "game/touch/touch_item.h"

namespace tt {

class ParticleSystem;
class SpriteRenderer;

namespace NailPaint {

/// Half the side of a brush stamp, in canvas pixels.
inline constexpr float kBrushHalfSize = 30;
inline constexpr Rgba kWhite{255, 255, 255, 255};

/// The points stamped for a brush point at `to`, after the stroke's last one (none for a stroke's first point): those
/// between, 2 × the whole number of half-sides that the jump spans less one, evenly spaced, and then `to`.
std::vector<Vec2> StrokeDots(std::optional<Vec2> last, Vec2 to, float halfSize = kBrushHalfSize);

/// How a stamp meets what lies under it: laid over by its own alpha, or put in its place.
enum class Blend { Over, Replace };

/// A source of colour for a stamp: one colour, or a picture laid over the canvas with its bottom left corner at
/// `offset` canvas pixels and tinted.
struct Source {
  Rgba color{255, 255, 255, 255};
  const Pixels* picture = nullptr;
  glm::ivec2 offset{0};
};

/// Stamps a square of half-side `half` about `centre` into `canvas`, both in canvas pixels from the bottom left, y up;
/// clipped to the canvas. Gives the rows touched, or none.
std::optional<std::pair<int, int>> Stamp(Pixels& canvas, Vec2 centre, float half, const Source& source, Blend blend);
/// Lays `layer` over `canvas` by the layer's alpha.
void LayOver(Pixels& canvas, const Pixels& layer);
/// What the nail shows: the shape's shading times the colours, with the shape's alpha; `layer` over the colours first
/// when there is one.
void Show(const Pixels& shape, const Pixels& colours, const Pixels* layer, Pixels& shown);
/// What is saved: the colours, with the shape's alpha.
Pixels Saved(const Pixels& shape, const Pixels& colours);
/// Draws `piece` into `canvas` about `centre` (canvas pixels from the bottom left), turned by `degrees`, at its own
/// size, laid over by its alpha.
void Bake(Pixels& canvas, const Pixels& piece, Vec2 centre, float degrees);

}  // namespace NailPaint

/// The nail's picture, on the nail's sprite: what the brush has painted (`picture`, rows from the top) and what is
/// shown of it (`MyTex`). Its strokes are fed by the nail from the brush tip, never by a finger on it, and end when the
/// finger lifts, as on the painting boards.
class NailCanvas : public StampSurface {
 public:
  COMPONENT(NailCanvas, StampSurface)

  /// The finger paints through the brush, not here.
  void OnPointerDown(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent&) override {}
  void TakeBrush(float size, Color color) override;
  /// One stamp under that screen point, in the fill colour.
  void CheckPoint(Vec2 screenPos) override;

  /// Makes a canvas of the shape's size, white.
  void SetUp(const Pixels& nailShape);
  /// A brush point in canvas pixels from the bottom left: false, ending the stroke, when it is off the canvas.
  bool Paint(Vec2 canvasPoint);
  void StopStroke();
  /// Shows what is painted now.
  void Refresh();
  glm::ivec2 CanvasSize() const { return {picture.width, picture.height}; }

  /// What stamps are made of, and whether they go to the pattern layer.
  NailPaint::Source source;
  bool toPatternLayer = false;
  /// The pattern layer, transparent where nothing of the pattern is painted; shown over the colours while in use.
  Pixels patternLayer;
  bool isPatternDirty = false, showPatternLayer = false;
  /// The nail's shape and shading, from its sprite.
  Pixels shape;

 private:
  Pixels shown;
};

/// One of the four nails on the paw. Its click is the hand's.
class NailItem : public TouchItem {
 public:
  COMPONENT(NailItem, TouchItem, brushHalfSize)

  /// A piece let go farther than this (squared, in the piece layer's units) from the layer's middle is thrown away.
  static constexpr float kKeepPieceSq = 10.4f;
  /// The pattern's colour, for the pattern kind.
  static constexpr Rgba kPatternTint{0xFF, 0xEB, 0xB6, 0xFF};

  void OnCreate() override;
  void OnDestroy() override;

  void OnOilSelected(const NailPanelConfigModel& row);
  void OnStickerBeginDrag(const NailPanelConfigModel& row, Vec3 worldPos, int fingerId);
  /// One brush point: true when it fell on the canvas.
  bool DoPaint(Vec3 worldPos);
  /// The stroke is over: the finger has lifted.
  void EndStroke();
  /// Merges the pattern layer into the colours.
  void Blit();
  void EnableSticker();
  void DrawAllStickers();
  void OnStickerStopDrag(Node& piece);
  /// Bakes the pieces into the colours.
  void SaveStickers();
  /// Writes the nail's picture there (a file of the data folder) and gives back the record of its pieces.
  NailItemData DoSave(const std::string& file);
  void HideClickHint(const NailItem& selected);
  void PlayEffect();

  /// What is painted, as saved: for tests and the journeys' checks.
  const Pixels& Colours() const;
  /// The pieces in placing order.
  const std::vector<Ref<Node>>& Stickers() const { return allStickers; }
  bool IsSelected() const { return isSelected; }

  float brushHalfSize = NailPaint::kBrushHalfSize;

 private:
  Node& MakePiece(const NailPanelConfigModel& row, Ref<Node> layer);
  /// The picture of a gradient or pattern source, read once.
  const Pixels& SourcePixels(Node& source);
  void UsePicture(Node& source, Rgba tint);

  Ref<SpriteRenderer> spr;
  Ref<NailCanvas> canvas;
  Ref<Node> gradients, patterns, dragLayer, clickHint, pieceTemplate;
  Ref<ParticleSystem> buling;
  std::vector<Ref<Node>> allStickers;
  std::map<const Node*, Pixels> sourceCache;
  bool isSelected = false;
};

}  // namespace tt
