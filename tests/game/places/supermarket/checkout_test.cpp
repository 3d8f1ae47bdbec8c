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
#include "game/core/spawn/spawn_manager.h"
#include "game/menus/supermarket/checkout_panel.h"
#include "game/menus/supermarket/purchase.h"
#include "game/places/supermarket/checkout_spot.h"
#include "game/props/doors.h"
#include "game/props/supermarket/market_cart.h"
#include "game/props/supermarket/shelf_goods.h"
#include "game/props/supermarket/shopping_list.h"
#include "game/shell/game_ui.h"
#include "game/shell/room_base.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {

namespace {

constexpr GoodsPrefabName kApple = GoodsPrefabName::elem_Shuiguo_1, kDinner = GoodsPrefabName::compose_Cai_2;

class CheckoutTest : public WholeGame {
 protected:
  void SetUp() override {
    // Prices of the test's own, ahead of the table's, which need no fixed number of decimals to be shown.
    auto& prices = const_cast<ConfigManager::Table&>(ConfigManager::GetConfig(ConfigTableType::SupermarketConfig));
    for (const auto& [good, price] : {std::pair{kApple, 1.25f}, std::pair{kDinner, 3.0f}}) {
      const auto row = std::make_shared<SupermarketPanelConfigModel>();
      row->Name = EnumName(good);
      row->Price = price;
      prices.insert(prices.begin(), row);
    }
    Go(RoomNameType::Supermarket);
    spot = MyGlobal::activeRoom_Tf()->FindDeep("checkoutSpot")->Require<JieSuanVessel>();
  }

  /// Her character's cart, with her in the shop beside the spot.
  static SupermarketCarVessel& CartOf(int id) {
    Orc& shopper = *OrcRoster::GetOrSpawn(id);
    if (!shopper.node().GetAbove<RoomBase>()) shopper.DropAt({50 + id, -3, 0});
    shopper.supermarketPos->SetActive(true);
    return *shopper.TheSupermarketCarVessel();
  }
  static void PutIn(int id, GoodsPrefabName good) {
    SupermarketCarVessel& cart = CartOf(id);
    BuyGoodsItem& copy = *SpawnManager::CreateObject(kBuyGoodsTemplateId, MyGlobal::activeRoom_Tf(), Vec3(50, -3, 0))
                              .Get<BuyGoodsItem>();
    copy.goodsName = good;
    cart.InVessel(copy);
    StepSeconds(1);
  }
  /// The five goods of the list, which completes it.
  static void PutInTheList(int id) {
    for (const int listed : MarketTaskPanel::Instance().Listed()) PutIn(id, static_cast<GoodsPrefabName>(listed));
  }
  static int Held(int id) { return static_cast<int>(purchase::CartGoods(CartOf(id)).size()); }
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

  Ref<JieSuanVessel> spot;
};

TEST_F(CheckoutTest, TheSpotOpensTheCheckoutOnlyForAShopperWhoseListIsDoneAndWhoseCartHoldsGoods) {
  PutIn(1, kApple);
  DropOnSpot(1);
  StepSeconds(1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_Supermarket));

  // The list is done with the goods in another character's cart.
  PutInTheList(4);
  ASSERT_TRUE(MarketTaskPanel::Instance().IsCompleteAllTask());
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

  // Another shopper while the payment runs is only turned to the till.
  PutIn(2, kDinner);
  DropOnSpot(2);
  StepSeconds(0.6);
  EXPECT_EQ(DontDestory::Instance().curPayOrc, OrcRoster::GetOrc(1));
}

TEST_F(CheckoutTest, ClosingWithoutPayingKeepsTheCartAndLetsHerPayLater) {
  PutInTheList(4);
  PutIn(1, kApple);
  PutIn(1, kDinner);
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
  EXPECT_EQ(Held(1), 2);
}

TEST_F(CheckoutTest, PayingFilesTheGoodsInTheCatsFridgeAndSendsTheKittenHome) {
  PutInTheList(4);
  for (const GoodsPrefabName good : {kApple, kApple, kDinner}) PutIn(1, good);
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
  PutInTheList(4);
  PutIn(3, kDinner);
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
  EXPECT_EQ(Held(3), 0);

  PutIn(3, kApple);
  DropOnSpot(3);
  StepSeconds(0.6);
  EXPECT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_Supermarket));
}

TEST_F(CheckoutTest, APictureIsPricedOnceAndOnlyInTheScannerAndTheCardMovesOnlyUpThroughTheSlot) {
  PutInTheList(4);
  PutIn(1, kApple);
  PutIn(1, kDinner);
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
  PutIn(1, kApple);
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
