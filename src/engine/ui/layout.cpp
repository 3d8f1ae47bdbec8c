/*
 * Keeps the layouts settled by repeating rounds in which each active arranger whose signature
 * differs from the stored one arranges again. Arranging changes rectangles, which moves the layout
 * version on, and so one group's result reaches the groups and fitters that depend on it in the
 * same round or the next. Groups place cells in a block that hangs down from its top left corner,
 * then fit that block into the padded rectangle.
 */
#include "engine/ui/layout.h"

#include <functional>

namespace tt {

DEFINE_TYPE(Arranger);
DEFINE_TYPE(LayoutGroup);
DEFINE_TYPE(RowLayout);
DEFINE_TYPE(ColumnLayout);
DEFINE_TYPE(GridLayout);
DEFINE_TYPE(SizeFitter);

namespace {

/// One layout's result feeds another's. Real panels settle in two or three rounds.
constexpr int kMaxRounds = 8;

std::vector<Ref<Arranger>>& ActiveArrangers() {
  static std::vector<Ref<Arranger>> arrangers;
  return arrangers;
}

// Order counts, so two children that swap places change the hash. The added 1 lets even a zero
// value alter it.
void Mix(size_t& hash, size_t value) { hash = hash * 1099511628211u + value + 1; }

void Mix(size_t& hash, Vec2 value) {
  Mix(hash, std::hash<float>{}(value.x));
  Mix(hash, std::hash<float>{}(value.y));
}

Ref<UiRect> LaidOutRect(const Node& child) {
  return child.ActiveSelf() && !child.IsDoomed() ? child.Get<UiRect>() : nullptr;
}

}  // namespace

void Arranger::ArrangeAll() {
  static std::pair<uint64_t, uint64_t> settled;
  for (int round = 0; round < kMaxRounds; ++round) {
    // Taken before the round's work, so whatever the round changes calls for another. `settled`
    // outlives the call, so a call after no change returns here at once.
    const std::pair now(UiRect::LayoutVersion(), Node::TreeVersion());
    if (std::exchange(settled, now) == now) return;
    for (const Ref<Arranger>& arranger : ActiveArrangers()) {
      if (arranger->arranged == arranger->Signature()) continue;
      arranger->Arrange();
      // Summed up again because arranging may alter what the signature covers, such as the
      // children's sizes in a grid. Otherwise its own work would look like a fresh change.
      arranger->arranged = arranger->Signature();
    }
  }
}

void Arranger::Invalidate() {
  // An empty value equals no signature, and the touch below gets ArrangeAll past its early return.
  arranged.reset();
  UiRect::TouchLayout();
}

void Arranger::OnEnable() {
  ActiveArrangers().emplace_back(this);
  Invalidate();
}

void Arranger::OnDisable() { std::erase(ActiveArrangers(), Ref(this)); }

std::vector<LayoutGroup::Cell> LayoutGroup::Cells() const {
  std::vector<Cell> cells;
  for (const Node* child : node().Children()) {
    if (const Ref<UiRect> childRect = LaidOutRect(*child)) cells.push_back({childRect, childRect->Area()});
  }
  return cells;
}

Rect LayoutGroup::Inner() const {
  const Rect& area = rect().Area();
  return {area.min + Vec2(padding[0], padding[3]), area.max - Vec2(padding[2], padding[1])};
}

Vec2 LayoutGroup::PreferredSize() {
  std::vector<Cell> cells = Cells();
  return Place(cells) + Vec2(padding[0] + padding[2], padding[1] + padding[3]);
}

// Leaves out the children's positions, so moving one does not bring it back into line. Padding,
// spacing and alignment are left out too, hence Invalidate.
size_t LayoutGroup::Signature() {
  size_t hash = 0;
  Mix(hash, rect().Area().min);
  Mix(hash, rect().Area().max);
  for (const Node* child : node().Children()) {
    if (const Ref<UiRect> childRect = LaidOutRect(*child)) {
      Mix(hash, childRect.Hash());
      Mix(hash, childRect->Size());
    }
  }
  return hash;
}

void LayoutGroup::Arrange() {
  std::vector<Cell> cells = Cells();
  const Vec2 block = Place(cells);
  const Rect inner = Inner();
  // With 100 units of height inside, a block of 40 and an alignment of 0.5, the block's top stands
  // at 30 + 40 = 70.
  const Vec2 topLeft = inner.min + (inner.Size() - block) * align + Vec2(0, block.y);
  for (const auto& [child, area] : cells) {
    if (glm::distance(child->Size(), area.Size()) > 0.01f) child->SetSize(area.Size());
    const Vec2 position = topLeft + area.min + area.Size() * child->Pivot();
    child->node().SetLocalPosition({position, child->node().LocalPosition().z});
  }
}

Vec2 LayoutGroup::PlaceInLine(std::vector<Cell>& cells, int axis) const {
  const int across = 1 - axis;
  Vec2 block(0);
  for (const Cell& cell : cells) block[across] = std::max(block[across], cell.area.Size()[across]);
  for (Cell& cell : cells) {
    if (&cell != &cells.front()) block[axis] += spacing[axis];
    const Vec2 size = cell.area.Size();
    const Vec2 spare = (block - size) * align;
    // A column of heights 20 and 30 with spacing 5 gets bottoms at -20 and -55, and a block 55
    // high.
    const Vec2 corner = axis == 0 ? Vec2(block.x, spare.y - block.y) : Vec2(spare.x, -block.y - size.y);
    cell.area = {corner, corner + size};
    block[axis] += size[axis];
  }
  return block;
}

Vec2 GridLayout::Place(std::vector<Cell>& cells) {
  const Vec2 step = cellSize + spacing;
  // The last cell needs no gap after it, so one is added to the width: 320 holds (320 + 10) / 110
  // = 3 cells of 100 spaced by 10.
  const int fitting = step.x > 0 ? static_cast<int>((Inner().Width() + spacing.x + 0.01f) / step.x) : 1;
  const int perLine = rows > 0 ? rows : columns > 0 ? columns : std::max(fitting, 1);
  Vec2 block(0);
  for (int i = 0; Cell & cell : cells) {
    const Vec2 offset = step * (rows > 0 ? Vec2(i / perLine, i % perLine) : Vec2(i % perLine, i / perLine));
    cell.area = {{offset.x, -offset.y - cellSize.y}, {offset.x + cellSize.x, -offset.y}};
    block = glm::max(block, offset + cellSize);
    ++i;
  }
  return block;
}

Vec2 SizeFitter::Wanted() {
  Vec2 wanted = rect().Size();
  if (const Ref<LayoutGroup> group = node().Get<LayoutGroup>()) {
    wanted = group->PreferredSize();
  } else if (const Ref<Graphic> graphic = node().Get<Graphic>()) {
    wanted = graphic->NativeSize();
  }
  // A side that is not fitted keeps its present size.
  return {width ? wanted.x : rect().Size().x, height ? wanted.y : rect().Size().y};
}

size_t SizeFitter::Signature() {
  size_t hash = 0;
  Mix(hash, Wanted());
  return hash;
}

}  // namespace tt
