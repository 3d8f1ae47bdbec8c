/*
 * Checks shopping carts that count their goods and together tick off one shared shopping list.
 * Goods are copies from one template told apart by goodsName; putting one in or taking it out
 * updates the cart's count text, the marks on MarketTaskPanel and the cart's hint bubble. The
 * fixture builds two carts and a five-line list, and lets time pass after each good.
 */
#include "game/props/supermarket/market_cart.h"

#include "engine/text/text_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/supermarket/shelf_goods.h"
#include "game/props/supermarket/shopping_list.h"
#include "support/play_stage.h"

namespace tt {
namespace {

TEST(MarketCart, TheCountShowsAtLeastTwoDigitsAndTheMost) {
  // Three is padded to 03, while 123 is neither cut to two digits nor held to the maximum of 20.
  const std::pair<int, const char*> cases[] = {{0, "00/20"}, {3, "03/20"}, {20, "20/20"}, {123, "123/20"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(SupermarketCarVessel::CountText(count, 20), text);
}

/// Two carts and a shopping list of an apple, sushi, a shortcake, a shaved ice and a snack.
class Carts : public PlayStage {
 protected:
  static constexpr std::array<int, 5> kListed{0, 24, 56, 89, 100};

  Carts() {
    Node& list = Node::Create("list");
    MarketTaskPanel& panel = list.Add<MarketTaskPanel>();
    panel.taskContent = Node::Create("content", list).Add<UiRect>();
    // Pointers to the panel's five separate task fields let the loop fill them in list order,
    // before the panel gets its first frame.
    Ref<UITaskItem>* lines[] = {&panel.task1, &panel.task2, &panel.task3, &panel.task4, &panel.task5};
    for (size_t i = 0; i < kListed.size(); ++i) {
      UITaskItem& line = Node::Create("task", panel.taskContent->node()).Add<UITaskItem>();
      line.over = Node::Create("over", line.node());
      line.over->SetActive(false);
      line.curTask = kListed[i];
      *lines[i] = line;
    }
    StepFrames(1);
  }

  SupermarketCarVessel& AddCart(float x) {
    Node& bubble = Node::Create("bubble", place);
    bubble.SetActive(false);
    Node& cart = AddBox("cart", {x, 0}, {2, 2});
    Node& count = Node::Create("count", cart);
    SupermarketCarVessel& vessel = cart.Add<SupermarketCarVessel>();
    // The text and the bubble are wired up before InitAll, and the bubble starts inactive, so a
    // cart begins with no hint showing.
    vessel.theText = Node::Create("text", count).Add<TextRenderer>();
    vessel.marketHintGroup = bubble;
    vessel.InitAll();
    StepFrames(1);
    return vessel;
  }

  // Every copy comes from the same template and becomes a particular good only when goodsName is
  // set. It spawns at x 8, clear of the right cart, whose edge is at 5.
  BuyGoodsItem& Copy(int goods) {
    BuyGoodsItem& copy =
        *SpawnManager::CreateObject(kBuyGoodsTemplateId, place, Vec3(8, kGroundY, 0)).Get<BuyGoodsItem>();
    copy.goodsName = static_cast<GoodsPrefabName>(goods);
    return copy;
  }
  void PutIn(SupermarketCarVessel& cart, int goods) {
    cart.InVessel(Copy(goods));
    StepSeconds(1);
  }
  // Reads the list as five flags in line order, true where a line's over node is active.
  static std::array<bool, 5> Marks() {
    std::array<bool, 5> marks{};
    const auto lines = MarketTaskPanel::Instance().Lines();
    for (size_t i = 0; i < lines.size(); ++i) marks[i] = lines[i]->Over().ActiveSelf();
    return marks;
  }

  // Member initialisers run before the constructor's body, so both carts are built, and each has
  // stepped a frame, before the shopping list exists.
  SupermarketCarVessel& left = AddCart(-4);
  SupermarketCarVessel& right = AddCart(4);
};

TEST_F(Carts, GoodsInTwoCartsCompleteOneListAndTheBubbleGoesDownWithTheLastListedGood) {
  for (const int goods : {0, 24, 56}) PutIn(left, goods);
  PutIn(right, 89);
  EXPECT_EQ(Marks(), (std::array{true, true, true, true, false}));
  EXPECT_FALSE(right.isHintShowing);

  PutIn(right, 100);
  EXPECT_TRUE(MarketTaskPanel::Instance().IsCompleteAllTask());
  EXPECT_TRUE(right.isHintShowing);
  EXPECT_TRUE(right.marketHintGroup->ActiveSelf());
  // The right cart holds only 89 and 100; the count is its own, though the list is shared.
  EXPECT_EQ(right.theText->Text(), "02/20");

  // Another apple in the right cart keeps the mark when the left one's goes.
  PutIn(right, 0);
  // Apple 0 was the first good put into the left cart, so it is at the front.
  Ref<Goods> firstApple = left.childGoodss.front();
  firstApple->OutVessel(true);
  EXPECT_TRUE(Marks()[0]);
  EXPECT_TRUE(right.isHintShowing);

  // The snack was only ever in the right cart.
  Ref<Goods> snack = right.childGoodss[1];
  // The right cart was given 89, 100 and then 0, so index 1 is the snack.
  snack->OutVessel(true);
  EXPECT_FALSE(Marks()[4]);
  EXPECT_FALSE(right.isHintShowing);
  EXPECT_FALSE(right.marketHintGroup->ActiveSelf());
  EXPECT_EQ(right.marketHintGroup->LocalScale(), Vec3(0));

  // The right cart still has an apple, so this snack completes the list again, and the bubble
  // rises on the cart that received it.
  PutIn(left, 100);
  EXPECT_TRUE(left.isHintShowing);
}

TEST_F(Carts, OnlyCopiesGoInAndTheTwentyFirstIsRefusedWithARedCount) {
  Goods& teddy = SpawnTeddy({8, kGroundY});
  EXPECT_FALSE(left.CanInVessel(teddy));

  // No time passes between the twenty copies, so a good must count towards the limit as soon as it
  // is in, not once it has settled.
  for (int i = 0; i < left.maxNum; ++i) {
    BuyGoodsItem& copy = Copy(1);
    ASSERT_TRUE(left.CanInVessel(copy)) << i;
    left.InVessel(copy);
  }
  StepSeconds(1);
  EXPECT_EQ(left.theText->Text(), "20/20");
  // Asking IsCanIn on a full cart leaves the count's colour alone, as the next line checks.
  EXPECT_FALSE(left.IsCanIn());
  EXPECT_EQ(left.theText->color, left.rootColor);

  // The refused question itself turns the count red, so CanInVessel is not a pure query; the
  // colour returns within two seconds.
  EXPECT_FALSE(left.CanInVessel(Copy(1)));
  EXPECT_EQ(left.theText->color, SupermarketCarVessel::kFullColor);
  StepSeconds(2);
  EXPECT_EQ(left.theText->color, left.rootColor);
}

TEST_F(Carts, ALoadingCloseEmptiesTheCartAndTakesTheBubbleDown) {
  for (const int goods : kListed) PutIn(left, goods);
  ASSERT_TRUE(left.isHintShowing);
  left.ClearCarFun();
  StepFrames(1);
  EXPECT_TRUE(left.childGoodss.empty());
  // Searching the whole place also catches copies that left the cart's list but still lie about.
  EXPECT_TRUE(place->GetAllBelow<BuyGoodsItem>().empty());
  EXPECT_EQ(left.theText->Text(), "00/20");
  EXPECT_FALSE(left.isHintShowing);
}

}  // namespace
}  // namespace tt
