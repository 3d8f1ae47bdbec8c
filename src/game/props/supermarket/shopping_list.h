#pragma once

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/enums/goods_prefab_name.h"
#include "game/core/mono_singleton.h"

namespace tt {

class Button;
class Image;
class UiRect;

/// The five ranges of GoodsPrefabName that a list draws one good from each, first and last included.
struct GoodsRange {
  int first, last;
};
inline constexpr std::array<GoodsRange, 5> kListRanges{{{0, 23}, {24, 48}, {49, 87}, {88, 99}, {100, 137}}};

/// Which of the listed goods some cart holds, each cart being the goods in it.
std::array<bool, 5> ListMarks(const std::array<int, 5>& listed, const std::vector<std::set<int>>& carts);
/// Draws a list: one good of each range, among those that the shelves stock. A range with none stocked yet gives its
/// line to another stocked good, so that the list can always be done; with nothing stocked it draws from the ranges.
std::array<int, 5> DrawShoppingList(const std::function<bool(int)>& isStocked);
/// The scale that fits a picture of that size into a line's square.
float FitScale(Vec2 size, float side);

/// A line of a shopping list: a good's picture, and a mark once a cart holds it.
class UITaskItem : public Component {
 public:
  COMPONENT(UITaskItem, Component, over, foodPic, curTask)
  METHODS(InitFun)

  static constexpr float kPictureSide = 130;

  void InitFun(int theName);
  /// Jumps in place, unless it is already jumping.
  void ShowHintFun();
  Node& Over() const;
  Image& FoodPic() const;

  int curTask = 0;
  /// The done mark.
  Ref<Node> over;
  Ref<Image> foodPic;
  bool canHint = true;
};

/// Marks the panel that moves.
class UITaskContent : public Component {
 public:
  COMPONENT(UITaskContent, Component)
};

/// The shopping list of a visit to the supermarket: five goods, one of each range, on a note that slides in at the
/// screen's edge once the loading has closed. It stays over every place, and is hidden outside the supermarket.
class MarketTaskPanel : public MonoSingleton<MarketTaskPanel> {
 public:
  COMPONENT(MarketTaskPanel, MonoSingleton, SwitchBtn, taskContent, mask, task1, task2, task3, task4, task5, showX,
            hideX, isShowing, isFirstOverShow, overFirstEnterShow)

  static constexpr float kGrowSeconds = 0.36f;
  static constexpr float kWaitBeforeSlide = 1;
  static constexpr float kEntrySlideSeconds = 0.5f;
  static constexpr float kSlideSeconds = 0.36f;

  void Start() override;

  void RandomGetTaskFun();
  void SwitchTaskShow(bool isShow);
  /// Marks the lines that the carts of the place hold, and slides the list in once all are marked.
  void JudgeTaskFun();
  bool IsCompleteAllTask() const;
  bool IsRightFood(int theName) const;
  /// Shakes the list in view: the checkout wants it done first.
  void ShowHintFun();
  void CloseLoading();

  /// The five goods, in line order.
  std::array<int, 5> Listed() const;
  std::array<Ref<UITaskItem>, 5> Lines() const { return {task1, task2, task3, task4, task5}; }

  Ref<Button> SwitchBtn;
  Ref<UiRect> taskContent;
  Ref<Image> mask;
  Ref<UITaskItem> task1, task2, task3, task4, task5;
  // Where the note rests, shown and hidden: against the left edge, and beyond it with only its tab showing. Ours is a
  // strip along the bottom of the screen, so both are its own width apart.
  float showX = 24;
  float hideX = -780;
  bool isShowing = false;
  bool isFirstOverShow = false;
  bool overFirstEnterShow = false;

 private:
  bool HasLines() const;
};

}  // namespace tt
