/*
 * Checks which vessel takes which cafe food, and how a jar and a plate's lid put the food under
 * them out of reach. Acceptance is asked through CanInVessel and needs both the right kind of food
 * and a fitting title. The jar and the lid are tested with food already in place, by watching the
 * colliders or canTouch as they open and close.
 */
#include "game/props/cafe/cafe_food.h"

#include "support/play_stage.h"

namespace tt {
namespace {

using CafeFood = PlayStage;

TEST_F(CafeFood, EachPlateTakesOnlyItsOwnKindOfFood) {
  CDC_JinYuVes& plate = AddVessel<CDC_JinYuVes>({-6, 0}, {2, 1}, _MyTitleEnum::shelf);
  CDC_GuanZiVes& jar = AddVessel<CDC_GuanZiVes>({0, 0}, {2, 1}, _MyTitleEnum::shelf);
  CDC_CoffeeToyVes& stand = AddVessel<CDC_CoffeeToyVes>({6, 0}, {2, 1}, _MyTitleEnum::shelf);
  Goods& cracker = AddGoods<CDC_JinYuGan>({-8, kGroundY});
  Goods& jerky = AddGoods<CDC_HuiYuGan>({-4, kGroundY});
  Goods& cake = AddGoods<CDC_CoffeeToy>({4, kGroundY});
  Goods& teddy = SpawnTeddy({8, kGroundY});
  struct Case {
    Vessel& vessel;
    Goods& goods;
    bool takes;
  };
  // Each vessel is tried with its own food and with at least one other thing, so one that takes
  // everything would fail too.
  for (const Case& c :
       {Case{plate, cracker, true}, Case{plate, jerky, false}, Case{plate, teddy, false}, Case{jar, jerky, true},
        Case{jar, cracker, false}, Case{stand, cake, true}, Case{stand, cracker, false}}) {
    EXPECT_EQ(c.vessel.CanInVessel(c.goods), c.takes) << c.vessel.node().Name() << " " << c.goods.node().Name();
  }
  // The kind alone is not enough: the vessel rules still ask for a title that the food is meant for.
  CDC_JinYuVes& chair = AddVessel<CDC_JinYuVes>({0, 4}, {2, 1}, _MyTitleEnum::character_Mouth);
  EXPECT_FALSE(chair.CanInVessel(cracker));
}

TEST_F(CafeFood, AClosedJarNeitherGivesNorTakesAndShutsAgainWhenItComesBack) {
  Node& body = AddBox("jar", {0, kGroundY}, {1, 1}, {0, 0.5f});
  // The jar is handed its vessel through a field but not this child, so the child's name and place
  // under the body matter.
  Node& closed = Node::Create("Closed", body);
  Vessel& inside = AddVessel<CDC_GuanZiVes>({0, kGroundY + 0.4f}, {0.8f, 0.8f}, _MyTitleEnum::shelf);
  inside.node().SetParent(body);
  Goods& jerky = AddGoods<CDC_HuiYuGan>({0, kGroundY + 0.4f});
  // The jerky is inside before the jar is set up, so the closed jar has to shut it in as well.
  inside.InVessel(jerky);
  body.Add<SortingGroup>();
  CDC_GuanZiToy& jar = body.Add<CDC_GuanZiToy>();
  jar.ves = inside;
  jar.InitAll();
  StepSeconds(0.5);
  // Both colliders must be on, the vessel's to take goods and the jerky's to be picked up.
  const auto reachable = [&] { return inside.this_Coll2D()->Enabled() && jerky.this_Coll2D()->Enabled(); };
  EXPECT_TRUE(closed.ActiveSelf());
  EXPECT_FALSE(reachable());

  jar.ClickFunc();
  EXPECT_TRUE(jar.isOpen);
  EXPECT_FALSE(closed.ActiveSelf());
  EXPECT_TRUE(reachable());

  // Opened, put away and brought back: it is shut a moment after it shows again, and not before.
  jar.isOpen = false;
  body.SetActive(false);
  body.SetActive(true);
  // The shutting falls between 0.3 s and 0.5 s after the jar shows again; until then the colliders
  // stay as they were left.
  StepSeconds(0.3);
  EXPECT_TRUE(reachable());
  StepSeconds(0.2);
  EXPECT_FALSE(reachable());
  EXPECT_TRUE(closed.ActiveSelf());
}

TEST_F(CafeFood, ALidCoversThePlatesFoodAndTakesThePlatesSize) {
  CDC_JinYuVes& plate = AddVessel<CDC_JinYuVes>({0, 0}, {2, 1}, _MyTitleEnum::shelf);
  Node& place = AddBox("lid", {0, 0.2f}, {2, 1});
  // The lid's place hangs under the plate's node, the only link the test makes between the two.
  place.SetParent(plate.node());
  CDC_PlateGaiVes& lidPlace = place.Add<CDC_PlateGaiVes>();
  lidPlace.Mytitle = _MyTitleEnum::shelf;
  // The lid starts out big and takes this size from the place when it is put there.
  lidPlace.isSmall = true;
  lidPlace.InitAll();
  Goods& cracker = AddGoods<CDC_JinYuGan>({-4, kGroundY});
  plate.InVessel(cracker);

  Node& lidNode = AddBox("plateLid", {4, kGroundY}, {1, 1}, {0, 0.5f});
  Node& small = Node::Create("small", lidNode);
  Node& big = Node::Create("big", lidNode);
  lidNode.Add<SortingGroup>();
  CDC_PlateGai& lid = lidNode.Add<CDC_PlateGai>();
  lid.InitAll();
  lid.Init_DoneData();
  EXPECT_TRUE(big.ActiveSelf());
  EXPECT_FALSE(lidPlace.CanInVessel(cracker));
  ASSERT_TRUE(lidPlace.CanInVessel(lid));

  lidPlace.InVessel(lid);
  EXPECT_TRUE(lid.isSmall);
  EXPECT_TRUE(small.ActiveSelf());
  EXPECT_FALSE(big.ActiveSelf());
  // The cracker is still on the plate, only locked, and becomes touchable again once the lid is
  // off.
  EXPECT_FALSE(cracker.canTouch);
  lidPlace.OutVessel(lid);
  EXPECT_TRUE(cracker.canTouch);
}

}  // namespace
}  // namespace tt
