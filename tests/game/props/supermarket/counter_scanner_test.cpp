/*
 * Checks a checkout scanner that adds a food's price to a total on its screen. CanPay decides
 * whether a food may be rung up, from its position, the time since the last one and the foods
 * already paid; ScannerPayItemFun then does the ringing up.
 */
#include "game/props/supermarket/counter_scanner.h"

#include "engine/text/text_renderer.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// A scanner whose scan area is a two-unit square about the origin, with a total on its screen.
class CounterScanner : public PlayStage {
 protected:
  CounterScanner() {
    Node& area = AddBox("scanArea", {0, 0}, {2, 2});
    Node& node = Node::Create("scanner", place);
    scanner = &node.Add<UIScannerTool>();
    scanner->scannerCol = area.Get<Collider>();
    scanner->priceText = Node::Create("total", node).Add<TextRenderer>();
    StepFrames(1);
  }

  UIScannerTool* scanner = nullptr;
};

TEST_F(CounterScanner, AFoodOverItIsRungUpOnceAtTheUnlistedPriceWithTwoDecimals) {
  EXPECT_EQ(IFoodScanner::inUse.get(), scanner);
  EXPECT_EQ(scanner->priceText->Text(), "0.00");
  Food& food = AddGoods<Food>({0, -0.5f});
  // The scan area reaches from -1 to 1, so a food at x 5 is outside it.
  Food& aside = AddGoods<Food>({5, -0.5f});
  EXPECT_FALSE(scanner->CanPay(aside));
  ASSERT_TRUE(scanner->CanPay(food));
  scanner->ScannerPayItemFun(food);
  EXPECT_EQ(scanner->priceText->Text(), "1.23");
  // The one-second wait is over by now, so only having been paid already can rule this food out.
  StepSeconds(1.1f);
  EXPECT_FALSE(scanner->CanPay(food));
}

TEST_F(CounterScanner, ItTakesAtMostOneFoodASecondAndForgetsItsFoodsWhenReset) {
  Food& first = AddGoods<Food>({0, -0.5f});
  Food& second = AddGoods<Food>({0.2f, -0.5f});
  scanner->ScannerPayItemFun(first);
  StepSeconds(0.5f);
  EXPECT_FALSE(scanner->CanPay(second));
  // Together with the half second above this makes 1.1 seconds, just past the wait.
  StepSeconds(0.6f);
  ASSERT_TRUE(scanner->CanPay(second));
  scanner->ScannerPayItemFun(second);
  EXPECT_EQ(scanner->priceText->Text(), "2.46");

  // The reset clears both the total and the paid foods, which is why the first food can be paid
  // again.
  scanner->InitToolFun();
  StepSeconds(1.1f);
  EXPECT_EQ(scanner->priceText->Text(), "0.00");
  EXPECT_TRUE(scanner->CanPay(first));
}

}  // namespace
}  // namespace tt
