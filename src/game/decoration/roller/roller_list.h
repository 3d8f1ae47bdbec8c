#pragma once

// The decoration board's lists of floor patterns and wallpapers: one entry a pattern, the plain one that takes the
// colour she picks from the dots above it, and the reset entry. Sliding an entry out of the board hands her finger
// to a paint roller. See docs/decoration.md.

#include <optional>

#include "engine/tween/tween.h"
#include "game/decoration/roller/roller.h"
#include "game/touch/touch_item.h"

namespace tt {

class Image;

/// The surface whose patterns a list of the board's roller tab shows, if it is one of those lists.
std::optional<RollerType> RollerListOf(FurnOptionType option);

/// Fills `list` with the entries of one surface's patterns, in the board's order, the plain and reset ones last.
void BuildRollerList(Node& list, RollerType surface);

/// One entry of a roller list. A press makes its roller out of sight; a slide out of the board hands the finger to
/// it; let go without sliding, the roller goes again. A tap does nothing.
class BanShiItem_FloorTile : public TouchItem {
 public:
  COMPONENT(BanShiItem_FloorTile, TouchItem, furnitureType, surface)

  /// How far left, in pixels of a 1080-high screen, the finger slides before the roller leaves the board.
  static constexpr float kSlideOutPixels = 100;

  /// `none` is the reset entry.
  void Init(FurnitureType type, RollerType surface);
  void OnDisable() override;
  void OnTouchDrag() override;

  FurnitureType furnitureType = FurnitureType::none;
  RollerType surface = RollerType::floorTile;
  Ref<Roller_F> toy_TCT;
  bool isDragOut = false;

 protected:
  virtual void CreateToyTCInstance();
  virtual void ToyTCOutBanShi(Vec3 worldPos);
  virtual void ToyTCCollect();
  /// What the roller paints with: its pattern's own colours.
  virtual Color RollerColor() const { return {1, 1, 1, 1}; }

 private:
  void TouchDown();
  void TouchUp();

  Tween pressTween;
};

/// The plain entry, which paints the colour last picked; its swatch shows it.
class BanShiItem_FloorTile_Color : public BanShiItem_FloorTile {
 public:
  COMPONENT(BanShiItem_FloorTile_Color, BanShiItem_FloorTile, color)

  void ColorChanged(Color picked);

  Color color{1, 1, 1, 1};

 protected:
  /// The colour shown on the entry as the roller leaves it: a later pick is for the next roller.
  Color RollerColor() const override { return color; }
};

/// A colour to pick, above a list: a tap gives it to the list's plain entry.
class RollerColorDot : public Component {
 public:
  COMPONENT(RollerColorDot, Component, color)
  METHODS(OnClick)

  void OnClick();

  Color color{1, 1, 1, 1};
};

/// A list of one surface's patterns, made when it is first shown.
class RollerList : public Component {
 public:
  COMPONENT(RollerList, Component, surface, entries)

  void Start() override;

  RollerType surface = RollerType::floorTile;
  /// Where the entries go; the node itself unless set.
  Ref<Node> entries;
};

}  // namespace tt
