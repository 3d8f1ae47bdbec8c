/*
 * Builds a small bag and crystal balls in a play stage, and checks what they take in, where it
 * goes and how it comes out again. Goods handed to the bag's body either join the row, if they are
 * balls, or look for an empty ball there, and fall back out if there is none. A ball hit on its
 * own takes the nearest goods it may touch, and lets them out at the next hit. Moves take time, so
 * the tests step the clock before looking at where things ended up.
 */
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/bag/bag_panel.h"
#include "game/bag/crystal_ball.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/decorating.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kBallId = 30750;

// Stands for a person: the override is all that sets it apart from other toys.
class Rider : public Toys {
 public:
  COMPONENT(Rider, Toys)
  bool IsCharacter() const override { return true; }
};

// Stands for furniture, known by the interface it carries rather than by an override.
class Piece : public Toys, public IFurniture {
 public:
  COMPONENT(Piece, Toys)
};

DEFINE_TYPE(Rider);
DEFINE_TYPE(Piece);

/// The bag with its body, its holder, and one tab whose row holds crystal balls.
class Bag : public PlayStage {
 protected:
  Bag() {
    // The root stays switched off until the tree below is whole. The open button and the list of
    // tabs are not set here, so the bag has to find them itself once it wakes.
    Node& root = Node::Create("bag", place, false);
    bag = root.Add<BagBanShi>();
    Node& open = Node::Create("Open_Btn", root);
    open.Add<UiRect>();
    open.Add<Button>();
    Node& body = Node::Create("Ban", root);
    body.Add<UiRect>();
    body.Add<BoxCollider>().size = {4, 1};
    // Well below the heights at which the tests put their toys, so that nothing lands in the bag
    // without being handed to it.
    body.SetPosition({0, -8, 0});
    vessel = body.Add<Bag_Vessel>();
    Node::Create("Hold", root);
    Node& list = Node::Create("ScrollView", root);
    list.Add<UiRect>();
    list.Add<ScrollView>();
    row = Node::Create("content_goods", list).Add<Bag_ContentGoods_Vessel>();
    bag->seleTitlePar = Node::Create("chosen", root);
    bag->unSeleTitlePar = Node::Create("others", root);
    Node& tab = Node::Create("goodsTab", *bag->seleTitlePar);
    tab.Add<BoxCollider>();
    tab.Add<Bag_TitleItem>().titleType = BagBanTitleType::goods;
    root.SetActive(true);
    // The bag gets a frame to wake before a tab is chosen.
    StepFrames(1);
    bag->SwitchTitleItem(BagBanTitleType::goods);
    // Registered last, so that announced counts only what a test brings about and not the building
    // of the bag.
    EventManager::Register(EventID::onOpenCloseBagBan, &root, [this] { ++announced; });
  }

  Bag_CrystalBall& SpawnBall(Vec2 at) {
    Bag_CrystalBall& ball = *SpawnManager::CreateObject(kBallId, place, Vec3(at, 0)).Get<Bag_CrystalBall>();
    // The new ball gets a frame to set itself up before it is used.
    StepFrames(1);
    return ball;
  }

  Ref<BagBanShi> bag;
  Ref<Bag_Vessel> vessel;
  Ref<Bag_ContentGoods_Vessel> row;
  int announced = 0;
};

TEST_F(Bag, ItNeverOpensAndEveryFifthPressWaitsForAnAdvertisement) {
  // The count is static and outlives the bag, so presses from another test would otherwise shift
  // the fifth.
  BagBanShi::clickOpenBtnCount = 0;
  for (int press = 1; press <= 6; ++press) {
    bag->PressOpenButton();
    StepFrames(1);
    // Six presses leave the count at 1, 2, 3, 4, 0 and 1.
    EXPECT_EQ(BagBanShi::clickOpenBtnCount, press == 5 ? 0 : press % 5) << press;
    EXPECT_FALSE(bag->IsBanShiOpen());
  }
  EXPECT_EQ(announced, 0);
}

TEST_F(Bag, ClosingItShutMovesNothingAndSaysNothing) {
  const Vec2 button = bag->open_Btn->node().Require<UiRect>().AnchoredPosition();
  bag->CloseBanShi(BagBanShi::kCloseSeconds, BagBanShi::kCloseDelay);
  // The close was given a delay, so a wrong move or event might only show after a while.
  StepSeconds(1);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(bag->open_Btn->node().Require<UiRect>().AnchoredPosition(), button);
}

TEST_F(Bag, TheOpenButtonStepsAsideInHerHomeOnly) {
  // The other room comes second, so the button must also find its way back from the shift, not
  // just stay where it was.
  for (const auto& [room, shift] :
       {std::pair{RoomNameType::Furn_Home, BagBanShi::kFurnHomeShift}, std::pair{RoomNameType::SelectRoom, 0.f}}) {
    // The room is set before the news of it goes out, and both name the same one, so it does not
    // matter which of them the bag reads.
    ActivePlace::Get().roomType = room;
    EventManager::Send(EventID::DoneLoading, room, std::string());
    EXPECT_FLOAT_EQ(bag->open_Btn->node().Require<UiRect>().AnchoredPosition().x, bag->StartPosX + shift);
  }
}

TEST_F(Bag, ShutTabsTakeNoTap) {
  bag->SetTitleCanUse(false);
  for (const Ref<Bag_TitleItem>& tab : bag->titleItems) EXPECT_FALSE(tab->canClick);
  bag->SetTitleCanUse(true);
  EXPECT_TRUE(bag->titleItems.front()->canClick);
}

TEST_F(Bag, ItsBodyTakesAnyGoodsButPeopleAndFurniture) {
  EXPECT_TRUE(vessel->CanInVesselTitle(SpawnBall({3, 0})));
  Goods& teddy = SpawnTeddy({0, 0});
  // With no titles left the teddy would match nothing by title, so being let in shows that the
  // body does not ask for them.
  teddy.hitTitles.clear();
  EXPECT_TRUE(vessel->CanInVesselTitle(teddy)) << "whatever its titles say";
  EXPECT_FALSE(vessel->CanInVesselTitle(AddGoods<Rider>({1, 0})));
  EXPECT_FALSE(vessel->CanInVesselTitle(AddGoods<Piece>({2, 0})));
}

TEST_F(Bag, ABallJoinsTheRowAndAToyGoesIntoTheNearestEmptyBall) {
  Bag_CrystalBall& ball = SpawnBall({0, 0});
  vessel->PutInBagBan({ball});
  StepFrames(1);
  EXPECT_TRUE(row->ContainStuff(ball));
  // A ball handed to the bag is stored as it is. It must stay empty to be able to take the toy
  // that follows.
  EXPECT_FALSE(ball.packGoods);

  Goods& teddy = SpawnTeddy({2, 0});
  vessel->PutInBagBan({teddy});
  StepSeconds(0.5);
  EXPECT_EQ(ball.packGoods.get(), &teddy);
  EXPECT_TRUE(teddy.node().IsInside(ball.node()));
  // While packed, the toy cannot be picked up on its own.
  EXPECT_FALSE(teddy.canTouch);
}

TEST_F(Bag, WithNoEmptyBallAToyShakesAndFallsBackOut) {
  Goods& teddy = SpawnTeddy({2, 0});
  vessel->PutInBagBan({teddy});
  // The toy waits in this list while it shakes, and leaves it when it drops out.
  EXPECT_EQ(vessel->waitOutGoodsList.size(), 1u);
  // One shake's time more than all the shakes take, to let the fall out of the bag begin.
  StepSeconds(Bag_Vessel::kShakeSeconds * (Bag_Vessel::kShakes + 1));
  EXPECT_TRUE(vessel->waitOutGoodsList.empty());
  EXPECT_FALSE(teddy.node().IsInside(bag->node()));

  // A loading that starts while one shakes drops it at once.
  vessel->PutInBagBan({teddy});
  // No time is stepped after this, so the handler itself must empty the list and free the toy.
  EventManager::Send(EventID::StartLoading);
  EXPECT_TRUE(vessel->waitOutGoodsList.empty());
  EXPECT_FALSE(teddy.node().IsInside(bag->node()));
}

using CrystalBall = PlayStage;

TEST_F(CrystalBall, AThingFillsTheHolderByItsLargerSideAndNeverGrowsPastOneAndAHalf) {
  Bag_CrystalBall& ball = *SpawnManager::CreateObject(kBallId, place, Vec3(0)).Get<Bag_CrystalBall>();
  StepFrames(1);
  // The expected values are given in terms of this width, so the test holds for a holder of
  // another size.
  const float holder = ball.ballVessel->node().Require<BoxCollider>().size.x;
  Goods& teddy = SpawnTeddy({4, 0});
  struct Case {
    Vec2 size;
    float defScale, scale, y;
  };
  // A thing twice as wide as the holder is halved and hangs lower by half its scaled height, a
  // quarter of the holder. A tiny one stops at 1.5, and 0.1 * 1.5 / 2 gives 0.075. In the third
  // case the size already includes the scale of 2, so the bare thing is half the holder. It would
  // fit at 2 but stops at 1.5, which makes it 0.75 holders high and lowers it by 0.375.
  for (const Case& each : {Case{{2 * holder, holder}, 1, 0.5f, -0.25f * holder},
                           Case{{0.1f, 0.1f}, 1, Bag_CrystalBall::kLargestScale, -0.075f},
                           Case{{holder, holder}, 2, Bag_CrystalBall::kLargestScale, -0.375f * holder}}) {
    teddy.size = each.size;
    teddy.defScale = Vec3(each.defScale);
    float scale = 0;
    Vec3 at{0};
    ball.CalculateLocalPosScale(teddy, scale, at);
    EXPECT_FLOAT_EQ(scale, each.scale) << each.size.x;
    EXPECT_NEAR(at.y, each.y, 1e-5f) << each.size.x;
    EXPECT_EQ(at.x, 0);
  }
}

TEST_F(CrystalBall, ItTakesTheNearestTouchableGoodsAndLetsItOutAtItsOwnSize) {
  Bag_CrystalBall& ball = *SpawnManager::CreateObject(kBallId, place, Vec3(0, kGroundY, 0)).Get<Bag_CrystalBall>();
  Bag_CrystalBall& other = *SpawnManager::CreateObject(kBallId, place, Vec3(0.2f, kGroundY, 0)).Get<Bag_CrystalBall>();
  StepFrames(1);
  Goods& front = SpawnTeddy({0, kGroundY});
  Goods& back = SpawnTeddy({0.1f, kGroundY});
  Goods& untouchable = SpawnTeddy({-0.1f, kGroundY});
  // All three teddies overlap the ball, so only z and canTouch can decide between them.
  front.SetPos({0, kGroundY, -1});
  back.SetPos({0.1f, kGroundY, 1});
  untouchable.SetPos({-0.1f, kGroundY, 2});
  untouchable.canTouch = false;
  const std::vector<Ref<Goods>> candidates = ball.Candidates();
  ASSERT_EQ(candidates.size(), 2u) << "neither the other ball nor the untouchable teddy";
  EXPECT_EQ(candidates.front().get(), &front) << "the nearest, with the smallest z";
  EXPECT_TRUE(std::ranges::find(candidates, Ref<Goods>(other)) == candidates.end());

  // Kept from before the packing, since the ball fits the goods to its holder by changing their
  // scale.
  const Vec3 defScale = front.defScale;
  ball.HitVessel(Vec2(ball.pos()));
  StepSeconds(0.5);
  EXPECT_EQ(ball.packGoods.get(), &front);
  EXPECT_TRUE(front.node().IsInside(ball.node()));
  EXPECT_FALSE(front.canTouch);

  // The same hit on a full ball empties it, and the teddy must come back touchable and at its old
  // scale.
  ball.HitVessel(Vec2(ball.pos()));
  StepSeconds(0.5);
  EXPECT_FALSE(ball.packGoods);
  EXPECT_FALSE(front.node().IsInside(ball.node()));
  EXPECT_TRUE(front.canTouch);
  EXPECT_EQ(front.node().LocalScale(), defScale);
}

}  // namespace
}  // namespace tt
