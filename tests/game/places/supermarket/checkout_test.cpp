// The checkout, from the spot before the till to the payer's going home, with a cart and a list of the test's own.

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/food_config.h"
#include "game/core/dont_destory.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/goods/shopping.h"
#include "game/menus/supermarket/checkout_panel.h"
#include "game/places/supermarket/checkout_spot.h"
#include "game/props/doors.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {

class StubCart : public Component, public IShoppingCart {
 public:
  COMPONENT(StubCart, Component)
  std::vector<CartGood> CartGoods() const override { return goods; }
  void ClearCarFun() override { goods.clear(); }
  std::vector<CartGood> goods;
};
DEFINE_TYPE(StubCart);

class StubList : public Component, public IShoppingList {
 public:
  COMPONENT(StubList, Component)
  bool IsCompleteAllTask() override { return complete; }
  void ShowHintFun() override { ++hints; }
  bool complete = false;
  int hints = 0;
};
DEFINE_TYPE(StubList);

namespace {

constexpr GoodsPrefabName kApple = GoodsPrefabName::elem_Shuiguo_1, kDinner = GoodsPrefabName::compose_Cai_2;

class CheckoutTest : public WholeGame {
 protected:
  void SetUp() override {
    // Prices of the test's own, which need no fixed number of decimals to be shown.
    auto& prices = const_cast<ConfigManager::Table&>(ConfigManager::GetConfig(ConfigTableType::SupermarketConfig));
    prices.clear();
    for (const auto& [good, price] : {std::pair{kApple, 1.25f}, std::pair{kDinner, 3.0f}}) {
      const auto row = std::make_shared<SupermarketPanelConfigModel>();
      row->Name = EnumName(good);
      row->Price = price;
      prices.push_back(row);
    }
    Go(RoomNameType::Supermarket);
    list = &MyGlobal::activeRoom_Tf()->Add<StubList>();
    IShoppingList::inUse = list;
    spot = MyGlobal::activeRoom_Tf()->FindDeep("checkoutSpot")->Require<JieSuanVessel>();
  }

  StubCart& CartOf(int id) {
    Orc& shopper = *OrcRoster::GetOrSpawn(id);
    return shopper.node().Find("SupermarketPos")->GetOrAdd<StubCart>();
  }
  void DropOnSpot(int id) {
    Orc& shopper = *OrcRoster::GetOrSpawn(id);
    spot->HowDoInVessel(shopper, spot->node().Position());
  }
  static Ref<UISupermarket> Panel() {
    for (const Ref<UIBase>& shown : GameUI::uiIns_List()) {
      if (const Ref<UISupermarket> panel = shown.As<UISupermarket>()) return panel;
    }
    return {};
  }
  /// Drags each picture into the scanner, and waits for it to land in the bag.
  static void ScanAll(UISupermarket& panel) {
    const float scale = panel.node().GetAbove<Canvas>()->ScaleFactor();
    for (const Ref<UIScannerItem>& slot : panel.computeGroup->itemArr) {
      if (!slot->node().ActiveSelf()) continue;
      const Vec2 from = slot->node().Require<UiRect>().AnchoredPosition();
      const Vec2 zone{(slot->minX + slot->maxX) / 2, (slot->minY + slot->maxY) / 2};
      slot->OnDrag({.delta = (zone - from) * scale});
      StepSeconds(2);
    }
  }
  static void SwipeCard(UISupermarket& panel) {
    StepSeconds(1.1);  // The card slides in first.
    const float scale = panel.node().GetAbove<Canvas>()->ScaleFactor();
    panel.payGroup->payCard->OnDrag({.delta = Vec2(40, 400) * scale});
    StepSeconds(1.2);
  }

  Ref<StubList> list;
  Ref<JieSuanVessel> spot;
};

TEST_F(CheckoutTest, TheSpotOpensTheCheckoutOnlyForAShopperWhoseListIsDoneAndWhoseCartHoldsGoods) {
  CartOf(1).goods = {{kApple, {}}};
  DropOnSpot(1);
  StepSeconds(1);
  EXPECT_EQ(list->hints, 1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_Supermarket));

  list->complete = true;
  CartOf(2);
  DropOnSpot(2);
  StepSeconds(1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_Supermarket));
  EXPECT_TRUE(DontDestory::Instance().isCanPay);

  DropOnSpot(1);
  EXPECT_FALSE(DontDestory::Instance().isCanPay);
  EXPECT_FALSE(IsTouchOn());
  StepSeconds(0.6);
  EXPECT_TRUE(IsTouchOn());
  ASSERT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_Supermarket));
  EXPECT_EQ(DontDestory::Instance().curPayOrc, OrcRoster::GetOrc(1));
  EXPECT_EQ(list->hints, 1);

  // Another shopper while the payment runs is only turned to the till.
  CartOf(2).goods = {{kDinner, {}}};
  DropOnSpot(2);
  StepSeconds(0.6);
  EXPECT_EQ(DontDestory::Instance().curPayOrc, OrcRoster::GetOrc(1));
}

TEST_F(CheckoutTest, ClosingWithoutPayingKeepsTheCartAndLetsHerPayLater) {
  list->complete = true;
  CartOf(1).goods = {{kApple, {}}, {kDinner, {}}};
  DropOnSpot(1);
  StepSeconds(0.6);
  Ref<UISupermarket> panel = Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(std::ranges::count_if(panel->computeGroup->itemArr, [](auto& slot) { return slot->node().ActiveSelf(); }),
            2);
  panel->btnClose->Require<Button>().onClick();
  StepSeconds(1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_Supermarket));
  EXPECT_TRUE(DontDestory::Instance().isCanPay);
  EXPECT_EQ(CartOf(1).goods.size(), 2u);
}

TEST_F(CheckoutTest, PayingFilesTheGoodsInTheCatsFridgeAndSendsTheKittenHome) {
  list->complete = true;
  CartOf(1).goods = {{kApple, {}}, {kApple, {}}, {kDinner, {}}};
  DropOnSpot(1);
  StepSeconds(0.6);
  Ref<UISupermarket> panel = Panel();
  ASSERT_TRUE(panel);
  ScanAll(*panel);
  EXPECT_EQ(panel->computeGroup->payContent->ChildCount() - 1, 3);  // Beside the hidden line that is copied.
  EXPECT_EQ(panel->computeGroup->priceText->Text(), "5.5");
  ASSERT_TRUE(panel->payGroup->node().ActiveSelf());
  SwipeCard(*panel);
  Settle();
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::CatHouse);
  // The garden gate to the supermarket opens the fridge with the shopping in it.
  StepSeconds(3);
  EXPECT_FALSE(DontDestory::Instance().needShowIceBox);
  EXPECT_TRUE(MyGlobal::activeRoom_Tf()->Find("kitchen/fridge")->Require<DoorSpineAnim>().isOpened);
  const std::vector<MarketGoodsInfo>& stock =
      SaveManager::DataInfo().iceBoxGoodsDic[static_cast<int>(RoomNameType::CatHouse)];
  ASSERT_EQ(stock.size(), 2u);
  EXPECT_EQ(stock[0].num, 2);
  EXPECT_EQ(stock[1].num, 1);
}

// One who lives in none of the three homes is not sent anywhere, and the checkout must still take her again.
TEST_F(CheckoutTest, APayerWhoIsNotSentHomeCanPayAgain) {
  list->complete = true;
  CartOf(3).goods = {{kDinner, {}}};
  DropOnSpot(3);
  StepSeconds(0.6);
  Ref<UISupermarket> panel = Panel();
  ASSERT_TRUE(panel);
  ScanAll(*panel);
  SwipeCard(*panel);
  StepSeconds(1);
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::Supermarket);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_Supermarket));
  EXPECT_EQ(SaveManager::DataInfo().iceBoxGoodsDic[static_cast<int>(RoomNameType::CatHouse)].at(0).theName, kDinner);
  EXPECT_TRUE(CartOf(3).goods.empty());

  CartOf(3).goods = {{kApple, {}}};
  DropOnSpot(3);
  StepSeconds(0.6);
  EXPECT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_Supermarket));
}

TEST_F(CheckoutTest, APictureIsPricedOnceAndOnlyInTheScannerAndTheCardMovesOnlyUpThroughTheSlot) {
  list->complete = true;
  CartOf(1).goods = {{kApple, {}}, {kDinner, {}}};
  DropOnSpot(1);
  StepSeconds(0.6);
  const Ref<UISupermarket> panel = Panel();
  ASSERT_TRUE(panel);
  const float scale = panel->node().GetAbove<Canvas>()->ScaleFactor();
  UIScannerItem& apple = *panel->computeGroup->itemArr[0];
  UiRect& rect = apple.node().Require<UiRect>();
  const Vec2 home = rect.AnchoredPosition();

  // Short of the scanner it snaps back, unpriced.
  apple.OnDrag({.delta = Vec2(0, -200) * scale});
  apple.OnEndDrag({});
  EXPECT_EQ(rect.AnchoredPosition(), home);
  EXPECT_EQ(panel->computeGroup->totalPrice, 0);

  // In the scanner it is priced, and a second drag of it changes nothing.
  const Vec2 zone{(apple.minX + apple.maxX) / 2, (apple.minY + apple.maxY) / 2};
  apple.OnDrag({.delta = (zone - home) * scale});
  apple.OnDrag({.delta = Vec2(10, 10) * scale});
  StepSeconds(2);
  EXPECT_FLOAT_EQ(panel->computeGroup->totalPrice, 1.25f);
  EXPECT_FALSE(panel->payGroup->node().ActiveSelf());
  ScanAll(*panel);
  ASSERT_TRUE(panel->payGroup->node().ActiveSelf());

  UIPayCard& card = *panel->payGroup->payCard;
  UiRect& cardRect = card.node().Require<UiRect>();
  card.OnDrag({.delta = Vec2(0, 900) * scale});  // Still sliding in.
  EXPECT_FALSE(card.canDrag);
  StepSeconds(1.1);
  card.OnDrag({.delta = Vec2(300, -500) * scale});
  EXPECT_EQ(cardRect.AnchoredPosition(), Vec2(card.originalPosition.x, card.minY));
  card.OnDrag({.delta = Vec2(0, 200) * scale});
  EXPECT_TRUE(card.canDrag);  // Not yet through the slot.
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::Supermarket);
}

TEST_F(CheckoutTest, TheDoorwayAsksBeforeSheLeavesWithGoodsNotPaidFor) {
  const Ref<Node> doors = MyGlobal::activeRoom_Tf()->Find("doors");
  const auto tap = [&](std::string_view button) { doors->FindDeep(button)->Require<MyCollButton>().onTouchClick(); };
  tap("openBtn");
  StepSeconds(0.6);
  CartOf(1).goods = {{kApple, {}}};
  tap("sceneBtn");
  StepSeconds(0.6);
  ASSERT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_MarketPayHintPanel));
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::Supermarket);

  // "Yes": she stays to pay.
  const auto press = [](std::string_view button) {
    for (const Ref<UIBase>& shown : GameUI::uiIns_List()) {
      if (const Ref<UIMarketPayHintPanel> hint = shown.As<UIMarketPayHintPanel>()) {
        hint->node().FindDeep(button)->Require<Button>().onClick();
      }
    }
  };
  press("confirmBtn");
  StepSeconds(1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_MarketPayHintPanel));
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::Supermarket);

  // "No": she leaves for the town all the same.
  tap("sceneBtn");
  StepSeconds(0.6);
  press("closeBtn");
  Settle();
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::SelectRoom);
}

TEST_F(CheckoutTest, TheDoorwayLeadsStraightOutWhenNoCartHoldsAnything) {
  const Ref<Node> doors = MyGlobal::activeRoom_Tf()->Find("doors");
  doors->FindDeep("openBtn")->Require<MyCollButton>().onTouchClick();
  StepSeconds(0.6);
  doors->FindDeep("sceneBtn")->Require<MyCollButton>().onTouchClick();
  Settle();
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::SelectRoom);
}

}  // namespace
}  // namespace tt
