#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/props/supermarket/shopping_list.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Button;
class CanvasGroup;
class Image;
class ScrollView;
class UISelectGroup;

/// A good on the tap-shopping board: on a page, a tap puts one in the basket; in the basket, a tap takes it out.
class UIMarketGoodsItem : public Component {
 public:
  COMPONENT(UIMarketGoodsItem, Component, theName, isOnHuoJia)

  void OnLoaded() override;
  void Start() override;
  /// Shows that good; hidden while its food has no picture yet.
  void InitFun(int name);
  /// Runs to a spot of the basket, across and then down with a bounce.
  void PlayAdd(float x, float y);
  /// Rises and fades away.
  void PlayRemove();
  /// A squash and a stretch, unless one is running.
  void FoodDoScale();

  Ref<UISelectGroup> theSelect;
  int theName = 0;
  Ref<Button> theBtn;
  bool isOnHuoJia = true;
  bool isScaleTweening = false;

  /// The picture of the good, which squashes and, in the basket, takes the tap.
  Ref<Image> Picture() const;

 private:
  static constexpr std::string_view kPictureChild = "pic";
};

/// Makes the goods of a page in view squash and stretch now and then, while the page is shown.
class UIMarketGoodsAnimaTool : public Component {
 public:
  COMPONENT(UIMarketGoodsAnimaTool, Component)
  void OnEnable() override;

 private:
  Task Squash();
  std::vector<Ref<UIMarketGoodsItem>> VisibleGoods() const;

  std::vector<Ref<UIMarketGoodsItem>> goods;
  bool isCollected = false;
};

/// The board for shopping by tapping: five pages of goods, a basket that tapped goods jump into, and the visit's own
/// shopping list in front of it, marked by the basket while the board is up. "Next", once the basket holds the list,
/// puts its goods in her character's cart.
class UISelectGroup : public Component {
 public:
  COMPONENT(UISelectGroup, Component, board, dim, nextBtn, leftBtn, rightBtn, closeBtn, showArr, taskContent, task1,
            task2, task3, task4, task5, goodsGroup, goodsItem, selfCG, CurShow, xMin, xMax, yMin, yMax, shoppingCart,
            isShowing)
  METHODS(InitFun, NextBtnFun, CloseFun)

  static constexpr int kPages = 5;
  static constexpr float kHintEvery = 5;
  static constexpr float kFadeSeconds = 0.5f;
  /// How far a page may be pulled past either end before it slides on to its neighbour. It is measured from the
  /// page's own end, so that it holds whatever the number of goods on the page, rather than fixed for each page, and
  /// kept short enough for a small hand's pull.
  static constexpr float kOverscroll = 150;

  void Start() override;

  /// Opens the board on its first page, with an empty basket and the visit's list.
  void InitFun();
  void ChangeShowFun();
  /// Slide to the page after, or before, the one shown.
  void NextFun();
  void LeftFun();
  void AddOneGoods(UIMarketGoodsItem& good);
  void RemoveOneGoods(UIMarketGoodsItem& good);
  /// Marks the lines that the basket holds, and shows "next" once it holds them all.
  void JudgeTaskFun();
  /// Puts the basket's goods in the cart of her chosen character and fades the board.
  void NextBtnFun();
  /// Fades the board and leaves the basket as it is.
  void CloseFun();
  /// The goods that lie in the basket.
  std::vector<int> BasketGoods() const;

  Ref<Node> board;
  /// Behind the board's goods and outside their canvas group, so that it keeps touches from the place behind while
  /// the goods do not take them.
  Ref<Image> dim;
  Ref<Button> nextBtn, leftBtn, rightBtn, closeBtn;
  std::vector<Ref<ScrollView>> showArr;
  /// The place's own list and its lines, taken each time the board opens.
  Ref<UiRect> taskContent;
  Ref<UITaskItem> task1, task2, task3, task4, task5;
  Ref<UiRect> goodsGroup;
  /// A basket good, hidden, that each tap copies.
  Ref<Node> goodsItem;
  Ref<CanvasGroup> selfCG;
  int CurShow = 0;
  // The basket's floor, which tapped goods land on.
  int xMin = -154, xMax = 144, yMin = -49, yMax = 32;
  Ref<Node> shoppingCart;
  bool isShowing = false;
  bool isMoving = false;
  bool isCanMoveChange = true;

 private:
  std::array<Ref<UITaskItem>, 5> Lines() const { return {task1, task2, task3, task4, task5}; }
  void SlideTo(int page, int side);
  void CheckOverscroll(int page);
  void Fade();
  void SetCatchesTouches(bool catches);
  Task HintLines();
  /// Points the list fields at the lines of the place's own list.
  void TakePlaceList();
  void GiveListBack();

  Routine hint;
  /// Where the place's list belongs while the board does not hold it.
  Ref<Node> listHome;
  /// How dark the dim is drawn, which each opening brings back after the last one faded it.
  float dimAlpha = 1;
};

/// The basket stand by the entrance: a tap opens the tap-shopping board.
class MarketBasketStand : public MyCollButton {
 public:
  COMPONENT(MarketBasketStand, MyCollButton)
  void InitAll() override;
};

}  // namespace tt
