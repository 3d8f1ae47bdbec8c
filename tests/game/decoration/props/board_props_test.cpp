#include "game/decoration/props/board_props.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/goods/toys.h"
#include "game/props/kit/kit.h"
#include "game/props/open_light.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class BoardProps : public PlayStage {
 protected:
  static constexpr int kAdultId = 1116, kBabyId = 1052, kOrangeId = 504;

  template <class T>
  T& Spawn(int id, Vec2 position) {
    return *SpawnManager::CreateObject(id, place, Vec3(position, 0)).Get<T>();
  }
  /// A sofa at the origin whose seats are at x = -1 and 1, turning its sitters left.
  Chair_Shafa& Sofa() {
    Node& node = AddBox("sofa", {0, 0}, {4, 2});
    Node::Create("charaPoint", node).SetLocalPosition({-1, 0.2f, 0});
    Node::Create("charaPoint2", node).SetLocalPosition({1, 0.2f, 0});
    auto& sofa = node.Add<Chair_Shafa>();
    sofa.maxCount = 2;
    sofa.charaTowards = kFacingLeft;
    sofa.InitAll();
    return sofa;
  }
  /// A grill on the ground, with its switch, which starts unlit.
  furn_ShaoKaoVessel& Grill() {
    Node& button = AddBox("switch", {3, 0}, {0.5f, 0.5f});
    Node::Create("fire", button);
    auto& light = button.Add<OpenLight>();
    light.isLighting = false;
    light.multiple = 0;
    light.InitAll();
    auto& grill = AddVessel<furn_ShaoKaoVessel>({0, 0}, {3, 1}, _MyTitleEnum::food);
    grill.collButton = light;
    grill.InitAll();
    return grill;
  }
  static void PutIn(Vessel& vessel, Goods& goods, float x) {
    vessel.InVessel(goods, {x, 0, 0});
    StepSeconds(1);
  }
  static bool Smokes(Goods& food) {
    const Ref<Node> smoke = food.node().Find("hotSmoke");
    return smoke && smoke->ActiveInHierarchy();
  }
};

// Beyond an end she sits on that end's seat; between them where she was dropped, at the right seat's height. A child
// sits higher, and a little back from the way she faces.
TEST_F(BoardProps, TheSofaForTwoSeatsEachWhereSheWasDropped) {
  struct Case {
    int id;
    float dropX, seatX, seatY;
  };
  const Case cases[] = {{kAdultId, -3, -1, 0.2f},
                        {kAdultId, 3, 1, 0.2f},
                        {kAdultId, 0.4f, 0.4f, 0.2f},
                        {MyConst::people_child, -3, -0.85f, 0.55f}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.dropX);
    auto& sofa = Sofa();
    auto& sitter = Spawn<Character>(each.id, {each.dropX, kGroundY});
    PutIn(sofa, sitter, each.dropX);
    EXPECT_EQ(sitter.node().Parent().get(), &sofa.node());
    EXPECT_NEAR(sitter.localPos().x, each.seatX, 1e-3f);
    EXPECT_NEAR(sitter.localPos().y, each.seatY, 1e-3f);
    EXPECT_EQ(sitter.stateDefAnim, "tuozhuai/zuo");
    sofa.OutVessel(sitter);
    EXPECT_EQ(sitter.stateDefAnim, "daiji/moren1");
  }
}

TEST_F(BoardProps, TheGrillTakesFoodButNeverABaby) {
  auto& grill = Grill();
  EXPECT_FALSE(grill.CanInVessel(Spawn<Ho_Baby>(kBabyId, {-8, kGroundY})));
  EXPECT_TRUE(grill.CanInVessel(Spawn<Goods>(kOrangeId, {8, kGroundY})));
}

// Lit, it smokes what lies on it; put out, the smoke lingers a second; lit again within it, the same smoke stays.
TEST_F(BoardProps, TheLitGrillSmokesItsFoodUntilASecondAfterTheFireIsOut) {
  auto& grill = Grill();
  auto& food = Spawn<Goods>(kOrangeId, {0, 1});
  PutIn(grill, food, 0);
  EXPECT_FALSE(Smokes(food));

  grill.collButton->onTouchClick();
  StepFrames(2);
  ASSERT_TRUE(Smokes(food));
  const Ref<Node> smoke = food.node().Find("hotSmoke");

  grill.collButton->onTouchClick();
  StepSeconds(0.5f);
  EXPECT_TRUE(Smokes(food));
  grill.collButton->onTouchClick();
  StepSeconds(1.5f);
  EXPECT_TRUE(Smokes(food));
  EXPECT_EQ(food.node().Find("hotSmoke").get(), smoke.get());

  grill.collButton->onTouchClick();
  StepSeconds(1.5f);
  EXPECT_FALSE(Smokes(food));
}

TEST_F(BoardProps, TheToyShowsItsPlacedPictureOnlyOncePutDown) {
  Toys& toy = AddGoods<Toys>({0, 0});
  toy.node().Add<SpriteRenderer>();
  Node& placed = Node::Create("placed", toy.node());
  placed.Add<SpriteRenderer>();
  toy.node().Add<Toys_DownEvent>().Start();
  auto& shelf = AddVessel({4, 0}, {2, 1}, _MyTitleEnum::shelf);

  PutIn(shelf, toy, 4);
  EXPECT_FALSE(toy.node().Get<SpriteRenderer>()->Enabled());
  EXPECT_TRUE(placed.ActiveSelf());
  shelf.OutVessel(toy);
  EXPECT_TRUE(toy.node().Get<SpriteRenderer>()->Enabled());
  EXPECT_FALSE(placed.ActiveSelf());
}

// Only the fish's skeletons are masked, so that it swims behind the tank's sand; taken out, it shows whole again.
TEST_F(BoardProps, AFishInTheTankIsHiddenByItsMaskUntilTakenOut) {
  auto& tank = AddVessel<BanShi_yigang>({0, 0}, {3, 2}, _MyTitleEnum::shelf);
  Toys& fish = AddGoods<Toys>({5, 0});
  Node& body = Node::Create("body", fish.node());
  auto& skeleton = body.Add<Skeleton>();
  auto& sprite = fish.node().Add<SpriteRenderer>();
  body.SetActive(false);

  PutIn(tank, fish, 0);
  EXPECT_EQ(skeleton.maskInteraction, MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(sprite.maskInteraction, MaskInteraction::None);
  tank.OutVessel(fish);
  EXPECT_EQ(skeleton.maskInteraction, MaskInteraction::None);
}

TEST_F(BoardProps, TheMarkerIsKeptInsideItsRectangleWhenLetGo) {
  Toys& toy = AddGoods<Toys>({0, 0});
  Node& marker = Node::Create("marker", toy.node());
  auto& keeper = marker.Add<Banshi_CamEndPos>();
  Node& left = Node::Create("left", place);
  Node& right = Node::Create("right", place);
  left.SetPosition({-2, -1, 0});
  right.SetPosition({2, 1, 0});
  keeper.left = left;
  keeper.right = right;
  keeper.Start();
  toy.node().SetPosition({5, -4, 0});
  toy.touchSign().onTouchUp();
  EXPECT_NEAR(marker.Position().x, 2, 1e-4f);
  EXPECT_NEAR(marker.Position().y, -1, 1e-4f);
}

// The bag holds a capybara's thing at its middle, at the height of the thing's own "bagPoint" where it has one and
// where it was let go otherwise; anything else is refused.
TEST_F(BoardProps, TheBagTakesOnlyCapybaraThingsAndHoldsEachAtItsBagPoint) {
  struct Case {
    std::optional<float> bagPoint;
    float dropY, heldY;
  };
  const Case cases[] = {{0.4f, 0.9f, 0.4f}, {std::nullopt, 0.3f, 0.3f}};
  for (const Case& each : cases) {
    auto& bag = AddVessel<BagVessel>({0, 0}, {3, 2}, _MyTitleEnum::shelf);
    Toys& thing = AddGoods<Toys>({6, 0});
    thing.node().Add<Kapibala_BagTitle>();
    if (each.bagPoint) Node::Create("bagPoint", thing.node()).SetLocalPosition({0, *each.bagPoint, 0});
    ASSERT_TRUE(bag.CanInVessel(thing));
    bag.InVessel(thing, {0.7f, each.dropY, 0});
    StepSeconds(1);
    EXPECT_NEAR(thing.localPos().x, 0, 1e-3f);
    EXPECT_NEAR(thing.localPos().y, each.heldY, 1e-3f);
    EXPECT_FALSE(bag.CanInVessel(AddGoods<Toys>({-6, 0})));
  }
}

// The stand fills an empty cup of the kit's with its drink, leaves a full one's as it is, and takes no other cup.
TEST_F(BoardProps, TheCupStandFillsOnlyAnEmptyCupOfTheKit) {
  auto& stand = AddVessel<Cup_banshi_Vessel>({0, 0}, {2, 1}, _MyTitleEnum::shelf);
  stand.ColorName = "tea";
  stand.maxCount = 2;
  auto& empty = AddGoods<Kux_banshi_cup>({4, 0});
  empty.ChangeCupState("");
  auto& full = AddGoods<Kux_banshi_cup>({6, 0});
  // Filled as a save would leave it: this bare cup has no picture of milk to show.
  full.waterName = "milk";
  full.isEmpty = false;
  EXPECT_FALSE(stand.CanInVessel(AddGoods<Cup>({8, 0})));
  PutIn(stand, empty, -0.5f);
  PutIn(stand, full, 0.5f);
  EXPECT_EQ(empty.waterName, "tea");
  EXPECT_EQ(full.waterName, "milk");
}

}  // namespace
}  // namespace tt
