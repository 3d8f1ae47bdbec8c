/*
 * Checks which things the kitchen's special slots accept and what happens once something is set in
 * them. Slots are asked through CanInVessel first, which changes nothing, and then filled through
 * InVessel, after which the clock is stepped until the move or the pour has got far enough to be
 * looked at. The later tests read effects beyond the slot itself: a pot's inside hidden, an angle
 * kept for the record, a stream that grows and shrinks.
 */
#include "game/props/home/kitchen_slots.h"

#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/cup.h"
#include "game/props/pets.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using KitchenSlots = PlayStage;

// Each kitchenware slot takes its own kind only, and then only while it has room.
TEST_F(KitchenSlots, EachUtensilSlotTakesItsOwnKindAlone) {
  // The five slots share one place and size, so the type of slot is what tells the answers apart.
  // The whisk carries TevChuju2, and index 2 holds TevChujuVessel2, the one that must say yes.
  std::vector<Ref<Vessel>> slots = {
      &AddVessel<TevChujuVessel>({0, 0}, Vec2(2)), &AddVessel<TevChujuVessel1>({0, 0}, Vec2(2)),
      &AddVessel<TevChujuVessel2>({0, 0}, Vec2(2)), &AddVessel<TevChujuVessel3>({0, 0}, Vec2(2)),
      &AddVessel<TevChujuVessel4>({0, 0}, Vec2(2))};
  Goods& whisk = AddGoods({4, 0});
  whisk.node().Add<TevChuju2>();
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->CanInVessel(whisk), i == 2) << i;
  // A limit of 0 makes the slot full without putting anything in it, so the same whisk is now
  // refused for want of room.
  slots[2]->maxCount = 0;
  EXPECT_FALSE(slots[2]->CanInVessel(whisk)) << "a slot with no room";
}

// A lid goes on its rest, full or switched off as it may be, and shuts the pot's inside away until it comes off.
TEST_F(KitchenSlots, ALidGoesOnWhateverAndShutsThePotUntilItIsLifted) {
  Vessel& inside = AddVessel({0, 0}, Vec2(2));
  Node& restNode = AddBox("rest", {0, 1}, Vec2(2));
  Node::Create("at", restNode).SetLocalPosition({0, 0.2f, 0});
  auto& rest = restNode.Add<TevCoverVesselP1>();
  // The rest is told which vessel it covers; that vessel's whole node is switched off while the
  // lid lies there.
  rest.hidevessel = inside;
  rest.maxCount = 1;
  rest.InitAll();
  Goods& lid = AddGoods({4, 0});
  lid.node().Add<TevPotCover1>();
  Goods& otherLid = AddGoods({6, 0});
  otherLid.node().Add<TevPotCover2>();

  // Switched off by hand, the rest must still judge by the kind of lid: TevPotCover1 is taken and
  // TevPotCover2 is refused.
  rest.canUseVessel = false;
  EXPECT_TRUE(rest.CanInVessel(lid));
  EXPECT_FALSE(rest.CanInVessel(otherLid));
  rest.InVessel(lid, rest.pos());
  StepSeconds(1);
  EXPECT_FALSE(inside.node().ActiveSelf());
  EXPECT_TRUE(rest.CanInVessel(lid)) << "full, it still takes its lid";
  lid.OutVessel(true);
  // The inside is looked at a frame after the lid leaves, not in the same call.
  StepFrames(1);
  EXPECT_TRUE(inside.node().ActiveSelf());
}

TEST_F(KitchenSlots, NameSlotsMatchLetterCaseAndTheNoBabyPlaceTakesNoBabyOrPet) {
  auto& slot = AddVessel<Vessel_FurnOnly>({0, 0}, Vec2(2));
  slot.TypeName = "FurnYouLing";
  // The slot looks for its TypeName anywhere in the name, with letter case counting:
  // "myFurnYouLing2" contains "FurnYouLing" and fits, while "furnyouling" does not.
  for (const auto& [name, takes] : {std::pair("myFurnYouLing2", true), {"FurnYouLing", true}, {"furnyouling", false}}) {
    Goods& thing = AddGoods({4, 0});
    thing.node().SetName(name);
    EXPECT_EQ(slot.CanInVessel(thing), takes) << name;
  }

  // This local hides the fixture's member of the same name, which is why the spawns below reach
  // the stage's node through this->.
  auto& place = AddVessel<TevNoBabyPet>({0, 0}, Vec2(4), _MyTitleEnum::chair);
  Goods& baby = *SpawnManager::CreateObject(1052, this->place, Vec3(6, kGroundY, 0)).Get<Goods>();
  Goods& pet = *SpawnManager::CreateObject(1013, this->place, Vec3(8, kGroundY, 0)).Get<Goods>();
  Goods& grownUp = *SpawnManager::CreateObject(1116, this->place, Vec3(10, kGroundY, 0)).Get<Goods>();
  EXPECT_FALSE(place.CanInVessel(baby));
  EXPECT_FALSE(place.CanInVessel(pet));
  EXPECT_TRUE(place.CanInVessel(grownUp));
}

// A slot for more than one ignores a thing's own spot, but takes the lean it gives, and keeps it in its record.
TEST_F(KitchenSlots, ANameSlotForSeveralStandsAThingAtItsOwnLean) {
  auto& slot = AddVessel<Kux_Vessel_Only>({0, 0}, Vec2(2));
  slot.TypeName = "mug";
  // Room for two is what makes the slot pass over the thing's own spot, given by "wpoint" below;
  // the lean from "rotitem" still counts.
  slot.maxCount = 2;
  Goods& mug = AddGoods({4, 0});
  mug.node().SetName("blueMug");
  Node::Create("wpoint", mug.node()).SetLocalPosition({0.7f, 0.4f, 0});
  Node::Create("rotitem", mug.node()).SetLocalAngles({0, 0, 30});
  slot.InVessel(mug, slot.pos());
  StepSeconds(1);
  EXPECT_TRUE(mug.node().IsInside(slot.node()));
  EXPECT_NEAR(mug.localAngle().z, 30, 1e-3f);
  // The live angle and the one for the record are separate fields, so both are checked; if they
  // differed, the thing would lean otherwise after a reload.
  EXPECT_NEAR(mug.endlocalAngle.z, 30, 1e-3f) << "the angle that its record keeps";
  EXPECT_GT(std::abs(mug.localPos().x - 0.7f), 0.1f) << "not at its own spot";
}

// The dispenser's stream runs for a second: a cup set in meanwhile stands under the spout, empty.
TEST_F(KitchenSlots, TheDispenserFillsOnlyTheCupThatStartsAPour) {
  constexpr int kDispenserCupId = 30854, kGlassId = 4300, kStreetMugId = 29286;
  Node& trayNode = AddBox("tray", {0, 0}, Vec2(2));
  Node::Create("spout", trayNode).SetLocalPosition({0, 0.1f, 0});
  Node& stream = Node::Create("stream", trayNode);
  // A stream of no height is a stream that is not running; the test reads its y scale to tell
  // whether water flows.
  stream.SetLocalScale({1, 0, 1});
  auto& tray = trayNode.Add<TevDrinkVessel>();
  tray.ColorName = "#FBDF28";
  tray.water = stream;
  tray.maxCount = 2;
  tray.InitAll();
  const auto cup = [&](int id, float x) {
    return SpawnManager::CreateObject(id, place, Vec3(x, kGroundY, 0)).Get<Cup>();
  };
  // The first two are of the dispenser's own kind, so that one can start the pour and the other
  // can arrive during it; the glass is there to be refused.
  const Ref<Cup> first = cup(kDispenserCupId, 4), second = cup(kDispenserCupId, 6), glass = cup(kGlassId, 8);
  StepFrames(1);

  EXPECT_FALSE(tray.CanInVessel(*glass)) << "only the dispenser's own cups";
  EXPECT_TRUE(tray.CanInVessel(*cup(kStreetMugId, 10))) << "and the haunted street's";
  tray.InVessel(*first, tray.pos());
  // At 0.3 seconds the pour is under way: the cup already bears the tray's colour as its water,
  // and the stream has some height.
  StepSeconds(0.3f);
  EXPECT_EQ(first->waterName, "#FBDF28");
  EXPECT_GT(stream.LocalScale().y, 0);
  // The second cup goes in while the first one's stream still runs. At 0.4 seconds it stands at
  // the spout's height but is empty, since it started no pour itself.
  tray.InVessel(*second, tray.pos());
  StepSeconds(0.1f);
  EXPECT_TRUE(second->isEmpty);
  EXPECT_NEAR(second->pos().y, tray.node().Child("spout").Position().y, 1e-4f) << "placed all the same";

  // Now 1.4 seconds have passed since the first cup, so the one-second stream is over and its
  // height is back at 0.
  StepSeconds(1);
  EXPECT_NEAR(stream.LocalScale().y, 0, 1e-4f);
  EXPECT_TRUE(tray.canadd);
}

}  // namespace
}  // namespace tt
