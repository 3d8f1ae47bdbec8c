#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace tt {

/// A widget that sets sizes or positions. It does so just before a picture, and only when what it goes by has changed
/// or it has just been enabled, so between times a tween may move the same things.
class Arranger : public Widget {
 public:
  COMPONENT(Arranger, Widget)

  /// Settles every layout now, for code that needs the result within this frame.
  static void ArrangeAll();
  /// Call after changing one of its fields.
  void Invalidate();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Sums up everything that Arrange goes by.
  virtual size_t Signature() = 0;
  virtual void Arrange() = 0;

 private:
  std::optional<size_t> arranged;
};

/// Places its node's active children that have a rectangle, in order, by their unscaled sizes.
class LayoutGroup : public Arranger {
 public:
  COMPONENT(LayoutGroup, Arranger, padding, spacing, align)

  /// The size that holds them all, padding included.
  Vec2 PreferredSize();

  /// Left, top, right, bottom.
  Vec4 padding{0};
  Vec2 spacing{0};
  /// Where they stand when there is room to spare: (0, 0) is bottom left.
  Vec2 align{0.5f};

 protected:
  /// A child's place, in a block whose top left corner is the origin.
  struct Cell {
    Ref<UiRect> child;
    Rect area;
  };

  /// Fills in the cells' areas, which come with the children's sizes. Gives the size of the block.
  virtual Vec2 Place(std::vector<Cell>& cells) = 0;
  Vec2 PlaceInLine(std::vector<Cell>& cells, int axis) const;
  Rect Inner() const;
  size_t Signature() override;
  void Arrange() override;

 private:
  std::vector<Cell> Cells() const;
};

/// From left to right.
class RowLayout : public LayoutGroup {
 public:
  COMPONENT(RowLayout, LayoutGroup)

 private:
  Vec2 Place(std::vector<Cell>& cells) override { return PlaceInLine(cells, 0); }
};

/// From top to bottom.
class ColumnLayout : public LayoutGroup {
 public:
  COMPONENT(ColumnLayout, LayoutGroup)

 private:
  Vec2 Place(std::vector<Cell>& cells) override { return PlaceInLine(cells, 1); }
};

/// In equal cells, which the children are resized to. It fills row after row of `columns` cells, or as many as fit;
/// given `rows`, it fills column after column instead.
class GridLayout : public LayoutGroup {
 public:
  COMPONENT(GridLayout, LayoutGroup, cellSize, columns, rows)

  Vec2 cellSize{100};
  int columns = 0;
  int rows = 0;

 private:
  Vec2 Place(std::vector<Cell>& cells) override;
};

/// Gives its node the width or height that its layout group, or else its graphic, asks for.
class SizeFitter : public Arranger {
 public:
  COMPONENT(SizeFitter, Arranger, width, height)

  bool width = false;
  bool height = false;

 private:
  Vec2 Wanted();
  size_t Signature() override;
  void Arrange() override { rect().SetSize(Wanted()); }
};

}  // namespace tt
