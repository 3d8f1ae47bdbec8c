#pragma once

// The two lists of a styling panel: the column of categories and the list of items. See docs/styling.md.

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "game/core/enums/sound_type.h"

namespace tt {

class ScrollView;
class UiRect;

/// Draws only those of the views that the window shows: one beyond it would be filled in and then masked away. Keeps
/// in `drawn` which of them it draws, and changes only what has come in or gone out.
void DrawOnlyInView(const std::vector<Ref<Node>>& views, UiRect& window, std::vector<bool>& drawn);

/// A column of category buttons that never ends: dragged, it moves at a fifth of the finger's speed, and a button
/// that leaves at one end comes back at the other. The buttons are the children of "Viewport/Content", each with a
/// marker "selected" (and perhaps "selected2") shown while its category is chosen; they stand `spacing` apart.
/// The scroll view "Scroll View" only measures the finger.
class CategoryColumn : public Component {
 public:
  COMPONENT(CategoryColumn, Component, tapSpeed, tapAtLimit, stepLimit, spacing, firstDelay, first, sound)

  void Start() override;
  void LateUpdate() override;

  /// Marks the button and raises onSelect; nothing when it is the one chosen already.
  void Select(int index);
  /// Whether a tap now would count: not while the column glides.
  bool TakesTaps() const;
  int Selected() const { return selected; }
  int Count() const { return static_cast<int>(buttons.size()); }
  /// The buttons from the top down, as they stand now.
  const std::vector<Ref<UiRect>>& Order() const { return children; }

  /// With the button's index among the children as authored.
  Event<int> onSelect;

  /// Of the column, in pixels a second, at or above which a tap is ignored; with `tapAtLimit`, only above it.
  float tapSpeed = 20;
  bool tapAtLimit = false;
  /// The most that the buttons move in one change of the scroll view.
  float stepLimit = 15;
  float spacing = 200;
  /// Before the first category is chosen by itself; none waits one end of frame.
  float firstDelay = 0;
  /// The index of the button chosen by itself. Any but the top one is brought to the middle of the column.
  int first = 0;
  SoundType sound = SoundType::dressup_cate;

 private:
  Task SelectFirst();
  void OnScrolled();
  void Wrap(float step);
  void MoveButtons(float step);

  Ref<ScrollView> sr;
  Ref<UiRect> simulateContent;
  Ref<UiRect> content;
  /// Where the measuring content rests.
  Vec2 contentPos{0};
  /// The lower and upper bounds of the visible strip, in the viewport's own units.
  Vec2 zone{0};
  /// As authored, so that an index always names the same category.
  std::vector<Ref<Node>> buttons;
  std::vector<Ref<UiRect>> children;
  /// None at first, so that the first choice is never skipped.
  int selected = -1;
  std::vector<bool> drawn;
};

/// A list of items, made from its first child as a template and reused in order. Each view pops in when it is given
/// its item. It remembers nothing itself: the panel keeps where the list of each category was left.
class ItemList : public Component {
 public:
  COMPONENT(ItemList, Component, tapSpeed, popSeconds)

  void OnLoaded() override;
  void LateUpdate() override;

  /// Shows `count` items, dressing the i-th view with `fill(view, i)`, and scrolls to `scroll` (1 the top).
  void Fill(int count, const std::function<void(Node& view, int index)>& fill, float scroll = 1);
  /// The views on show, in order.
  std::vector<Ref<Node>> Shown() const;
  bool TakesTaps() const;
  /// Whether the view still shows the row that it showed when a finger last came down on it. Another finger may
  /// choose another category meanwhile, and the list is then filled afresh under the first.
  bool ShowsPressedRow(int index) const;
  ScrollView& Scroll() const;
  float ScrollPosition() const;

  /// With the view's index, for a tap that counts: one that began on the row that the view still shows.
  Event<int> onTap;
  /// With the list's position, whenever it scrolls.
  Event<float> onScrolled;

  float tapSpeed = 20;
  float popSeconds = 0.2f;

 private:
  Node& MakeView();

  Ref<ScrollView> sr;
  Ref<Node> tpl;
  std::vector<Ref<Node>> items;
  int shown = 0;
  std::vector<bool> drawn;
  /// How often the list has been filled, and, for each view, how often it had been when a finger came down on it.
  int fills = 0;
  std::vector<int> pressedAtFill;
};

}  // namespace tt
