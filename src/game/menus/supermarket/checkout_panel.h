#pragma once

// The checkout screen: the payer's goods are scanned one by one into a bag while the receipt grows, and then a card is
// swiped up through the terminal. Paying files the goods in the payer's home and sends her home to unpack them.

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/core/enums/goods_prefab_name.h"
#include "game/shell/ui_base.h"

namespace tt {

class Label;
class Orc;
class ScrollView;
class UIComputeGroup;
class UIPayGroup;
class UiRect;

/// One picture of the payer's goods, dragged onto the scanner.
class UIScannerItem : public Component, public IDragHandler {
 public:
  COMPONENT(UIScannerItem, Component, theName, isOverScanner, minX, maxX, minY, maxY)

  void OnLoaded() override;
  void InitFun(GoodsPrefabName goodsName, const SpritePtr& theSp);
  /// Whether it lies inside the scanner zone now.
  bool IsScanner();
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  GoodsPrefabName theName{};
  bool isOverScanner = false;
  // The scanner zone, in the anchored coordinates of the pictures.
  float minX = -138, maxX = 147, minY = -300, maxY = -130;

 private:
  Vec2 originalPosition{0};
};

/// A line of the receipt: the good and its price.
class UIPayItem : public Component {
 public:
  COMPONENT(UIPayItem, Component, goods, priceText)

  void InitFun(const SpritePtr& sp2, const std::string& price);

  Ref<Node> goods;
  Ref<Label> priceText;
};

/// The scanning step.
class UIComputeGroup : public Component {
 public:
  COMPONENT(UIComputeGroup, Component, itemArr, priceText, payItem, payContent, theSR, totalPrice, minX, maxX, minY,
            maxY, firstPos, moveGoods, goodsGroup)

  void InitFun(Orc& thePayOrc);
  void SetPriceFun();
  void ScannerItemFun(UIScannerItem& theItem);

  std::vector<Ref<UIScannerItem>> itemArr;
  Ref<Label> priceText;
  /// A hidden receipt line, copied for each good scanned.
  Ref<Node> payItem;
  Ref<Node> payContent;
  Ref<ScrollView> theSR;
  float totalPrice = 0;
  // Where in the bag the scanned goods land.
  float minX = -825, maxX = -506, minY = -35, maxY = 44;
  /// Where a scanned good flies first: up out of the scanner.
  Vec2 firstPos{0, -260};
  /// A hidden picture, copied for each good that flies into the bag.
  Ref<Node> moveGoods;
  Ref<Node> goodsGroup;

 private:
  Task Fly(Ref<Node> copy, SpritePtr sprite, std::string price);

  std::vector<Ref<UIScannerItem>> curScannerList;
};

/// The card, which pays when it is swiped up through the terminal.
class UIPayCard : public Component, public IDragHandler {
 public:
  COMPONENT(UIPayCard, Component, originalPosition, canDrag, minY, maxY)

  void OnLoaded() override;
  void PlayInitFun();
  void OnDrag(const PointerEvent& event) override;

  Vec2 originalPosition{-16, -924};
  bool canDrag = false;
  float minY = -340, maxY = -100;

 private:
  Tween slide;
};

/// The paying step.
class UIPayGroup : public Component {
 public:
  COMPONENT(UIPayGroup, Component, payCard, posTool, xiaoPiao, thanksText, hintGroup)

  void InitFun();
  void PlayPayFun();

  Ref<UIPayCard> payCard;
  /// The card terminal.
  Ref<UiRect> posTool;
  /// The receipt that it prints.
  Ref<UiRect> xiaoPiao;
  Ref<Node> thanksText;
  /// The arrow that shows the swipe.
  Ref<Node> hintGroup;

 private:
  Tween toolSlide, receiptSlide, hintSwipe;
  std::optional<Vec2> hintRest;
};

/// The checkout panel itself.
class UISupermarket : public UIBase {
 public:
  COMPONENT(UISupermarket, UIBase, computeGroup, payGroup, btnClose)

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;
  void GoToPayStepFun();
  void OverBuyFun();

  Ref<UIComputeGroup> computeGroup;
  Ref<UIPayGroup> payGroup;
  Ref<Node> btnClose;

 private:
  /// Gives up the payment, leaving the goods in the cart.
  void CloseWithoutBuying();
  static void RefuseToOpen(const char* why);

  Action onCloseCallback;
};

/// Asks, at the doorway, whether she means to leave with goods she has not paid for.
class UIMarketPayHintPanel : public UIBase {
 public:
  COMPONENT(UIMarketPayHintPanel, UIBase, closeBtn, confirmBtn)

  void InitAll() override;
  void OnShow(const Args& args) override;

  Ref<Node> closeBtn, confirmBtn;
};

}  // namespace tt
