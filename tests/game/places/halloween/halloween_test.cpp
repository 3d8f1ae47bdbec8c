/*
 * Tries the haunted street's props on a bare stage: a cup, a tool hook, a planting bed, a gift
 * machine and two chains of lights. Each test builds just the nodes its prop needs, then calls the
 * prop's methods or steps the clock and reads its state back. The bed and the lights depend on
 * time, so the steps between their checks matter as much as the calls.
 */
#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/storage/key_value_file.h"
#include "game/places/halloween/halloween_garden.h"
#include "game/places/halloween/halloween_spooks.h"
#include "game/props/crab_holes.h"
#include "game/props/tev_cup.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class HauntedStreet : public PlayStage {};

TEST_F(HauntedStreet, AnEmptiedCupKeepsItsTintAndShowsTheNextColourOnTheSameWater) {
  Node& node = AddBox("mug", {0, kGroundY}, Vec2(1));
  SpriteRenderer& water = Node::Create("cupWhite", node).Add<SpriteRenderer>();
  TevCup& cup = node.Add<TevCup>();
  cup.waterColorSR = water;
  cup.OnLoaded();
  cup.InitAll();

  cup.SetFull("#FF0000");
  EXPECT_FALSE(cup.isEmpty);
  EXPECT_TRUE(water.node().ActiveSelf());
  cup.SetEmpty();
  EXPECT_TRUE(cup.isEmpty);
  EXPECT_FALSE(water.node().ActiveSelf());
  EXPECT_EQ(water.color, Color::FromHex("#FF0000").value()) << "the tint stays while the cup is empty";
  cup.SetFull("#00FF00");
  EXPECT_TRUE(water.node().ActiveSelf());
  EXPECT_EQ(water.color, Color::FromHex("#00FF00").value());
  // A colour that does not parse leaves the cup empty.
  cup.SetEmpty();
  cup.SetFull("#nothing");
  EXPECT_TRUE(cup.isEmpty);
}

TEST_F(HauntedStreet, AToolHangsOnlyOnItsOwnHookHoweverFullTheHookIs) {
  auto& hook = AddVessel<HallowenToolVessel>({0, 0}, Vec2(1), _MyTitleEnum::shelf);
  hook.index = 3;
  // With no room at all, a hook that went by its count would refuse tool 3 as well; that it hangs
  // shows that the index alone decides.
  hook.maxCount = 0;
  struct Case {
    int toolIndex;
    bool hangs;
  };
  for (const auto& [toolIndex, hangs] : {Case{3, true}, Case{2, false}, Case{0, false}}) {
    Toys& tool = AddGoods({4, kGroundY});
    tool.node().Add<HallowenTool>().index = toolIndex;
    EXPECT_EQ(hook.CanInVessel(tool), hangs) << toolIndex;
  }
  Toys& plain = AddGoods({4, kGroundY});
  EXPECT_FALSE(hook.CanInVessel(plain)) << "a goods that is no tool";
}

TEST_F(HauntedStreet, ABedGrowsAStageASecondAndNoSeedReplantsIt) {
  Node& bedNode = AddBox("bed", {0, kGroundY}, Vec2(2, 1));
  HallowenPlantItem& bed = bedNode.Add<HallowenPlantItem>();
  bed.Start();
  bed.Seed(2);
  EXPECT_EQ(bed.seed, 2);
  EXPECT_EQ(bed.grow, 0);
  bed.Seed(5);
  EXPECT_EQ(bed.seed, 2) << "a planted bed takes no other seed";
  bed.OnWatered();
  EXPECT_EQ(bed.grow, 0) << "it rests for a second after planting";
  StepSeconds(1.1);
  // No time passes between these ten: the first takes grow from 0 to 1 and starts a new rest, and
  // the other nine fall into it.
  for (int watering = 0; watering < 10; ++watering) bed.OnWatered();
  EXPECT_EQ(bed.grow, 1) << "one stage however often it is watered in that second";
  StepSeconds(1.1);
  bed.OnWatered();
  StepSeconds(1.1);
  bed.OnWatered();
  EXPECT_EQ(bed.grow, HallowenPlantItem::kRipe);
  StepSeconds(1.1);
  bed.OnWatered();
  EXPECT_EQ(bed.grow, HallowenPlantItem::kRipe) << "more water does nothing";
}

TEST_F(HauntedStreet, TheStreetsCrabsGiveTheirFirstGiftOnceOnADevice) {
  // The mark lies in Preferences, not in the machine, so one left by an earlier run would cost
  // this run its first gift.
  Preferences::Set(HallowenShowPx::kFirstGiftKey, std::string());
  HallowenShowPx& machine = Node::Create("crabs", place).Add<HallowenShowPx>();
  machine.createObjectID = {"first", "a", "b", "c"};
  EXPECT_EQ(machine.CreateGoods(), "first");
  EXPECT_EQ(Preferences::Get<std::string>(HallowenShowPx::kFirstGiftKey), "Ok");
  std::set<std::string> later;
  // The set drops repeats, so it shows both that all three come up and that "first" does not
  // return. With even draws, one given id is missed with a chance of (2/3)^60, about 3 in 100
  // billion.
  for (int run = 0; run < 60; ++run) later.insert(machine.CreateGoods());
  EXPECT_EQ(later, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(HauntedStreet, TheTwoLightChainsTakeTurnsEachSecondTheSecondFirst) {
  Node& chains = Node::Create("chains", place);
  Node& first = Node::Create("part1", chains);
  Node& second = Node::Create("part2", chains);
  HallowenCollorlight& lights = chains.Add<HallowenCollorlight>();
  lights.part1 = {&first};
  lights.part2 = {&second};
  // The first turn is taken at once, without a second's wait; each later step of one second
  // crosses one change.
  StepFrames(2);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  StepSeconds(1);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  StepSeconds(1);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
}

}  // namespace
}  // namespace tt
