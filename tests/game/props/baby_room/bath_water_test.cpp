/*
 * Checks how the baby room's tub, its faucet and the pool sink things into water, wet their
 * pictures and put both right again. A thing is first seated dry and its height noted; turning the
 * water on lowers it and switches its shading, and turning it off must bring it back to a height
 * measured from that note. The faucet drives the tub through waterVessel, and saving and loading
 * go through events that the objects answer themselves. Heights are compared only after enough
 * simulated time for the movement they follow.
 */
#include "game/props/baby_room/bath_water.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/characters/baby.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/baby_room/faucets.h"
#include "game/props/baby_room/pool.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kBaby = 1052;

class BabyBath : public PlayStage {
 protected:
  WaterVessel_babyroom& Tub() {
    auto& tub = AddVessel<WaterVessel_babyroom>({0, -2}, {4, 2});
    tub.maxCount = 4;
    return tub;
  }
  static void PutIn(Vessel& vessel, Goods& goods) {
    vessel.InVessel(goods, vessel.pos());
    StepSeconds(1);
  }
  /// A goods of that height, with a picture to be wetted.
  Toys& ToyOfHeight(float height) {
    Toys& toy = AddGoods({6, kGroundY});
    // The height matters because the depth of sinking is worked out from it.
    toy.size = {1, height};
    Node::Create("picture", toy.node()).Add<SpriteRenderer>();
    return toy;
  }
  static bool Wet(Goods& goods) {
    // The picture sits on a child node, so it is searched for below the goods. Goods count as wet
    // only with a property block, a picture and the mask switch at 1; without a picture the answer
    // is false.
    const Ref<SpriteRenderer> picture = goods.node().GetBelow<SpriteRenderer>(Search::All);
    return goods.mpb && picture && picture->overrides.GetInt("_IfMask") == 1;
  }
};

TEST_F(BabyBath, EachThingSinksByItsOwnDepth) {
  WaterVessel_babyroom& tub = Tub();
  const struct {
    // The depths fit 0.6 of the height with a limit of 0.8: 0.5 gives 0.3, while 3 would give 1.8
    // and is held at 0.8.
    float height, dip;
  } cases[] = {{1, 0.6f}, {0.5f, 0.3f}, {3, 0.8f}};
  for (const auto& [height, dip] : cases) EXPECT_FLOAT_EQ(tub.DipInWaterDeep(&ToyOfHeight(height)), dip) << height;
  EXPECT_FLOAT_EQ(tub.DipInWaterDeep(SpawnManager::CreateObject(kBaby, place).Get<Goods>()), 0.8f);

  Toys& marked = ToyOfHeight(1);
  // A child called waterPos overrides the reckoning from height: this toy is 1 high and would sink
  // 0.6, but the child's local y of 0.25 is taken.
  Node::Create("waterPos", marked.node()).SetLocalPosition({0, 0.25f, 0});
  EXPECT_FLOAT_EQ(tub.DipInWaterDeep(&marked), 0.25f);
}

TEST_F(BabyBath, ABabyIsOfferedItsBathAtOnceAndSinksAndBobsOnlyWhileTheWaterRuns) {
  WaterVessel_babyroom& tub = Tub();
  auto& baby = *SpawnManager::CreateObject(kBaby, place, Vec3(6, kGroundY, 0)).Get<Ho_Baby>();
  PutIn(tub, baby);
  EXPECT_EQ(std::ranges::count(baby.interTriggerList, Ref<IInteractionTrigger>(&tub)), 1);
  // Taken after the landing and before the water, this is the height that the sinking, the bobbing
  // and the return are measured against.
  const float dry = baby.pos().y;
  EXPECT_FALSE(Wet(baby));

  tub.ActivateWaterPoolFun();
  StepSeconds(0.55f);
  EXPECT_NEAR(baby.pos().y, dry - 0.8f, 0.02f);
  float highest = baby.pos().y;
  // The bobbing is sampled frame by frame, since one look could catch it at a low point. The
  // highest place should be 0.8 - 0.1 = 0.7 below dry.
  for (int frame = 0; frame < 150; ++frame) {
    StepFrames(1);
    highest = std::max(highest, baby.pos().y);
  }
  EXPECT_NEAR(highest, dry - 0.7f, 0.02f) << "it bobs by a tenth of a unit at most";
  EXPECT_TRUE(Wet(baby));

  tub.ActivateWaterPoolFun();
  // Sinking a second time would lower the baby by another 0.8. The tolerance of 0.11 leaves room
  // only for the bobbing.
  EXPECT_NEAR(baby.pos().y, highest, 0.11f) << "water already on changes nothing";

  tub.ForbiddenWaterPoolFun();
  StepSeconds(0.15f);
  EXPECT_NEAR(baby.pos().y, dry, 0.01f);
  EXPECT_FALSE(Wet(baby));
  // Running and draining the water must neither remove the tub's trigger nor add a second one.
  EXPECT_EQ(std::ranges::count(baby.interTriggerList, Ref<IInteractionTrigger>(&tub)), 1) << "dry, it bathes still";

  baby.OutVessel(true);
  StepFrames(1);
  EXPECT_TRUE(baby.interTriggerList.empty());
}

// The tub and the pool each undo only their own water: a toy under the pool's water keeps that look when the tub dries
// it, and the other way round.
TEST_F(BabyBath, EachKindOfWaterDriesOnlyWhatItWetted) {
  Toys& toy = ToyOfHeight(1);
  SpriteRenderer& picture = *toy.node().GetBelow<SpriteRenderer>();
  WaterVessel::SetWaterMat(toy, WaterLook{});
  WaterVessel_babyroom::SetDefMat(toy);
  EXPECT_EQ(picture.overrides.GetInt("_IfMask"), 1);

  // The pool's water is taken off with the pool's own function, so the second half starts with a
  // toy that the tub alone makes wet.
  WaterVessel::SetDefMat(toy);
  WaterVessel_babyroom::SetWaterMat(toy, false, Color{1, 0, 0, 1}, 0.5f, 0, 0.09f, 5, 3.53f);
  EXPECT_EQ(picture.material, WaterVessel_babyroom::SpriteWaterMaterial());
  WaterVessel_babyroom::SetDefMat(toy);
  EXPECT_EQ(picture.overrides.GetInt("_IfMask"), 0);
  EXPECT_NE(picture.material, WaterVessel_babyroom::SpriteWaterMaterial());
}

TEST_F(BabyBath, ASavedBathComesBackDryAndTheFaucetRunsItAgainInItsColour) {
  WaterVessel_babyroom& tub = Tub();
  Toys& toy = ToyOfHeight(1);
  PutIn(tub, toy);
  const float dry = toy.pos().y;

  Node& node = AddBox("faucet", {3, 0}, {1, 1});
  auto& faucet = node.Add<WaterFaucetTool_babyroom>();
  faucet.waterVessel = &tub;
  faucet.InitAll();
  faucet.OpenOrCloseFaucetFun();
  faucet.SetChildWaterColor(Color{1, 0.6f, 0.7f, 1});
  StepSeconds(1);
  ASSERT_TRUE(tub.isActivate);
  // The event puts sunken things back at their dry height before they are recorded. Otherwise a
  // loaded thing would start low and sink again from there.
  EventManager::Send(EventID::SaveRoomData_BeforeB);
  EXPECT_NEAR(toy.pos().y, dry, 0.01f) << "a save holds the dry height";

  WaterFaucetToolSaveData record;
  faucet.SaveTo(record);
  EXPECT_TRUE(record.open);
  // The faucet is closed and made white after the record is taken, so the open state and the
  // colour seen later can come only from LoadFrom.
  faucet.CloseFaucetFun();
  faucet.SetChildWaterColor(Color{1, 1, 1, 1});
  faucet.LoadFrom(record);
  EventManager::Send(EventID::ApplyRoomData_Done);
  EXPECT_FALSE(tub.isActivate) << "it waits for the place's things to settle";
  // The water may start only once the loaded things are in place, so it comes within three frames
  // of the event and not during it.
  StepFrames(3);
  EXPECT_TRUE(tub.isActivate);
  EXPECT_FLOAT_EQ(tub.maskColor.g, 0.6f);
  StepSeconds(1);
  EXPECT_TRUE(Wet(toy));
}

TEST_F(BabyBath, TheFaucetTogglesBackToWhereItWas) {
  WaterVessel_babyroom& tub = Tub();
  Node& node = AddBox("faucet", {3, 0}, {1, 1});
  // The drops are created before InitAll, which finds them by name and switches them off.
  Node::Create("Waterdrops", node).Add<ParticleSystem>();
  auto& faucet = node.Add<WaterFaucetTool_babyroom>();
  faucet.waterVessel = &tub;
  faucet.InitAll();
  EXPECT_FALSE(node.Find("Waterdrops")->ActiveSelf());
  faucet.OpenOrCloseFaucetFun();
  EXPECT_TRUE(faucet.isFaucetOpen && tub.isActivate && node.Find("Waterdrops")->ActiveSelf());
  faucet.OpenOrCloseFaucetFun();
  // With the terms joined by "or", the check fails if even one of the three is still on.
  EXPECT_FALSE(faucet.isFaucetOpen || tub.isActivate || node.Find("Waterdrops")->ActiveSelf());
}

TEST_F(BabyBath, ADrainedPoolLiftsEachThingClearOfItsLandingAndAlwaysTakesABaby) {
  auto& pool = AddVessel<WaterPool_Vessel>({0, -2}, {4, 2});
  pool.maxCount = 1;
  Toys& toy = ToyOfHeight(1.2f);
  PutIn(pool, toy);
  EXPECT_TRUE(pool.CanInVessel(*SpawnManager::CreateObject(kBaby, place, Vec3(6, kGroundY, 0)).Get<Goods>()))
      << "a full pool still takes a baby";
  const float landing = toy.localPos().y;
  pool.ActivateWaterPoolFun();
  StepSeconds(1);
  EXPECT_TRUE(Wet(toy));
  EXPECT_LT(toy.localPos().y, landing - 0.6f);
  pool.ForbiddenWaterPoolFun();
  EXPECT_FALSE(Wet(toy));
  // Half of the height 1.2 is 0.6, so a toy that sank by d ends at landing - d + 0.6. Together the
  // two height checks hold d between 0.6 and 0.85. No time is stepped after the draining, so the
  // lift is immediate.
  EXPECT_GT(toy.localPos().y, landing - 0.25f) << "lifted by half its height from where it sank";
  EXPECT_FLOAT_EQ(toy.localPos().z, 0);
  // Draining a pool that is already dry must be harmless, as it can be asked for twice.
  pool.ForbiddenWaterPoolFun();
  EXPECT_FALSE(pool.isActivate);
}

}  // namespace
}  // namespace tt
