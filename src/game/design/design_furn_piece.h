#pragma once

// A designed piece of furniture as the designer and its icons draw it: a node whose children named by number are its
// parts, each drawn in up to four layers (fill, shadow, outline, shine). A part is painted from a colouring of the
// designer's table: a flat colour, a gradient from left to right, or a repeating pattern.

#include <map>
#include <optional>
#include <vector>

#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "game/core/config/furniture_configs.h"
#include "game/menus/play_record.h"

namespace tt {

/// How a part's fill is laid over its own shape.
struct FurnFill {
  /// Left to right, when there are any; otherwise the pattern.
  std::vector<Color> gradient;
  const Pixels* pattern = nullptr;
  /// How many times the pattern repeats across the part's width.
  float patternRepeats = 1;
};

/// The part's shape painted with the fill: its own shading kept, its own alpha its outline. Colours are premultiplied,
/// as the bake leaves every picture.
Pixels BakeFurnFill(const Pixels& shape, const FurnFill& fill);

/// One part of a piece and its layers. The fill is drawn white and takes the paint; the others are shapes that it
/// colours.
struct FurnPartImg {
  static constexpr Color kShadow{0, 0, 0, 0.2f}, kOutline{0, 0, 0, 0.4f};

  int8_t partIndex = 0;
  Ref<SpriteRenderer> mainImg, shadowImg, lineImg, highlightImg;

  /// Paints the part with the colouring that the entry names. A colouring that is missing, or lacks what its kind
  /// needs (a flat colour needs three, a gradient one, a pattern its picture), leaves the part as it is.
  void SetTintage(const FurnPartSaveData& partSaveData);
  /// The same with the colouring itself.
  void Paint(const DF_TintageCM& tintage);
  /// Back to the fill's own white, and the layers' own shades.
  void ResetLook();
  /// Lets the baked fills go.
  void MyDestroy();

 private:
  const Pixels& Shape();
  SpritePtr Baked(const DF_TintageCM& tintage);
  void SetLayerShades(std::optional<Color> shadow, std::optional<Color> outline);

  SpritePtr ownFill;
  std::optional<Pixels> shape;
  /// By colouring, so that going back and forth between two costs one bake each.
  std::map<int, SpritePtr> baked;
};

/// The parts of a piece drawn as the designer draws them: children named by their part number, each with layers named
/// "x_1" (the fill), "x_2" (shadow), "x_3" (outline) and "x_4" (shine), each part at its unpainted look. The designer's
/// piece and a designed piece in a room both find theirs so.
std::vector<FurnPartImg> FindFurnParts(Node& piece);

/// The piece: finds its parts when it is first used.
class UI_DF_FurnItem : public Component {
 public:
  COMPONENT(UI_DF_FurnItem, Component)

  void OnDestroy() override;

  /// Draws the design being made in the designer, if one is open.
  void UpdateFurn();
  /// Paints each part that the design has an entry for; the others keep their look.
  void UpdateFurn(const PaintFurnSaveData& saveData);

  std::vector<FurnPartImg>& furnPartList();
  /// Every part painted with the first colouring, the kind read from the piece's name ("designFurn_sofa_ui").
  const PaintFurnSaveData& defPaintFurnSaveData();
  /// The area the piece's pictures cover, in its own space.
  Rect LocalArea();

 private:
  void FindParts();

  bool isFound = false;
  std::vector<FurnPartImg> parts;
  PaintFurnSaveData byDefault;
};

}  // namespace tt
