/*
 * Puts babies and grown-ups into beds, seats, a counter, a stove and a fish tank, and checks where
 * they come to rest, which animation they take and which motions they are offered. Furniture
 * builds a vessel with named child nodes as its spots, and PutIn drops someone in and waits for
 * the landing. The fixture records the change in count from each offer event, so 1 is an offer
 * made and -1 one withdrawn.
 */
#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/home/beds.h"
#include "game/props/home/home_seats.h"
#include "game/vessels/hand_slot.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class HomeFurniture : public PlayStage {
 protected:
  static constexpr int kAdultId = 1116, kBabyId = 1052;

  HomeFurniture() {
    // Only the change in count is kept. The tests read the kind from the vessel and the offer
    // itself from the actor's list.
    EventManager::Register(EventID::onSeleInterTar, place.get(), [this](const Args& args) {
      announced.push_back(args.Get<InterEventArgs>(0).triggerCountModified);
    });
  }

  template <class T>
  T& Spawn(int id, Vec2 position = {8, kGroundY}) {
    return *SpawnManager::CreateObject(id, place, Vec3(position, 0)).Get<T>();
  }
  /// A vessel with the named children, set up after them.
  template <class T>
  T& Furniture(Vec2 center, std::initializer_list<std::pair<std::string, Vec2>> children) {
    Node& node = AddBox("furniture", center, {4, 2});
    for (const auto& [name, at] : children) Node::Create(name, node).SetLocalPosition({at, 0});
    T& vessel = node.Add<T>();
    // InitAll runs before the caller can set fields on the returned vessel, so a test whose fields
    // matter during setup has to call it again.
    vessel.InitAll();
    return vessel;
  }
  static void PutIn(Vessel& vessel, Goods& goods) {
    vessel.InVessel(goods, vessel.pos());
    // The move into the vessel takes time; position, animation and offers are read after it has
    // ended.
    StepSeconds(1);
  }
  static bool Lists(Actor& actor, IInteractionTrigger& trigger) {
    return std::ranges::count(actor.interTriggerList, Ref<IInteractionTrigger>(&trigger)) == 1;
  }

  std::vector<int> announced;
};

TEST_F(HomeFurniture, TheCoveredBedTucksEachSleeperInAtItsSpotAndTakesItsKindFromWhoeverCameLast) {
  // The spots lie apart from the pillow and from one another, so a sleeper's position tells which
  // spot was used.
  auto& bed = Furniture<TevHo_Bed>(
      {0, 0}, {{"pillow", {0, 0}}, {"big", {1, 0.5f}}, {"small", {0.5f, 0.4f}}, {"baby", {-1, 0.3f}}});
  bed.big = bed.node().Find("big");
  bed.small = bed.node().Find("small");
  bed.baby = bed.node().Find("baby");
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  auto& adult = Spawn<Character>(kAdultId, {-8, kGroundY});

  PutIn(bed, baby);
  EXPECT_EQ(bed.interType, InterType::baby_bed);
  EXPECT_NEAR(baby.localPos().x, -1, 1e-4f);
  EXPECT_NEAR(baby.localPos().y, 0.3f, 1e-4f);
  EXPECT_EQ(baby.stateDefAnim, Ho_Baby::animName_shui);
  EXPECT_TRUE(Lists(baby, bed));
  EXPECT_TRUE(announced.empty()) << "a baby's bed opens no panel";

  // The adult pushes the baby out, and the bed is a grown-up's bed again.
  PutIn(bed, adult);
  EXPECT_FALSE(Lists(baby, bed));
  EXPECT_EQ(baby.stateDefAnim, "moren");
  EXPECT_EQ(bed.interType, InterType::bed);
  EXPECT_NEAR(adult.localPos().x, 1, 1e-4f);
  EXPECT_EQ(adult.stateDefAnim, "shui");
  EXPECT_EQ(adult.GetNowToward(), kFacingRight);
  // A single 1 for the grown-up: neither the baby's coming nor its being pushed out was announced.
  EXPECT_EQ(announced, std::vector{1});
  EXPECT_EQ(adult.skAnim->maskInteraction, MaskInteraction::VisibleInsideMask) << "the blanket covers her";

  adult.OutVessel(true);
  StepFrames(1);
  EXPECT_EQ(adult.skAnim->maskInteraction, MaskInteraction::None);
  EXPECT_EQ(adult.stateDefAnim, "daiji/moren1");
  EXPECT_FALSE(Lists(adult, bed));
  // The grown-up's leaving is announced with -1, which balances the 1 from lying down.
  EXPECT_EQ(announced, (std::vector{1, -1}));
}

// A place's first furniture may have a baby already in bed: she lies at her spot, as if she had been put there.
TEST_F(HomeFurniture, ABabyAuthoredInTheCoveredBedLiesAtItsSpot) {
  auto& bed = Furniture<TevHo_Bed>({0, 0}, {{"pillow", {0, 0}}, {"baby", {-1, 0.3f}}});
  // The turn of 60 degrees is given to the pillow and not to the baby's spot, so the test shows
  // that the position comes from one and the angle from the other.
  bed.node().Find("pillow")->SetLocalAngles({0, 0, 60});
  bed.baby = bed.node().Find("baby");
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  baby.node().SetParent(bed.node());
  // No frame is stepped between this call and the checks: the baby has to be in place as soon as
  // it returns.
  bed.SettleAsAuthored(baby);
  EXPECT_NEAR(baby.localPos().x, -1, 1e-4f);
  EXPECT_NEAR(baby.localPos().y, 0.3f, 1e-4f);
  EXPECT_NEAR(baby.localAngle().z, 60, 1e-3f);
}

TEST_F(HomeFurniture, TheFourPosterLaysAChildHigherOnItsPillowAndTakesItsKindFromWhoeverCameLast) {
  auto& bed = Furniture<Palace_Ho_Bed>({0, 0}, {{"pillow", {1, 0.5f}}, {"cot", {-1, 0.3f}}});
  bed.babypoint = bed.node().Find("cot");
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  auto& adult = Spawn<Character>(kAdultId, {-8, kGroundY});
  auto& child = Spawn<Character>(kAdultId, {-8, kGroundY});
  // The child is the same character at a scale of 0.8, so the size alone makes the bed treat it
  // differently from the adult.
  child.node().SetLocalScale(Vec3(0.8f));

  PutIn(bed, baby);
  EXPECT_EQ(bed.interType, InterType::baby_bed);
  EXPECT_NEAR(baby.localPos().x, -1, 1e-4f);
  EXPECT_EQ(baby.stateDefAnim, "chuang/shui");
  EXPECT_TRUE(Lists(baby, bed));
  EXPECT_TRUE(announced.empty()) << "a baby's bed opens no panel";

  PutIn(bed, adult);
  // The kind has to be set back when a grown-up follows a baby, or the bed would go on offering a
  // baby's motions.
  EXPECT_EQ(bed.interType, InterType::bed) << "a grown-up after a baby is offered a grown-up's bed";
  EXPECT_EQ(baby.stateDefAnim, "moren");
  EXPECT_NEAR(adult.localPos().y, 0.5f, 1e-4f);
  EXPECT_EQ(adult.stateDefAnim, "shui");
  EXPECT_EQ(adult.skAnim->maskInteraction, MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(announced, std::vector{1});

  PutIn(bed, child);
  // The adult pushed out by the child must stand as usual and be drawn whole again, not stay
  // clipped by the blanket.
  EXPECT_EQ(adult.stateDefAnim, "daiji/moren1");
  EXPECT_EQ(adult.skAnim->maskInteraction, MaskInteraction::None);
  // The pillow is at 0.5 and a child lies 0.85 higher, at 1.35, while the adult lay at 0.5 itself.
  EXPECT_NEAR(child.localPos().y, 0.5f + 0.85f, 1e-4f);
  // The adult's offer is withdrawn before the child's is made, so the running total never goes
  // above 1.
  EXPECT_EQ(announced, (std::vector{1, -1, 1}));
}

TEST_F(HomeFurniture, ABabyPutInAFourPosterWithoutEaseIsHeldButNeverSleeps) {
  auto& bed = Furniture<Palace_Ho_Bed>({0, 0}, {{"pillow", {1, 0.5f}}, {"cot", {-1, 0.3f}}});
  bed.babypoint = bed.node().Find("cot");
  // With no ease set, the bed takes the baby as its vessel but skips what follows a normal
  // landing: no sleeping animation and no offer.
  bed.putInEase = Ease::Unset;
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  PutIn(bed, baby);
  EXPECT_EQ(baby.parentVessel.get(), &bed);
  EXPECT_NE(baby.stateDefAnim, "chuang/shui");
  EXPECT_TRUE(baby.interTriggerList.empty());
}

TEST_F(HomeFurniture, TheRockingBedOffersItselfToABabyAsToAGrownUp) {
  auto& bed = Furniture<Qob_SpineBedVessel>({0, 0}, {{"pillow", {0, 0}}});
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  PutIn(bed, baby);
  EXPECT_EQ(bed.interType, InterType::baby_bed);
  EXPECT_TRUE(Lists(baby, bed));
  // Here a baby's arrival is announced, unlike in the covered bed and the four-poster.
  EXPECT_EQ(announced, std::vector{1});
  // The pillow was not turned in this test, so the 60 degrees do not come from it.
  EXPECT_NEAR(baby.localAngle().z, 60, 1e-3f);

  auto& adult = Spawn<Character>(kAdultId, {-8, kGroundY});
  PutIn(bed, adult);
  EXPECT_EQ(bed.interType, InterType::bed);
  EXPECT_TRUE(Lists(adult, bed));
  EXPECT_FALSE(Lists(baby, bed));
}

TEST_F(HomeFurniture, AHandFullAtTheCounterKeepsWhatItHoldsUntilSheStepsAway) {
  auto& counter = Furniture<Qob_NormolGuiTaiVessel>({0, 0}, {});
  // The kind is what makes the counter offer anything; the next test leaves it unset and expects
  // neither an offer nor an announcement.
  counter.interType = InterType::chair;
  auto& adult = Spawn<Character>(kAdultId);
  PutIn(counter, adult);
  // While she is at the counter, neither hand lets a new thing replace what it holds. Leaving has
  // to undo this, or her hands would stay blocked elsewhere.
  EXPECT_FALSE(adult.rHandVessel->canOverride);
  EXPECT_FALSE(adult.lHandVessel->canOverride);
  EXPECT_TRUE(Lists(adult, counter));

  adult.OutVessel(true);
  StepFrames(1);
  EXPECT_TRUE(adult.rHandVessel->canOverride);
  EXPECT_FALSE(Lists(adult, counter));
  EXPECT_EQ(announced, (std::vector{1, -1}));
}

TEST_F(HomeFurniture, ACounterWithoutMotionsNeitherOffersNorAnnounces) {
  auto& counter = Furniture<Qob_NormolGuiTaiVessel>({0, 0}, {});
  auto& adult = Spawn<Character>(kAdultId);
  PutIn(counter, adult);
  adult.OutVessel(true);
  // Both coming and going are covered: a -1 without an earlier 1 would upset the count for whoever
  // listens.
  StepFrames(1);
  EXPECT_TRUE(adult.interTriggerList.empty());
  EXPECT_TRUE(announced.empty());
}

TEST_F(HomeFurniture, ABabyFloatsAtTheFishTankPointAndAGrownUpIsOfferedItsMotionsUntilItGoes) {
  auto& tank = Furniture<TevYugang>({0, 0}, {{"float", {1.5f, 0.5f}}});
  // The baby is placed at this point and gets no offer, although the tank has a kind set; the
  // grown-up after it does.
  tank.babypoint = tank.node().Find("float");
  tank.interType = InterType::vessel_bathtub;
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  auto& adult = Spawn<Character>(kAdultId, {-8, kGroundY});
  PutIn(tank, baby);
  EXPECT_NEAR(baby.localPos().x, 1.5f, 1e-4f);
  EXPECT_TRUE(baby.interTriggerList.empty());
  PutIn(tank, adult);
  EXPECT_TRUE(Lists(adult, tank));

  // The adult is still in the tank when it is removed, so the tank itself has to take its trigger
  // out of the adult's list.
  tank.OnDele();
  EXPECT_FALSE(Lists(adult, tank));
}

TEST_F(HomeFurniture, ATouchOnTheKitchenPieceSendsEveryCookAwayFromTheStove) {
  Node& kitchen = AddBox("kitchen", {0, 0}, {6, 3});
  Toys& piece = kitchen.Add<Toys>();
  // The stove sits on a child of the piece with its own collider, so a touch on the piece has to
  // reach a vessel below it.
  Node& hob = Node::Create("hob", kitchen);
  hob.Add<BoxCollider>().size = {4, 1};
  auto& stove = hob.Add<Vessel_zaotai>();
  // Room for two, so that the second cook does not push out the first and both are there for the
  // touch.
  stove.maxCount = 2;
  stove.InitAll();
  auto& first = Spawn<Character>(kAdultId, {-8, kGroundY});
  auto& second = Spawn<Character>(kAdultId, {8, kGroundY});
  PutIn(stove, first);
  PutIn(stove, second);
  ASSERT_EQ(stove.childGoodss.size(), 2u);

  // Forgets the offers from coming in, so that the count below covers the touch alone.
  announced.clear();
  piece.onTouchDown();
  // Each is taken out, and then dropped from where it stands, which may be the stove again.
  EXPECT_EQ(std::ranges::count(announced, -1), 2);
  EXPECT_EQ(first.stateDefAnim, "daiji/moren1");
}

TEST_F(HomeFurniture, TheSingleChairSeatsAGrownUpFacingRightAtTheFarSide) {
  auto& chair = Furniture<Qob_SingleChair>({0, 0}, {{"charaPoint", {0, 0.2f}}});
  auto& adult = Spawn<Character>(kAdultId, {-8, kGroundY});
  // Turned before sitting down, since the 0.89 below is the place for someone who faces right. The
  // seat point itself is at 0, so the offset comes from the chair.
  adult.SwitchToward(kFacingRight);
  PutIn(chair, adult);
  EXPECT_EQ(adult.node().Parent()->Name(), "charaPoint");
  EXPECT_NEAR(adult.localPos().x, 0.89f, 1e-4f);
  EXPECT_EQ(adult.stateDefAnim, "tuozhuai/zuo");
  EXPECT_TRUE(Lists(adult, chair));
}

TEST_F(HomeFurniture, ThePianoStoolShowsItsSingingFishOnlyWhileAPianoMotionPlays) {
  auto& stool = Furniture<Qob_PianoChiar>({0, 0}, {{"charaPoint", {0, 0.2f}}, {"fish", {1, 1}}, {"notes", {1, 2}}});
  stool.yuSpine = stool.node().Find("fish");
  stool.yinfu = stool.node().Find("notes");
  // Called a second time, now that the fish and the notes are assigned; this run hides them.
  stool.InitAll();
  EXPECT_FALSE(stool.yuSpine->ActiveSelf());
  stool.onPlayAnim("Athird/gangqin_tanqin", kMotionStart);
  EXPECT_TRUE(stool.yuSpine->ActiveSelf() && stool.yinfu->ActiveSelf());
  // The end of a motion that is not a piano one must not hide the fish in the middle of a tune.
  stool.onPlayAnim("chi/chi2", kMotionEnd);
  EXPECT_TRUE(stool.yuSpine->ActiveSelf()) << "another motion leaves them be";

  auto& adult = Spawn<Character>(kAdultId);
  PutIn(stool, adult);
  adult.OutVessel(true);
  StepFrames(1);
  // No end of the piano motion was reported, so leaving the stool has to hide the fish by itself.
  EXPECT_FALSE(stool.yuSpine->ActiveSelf()) << "the pianist left mid-tune";
}

}  // namespace
}  // namespace tt
