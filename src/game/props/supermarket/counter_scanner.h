#pragma once

#include <vector>

#include "game/goods/food.h"

namespace tt {

class Collider;
class SpriteRenderer;
class TextRenderer;

/// The till's barcode scanner. Any food held over it is scanned once: a line with its picture and price joins the
/// little screen, the total grows, the light flashes and a receipt drops out. It takes at most one food a second, and
/// forgets what it scanned when the place is left.
class UIScannerTool : public Component, public IFoodScanner {
 public:
  COMPONENT(UIScannerTool, Component, uiPayItem, itemContent, priceText, scannerCol, CanUse, createPos, targetY,
            guangSpr, visibleLines, lineSpacing, totalPrice)
  METHODS(InitToolFun)

  void Start() override;
  void OnDestroy() override;

  bool CanPay(Food& theFood) override;
  void ScannerPayItemFun(Food& theFood) override;
  /// Empties the screen.
  void InitToolFun();

  /// An inactive line of the screen, with children "picture" and "price", that each new line copies.
  Ref<Node> uiPayItem;
  Ref<Node> itemContent;
  Ref<TextRenderer> priceText;
  Ref<Collider> scannerCol;
  bool CanUse = true;
  /// Where the receipts come out.
  Ref<Node> createPos;
  /// How far below `createPos` a receipt drops out.
  float targetY = -0.634f;
  Ref<SpriteRenderer> guangSpr;
  /// The screen shows this many lines, the latest at the bottom.
  int visibleLines = 3;
  float lineSpacing = 0.3f;
  float totalPrice = 0;

 private:
  float PriceOf(const Food& food) const;
  void AddLine(const Food& food, float price);
  void ShowTotal();
  void ScrollToLatest();
  void PrintReceipt();
  void FlashLight();

  std::vector<Ref<Food>> curFoodList;
  std::vector<Ref<Node>> lines;
  /// Where the lines stand before any has scrolled away.
  Vec3 linesHome{0};
};

}  // namespace tt
