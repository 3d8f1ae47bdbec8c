/*
 * Runs the making of a baby from the seating of two parents to the moment it shows, and checks how
 * parents' looks are mixed. The fixture links two vessels and a spawn root to one maker; tests
 * either seat spawned characters or write the vessels' curCharaData and call MakeBaby themselves.
 * Results are read from the babies below the chute and from the making flag, so the simulated time
 * stepped decides what a test sees. The last two tests call static functions only and need no
 * stage.
 */
#include "game/props/baby_room/baby_maker.h"

#include <chrono>
#include <thread>

#include "engine/core/random.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/characters/orc.h"
#include "game/core/config/look_configs.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using enum ClothesPartType;

constexpr int kMermaid = 1101, kMerman = 1103, kGrandmother = 1112, kMermaidChild = 1106, kBaby = 1052, kHerOwn = 1491;

class BabyMaker : public PlayStage {
 protected:
  BabyMaker() {
    left = &AddVessel<BabyRoom_Vessel_Create>({-2, -1.5f}, {1.7f, 3}, _MyTitleEnum::justCharacter);
    right = &AddVessel<BabyRoom_Vessel_Create>({2, -1.5f}, {1.7f, 3}, _MyTitleEnum::justCharacter);
    Node& machine = AddBox("maker", {0, -1}, {1, 1});
    chute = &Node::Create("chute", machine);
    chute->SetPosition({0, kGroundY, 0});
    maker = &machine.Add<BabyRoom_CreateTool>();
    maker->comp_left = left;
    maker->comp_right = right;
    maker->tran_createRoot = chute;
    // The frame runs after the three links are set, so whatever the maker does on its first frame
    // finds both vessels and the root in place.
    StepFrames(1);
  }

  // The result is dereferenced unchecked, so the id must make an object that carries a T. The
  // default place at x = 8 is well away from the pods at -2 and 2.
  template <class T = Goods>
  T& Spawn(int id, Vec2 position = {8, kGroundY}) {
    return *SpawnManager::CreateObject(id, place, Vec3(position, 0)).Get<T>();
  }
  /// Until just after the landing.
  static void Seat(Vessel& seat, Goods& parent) {
    // Half a second is enough for the landing and short against the three seconds of making, so a
    // test can still look at the making in progress.
    seat.InVessel(parent, seat.pos());
    StepSeconds(0.5f);
  }
  // The name must exist in the configuration, as the lookup is dereferenced at once. The look is
  // returned by value, so a test may change it freely.
  static CharaLook LookOf(std::string_view name) { return *DefCharaConfig::GetMakeCharaData(name); }
  // Search::All is needed because a new baby's node stays inactive until the making ends; the
  // tests count it before that.
  std::vector<Ref<Ho_Baby>> Babies() const { return chute->GetAllBelow<Ho_Baby>(Search::All); }

  BabyRoom_Vessel_Create *left, *right;
  BabyRoom_CreateTool* maker;
  Node* chute;
};

TEST_F(BabyMaker, APodTakesAGrownUpTownspersonOnly) {
  const struct {
    int id;
    bool taken;
  } cases[] = {{kMermaid, true}, {kGrandmother, true}, {kMermaidChild, false},
               {kBaby, false},   {kHerOwn, false},     {kTeddyId, false}};
  // The pod is only asked and nobody is seated, so it is just as empty for the last candidate as
  // for the first.
  for (const auto& [id, taken] : cases) EXPECT_EQ(left->CanInVessel(Spawn(id)), taken) << id;
}

TEST_F(BabyMaker, TheSecondParentsLandingMakesABabyThatShowsThreeSecondsLater) {
  Goods& mother = Spawn<Character>(kMermaid, {-6, kGroundY});
  Goods& father = Spawn<Character>(kMerman, {6, kGroundY});
  Seat(*left, mother);
  EXPECT_FALSE(maker->making) << "one parent is not enough";
  EXPECT_TRUE(Babies().empty());

  Seat(*right, father);
  ASSERT_TRUE(maker->making);
  // The parents are locked for the making, but the switch that a save keeps stays on: leaving now saves them usable.
  for (Goods* parent : {&mother, &father}) {
    EXPECT_FALSE(parent->canTouch);
    EXPECT_TRUE(parent->CanTouchUnlocked());
  }
  ASSERT_EQ(Babies().size(), 1u);
  const Ref<Ho_Baby> baby = Babies().front();
  EXPECT_FALSE(baby->node().ActiveInHierarchy());
  EXPECT_TRUE(baby->node().Name().starts_with("baby_create_"));
  // Only a bound is checked: the baby may lie up to 0.7 to either side of the chute.
  EXPECT_LE(std::abs(baby->node().LocalPosition().x), 0.7f);

  // Counted from the second seating, the checks fall at 0.5 + 2.6 = 3.1 seconds and at 3.8. The
  // landing takes some of the first half second, so three seconds after it lies between the two.
  StepSeconds(2.6f);
  EXPECT_TRUE(maker->making);
  EXPECT_FALSE(baby->node().ActiveInHierarchy());
  StepSeconds(0.7f);
  EXPECT_FALSE(maker->making);
  EXPECT_TRUE(baby->node().ActiveInHierarchy());
  EXPECT_TRUE(mother.canTouch);
  EXPECT_TRUE(father.canTouch);
  EXPECT_EQ(Babies().size(), 1u) << "no second baby until a parent is seated again";
}

TEST_F(BabyMaker, AParentWhoCameWithThePlaceIsNoParentUntilSeatedAgain) {
  Goods& mother = Spawn<Character>(kMermaid, {-6, kGroundY});
  Goods& father = Spawn<Character>(kMerman, {6, kGroundY});
  // InitInVessel puts the mother in without filling curCharaData, and that is what keeps her from
  // counting as a parent. The four seconds below outlast a whole making, so an empty list means
  // that none began.
  ASSERT_TRUE(left->InitInVessel(mother));
  Seat(*right, father);
  StepSeconds(4);
  EXPECT_TRUE(Babies().empty());
  EXPECT_FALSE(left->curCharaData);
}

TEST_F(BabyMaker, TwoMermaidsGiveATailAndTwoHumansUnderpants) {
  const struct {
    std::string_view left, right;
    const char *tail, *pants;
  } cases[] = {{"npc_c1", "npc_c3", "yuwei/yuwei", ""}, {"npc_c10", "npc_c11", "", "neiku/neiku"}};
  for (const auto& [mum, dad, tail, pants] : cases) {
    // Writing the looks straight into the vessels skips the seating, so MakeBaby has to be called
    // by hand. Stepping 3.5 seconds outlasts the making, and the second pair starts with the maker
    // idle.
    left->curCharaData = LookOf(mum);
    right->curCharaData = LookOf(dad);
    maker->MakeBaby();
    StepSeconds(3.5f);
    const MakeCharaData& look = Babies().back()->CurMakeData;
    // Every string starts with an empty one, so starts_with alone would accept a tail where none
    // is expected. The second half closes that gap: an empty expectation demands an empty skin,
    // and "yuwei/yuwei" demands a skin that is there.
    EXPECT_TRUE(look.SkinOf(bbwb).starts_with(tail) && look.SkinOf(bbwb).empty() == !*tail) << look.SkinOf(bbwb);
    EXPECT_TRUE(look.SkinOf(bbznk).starts_with(pants) && look.SkinOf(bbznk).empty() == !*pants) << look.SkinOf(bbznk);
    // Each colour comes from one parent or the other.
    const auto fromOne = [&](std::string MakeCharaColorData::*key) {
      const std::string& got = look.curMakeCharaColorData.*key;
      return got == left->curCharaData->curMakeCharaColorData.*key ||
             got == right->curCharaData->curMakeCharaColorData.*key;
    };
    EXPECT_TRUE(fromOne(&MakeCharaColorData::CurFigureColorKeyName));
    EXPECT_TRUE(fromOne(&MakeCharaColorData::CurBangsColorKeyName));
    EXPECT_TRUE(fromOne(&MakeCharaColorData::CurEyeColorKeyName));
    EXPECT_TRUE(fromOne(&MakeCharaColorData::CurBrowColorKeyName));
  }
}

TEST(BabyMakerLooks, ATailIsTheSuitsOrElseTheLowerGarmentsAndNothingThereIsLegs) {
  // The second case settles the order: its lower garment is a tail, yet the suit "lianyi/LY1" is
  // not, and the answer is false. The lower garment counts only when there is no suit.
  const struct {
    std::string suit, pants;
    bool isFish;
  } cases[] = {{"yulianyi/yly3", "", true},
               {"lianyi/LY1", "yuxiayi/yxy2", false},
               {"", "yuxiayi/yxy2", true},
               {"", "kuzi/kz1", false},
               {"", "", false}};
  for (const auto& [suitSkin, pantsSkin, isFish] : cases) {
    CharaLook look;
    // Empty strings are left out of the dictionary, so these cases test a missing garment and not
    // one with an empty name.
    if (!suitSkin.empty()) look.SkinDict[suit] = suitSkin;
    if (!pantsSkin.empty()) look.SkinDict[pants] = pantsSkin;
    EXPECT_EQ(BabyRoom_CreateTool::IsFish(look), isFish) << suitSkin << " " << pantsSkin;
  }
}

// A game played again from the same seed mixes the same baby, and everything drawn after it is drawn the same.
TEST(BabyMakerLooks, MixingIsRepeatableFromTheGamesSeed) {
  const auto play = [] {
    Random::Seed(7);
    std::vector<int> draws;
    // The seeds run 0, 37, 74 up to 370, which makes eleven mixes in a row.
    for (int seed = 0; seed < 400; seed += 37) draws.push_back(BabyRoom_CreateTool::RandomBool(seed));
    // One more draw from the shared generator shows that the mixing leaves it in the same state
    // both times.
    draws.push_back(Random::Range(0, 1'000'000));
    return draws;
  };
  const std::vector<int> first = play();
  // The clock has moved on meanwhile: a mix seeded from it would come out otherwise.
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_EQ(play(), first);
  // Both answers must turn up, or a RandomBool that gave the same answer for every seed would pass
  // the comparison above.
  EXPECT_TRUE(std::ranges::count(first, 1) > 0 && std::ranges::count(first, 0) > 0);
}

}  // namespace
}  // namespace tt
