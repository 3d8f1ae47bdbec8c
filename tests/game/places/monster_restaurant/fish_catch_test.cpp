/*
 * Checks the bag that decides which fish comes next, the reading of fish kinds from names, and the
 * two collection sets that take turns in paying a prize. The bag is drawn empty twice, to show
 * that it refills with the same mix. The set tests mark places as unlocked by hand and then report
 * a catch or announce that the room is built, and count the prizes that appear.
 */
#include "game/places/monster_restaurant/fish_catch.h"

#include <map>

#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(FishBag, EachRunOfNineteenBringsEveryKindAsOftenAsTheBagHoldsIt) {
  FishBag bag;
  for (int run = 0; run < 2; ++run) {
    std::map<FishType, int> drawn;
    for (int each = 0; each < 19; ++each) ++drawn[bag.Draw()];
    EXPECT_TRUE(bag.entries.empty());
    EXPECT_EQ(drawn.size(), 15u);
    for (const auto& [kind, times] : drawn) {
      // One kind comes three times, two kinds twice and the other twelve once: 3 + 4 + 12 makes
      // the nineteen draws.
      const int expected = kind == FishType::hetun                                   ? 3
                           : kind == FishType::ankangyu || kind == FishType::dianman ? 2
                                                                                     : 1;
      EXPECT_EQ(times, expected) << EnumName(kind);
    }
  }
}

// The part before the underscore has to match as a whole: "xia_2" is xia, but "xiaohuangyu" is a
// kind of its own although it begins with the same letters. An unknown or empty name gives no
// kind.
TEST(FishBag, KindsAreNamedByTheFirstPartOfANameWhateverItsCase) {
  const struct {
    std::string_view name;
    std::optional<FishType> kind;
  } cases[] = {
      {"hetun_1", FishType::hetun},           {"HeTun", FishType::hetun}, {"xia_2", FishType::xia},
      {"xiaohuangyu", FishType::xiaohuangyu}, {"shark_1", std::nullopt},  {"", std::nullopt},
  };
  for (const auto& each : cases) EXPECT_EQ(FishTypeNamed(each.name), each.kind) << each.name;
  EXPECT_EQ(SwimmingFishId(FishType::hetun), 15592);
  EXPECT_EQ(SwimmingFishId(static_cast<FishType>(15585)), 15600);
}

// Two sets of two places under a strip, as the games room has them, with the prize made at its foot.
class CollectionSets : public PlayStage {
 protected:
  CollectionSets() {
    Node& strip = Node::Create("strip", place);
    group = &strip.Add<Qob_CollectAreaGroup>();
    Node& first = Node::Create("collect1", strip);
    Node& second = Node::Create("collect2", strip);
    for (const char* name : {"hetun_1", "xia_1"}) sets[0].push_back(&AddPlace(first, name));
    for (const char* name : {"pangxie_2", "lanyu_2"}) sets[1].push_back(&AddPlace(second, name));
    group->collect1 = first;
    group->collect2 = second;
    group->AwardCreatePos = Node::Create("award", strip);
    group->InitAll();
  }

  Qob_CollectVessel& AddPlace(Node& set, const char* name) {
    Node& spot = AddBox(name, {0, 0}, Vec2(1));
    spot.SetParent(set);
    Node::Create("Unlocked", spot, false);
    auto& vessel = spot.Add<Qob_CollectVessel>();
    vessel.InitAll();
    return vessel;
  }
  void Unlock(int set) {
    // Sets only the flag. The group is not told, and the Unlocked picture stays as it was until
    // something refreshes it.
    for (Qob_CollectVessel* each : sets[set]) each->isUnLocked = true;
  }
  // Counts the spawned objects in use with this id, so a prize shows up as a rise from 0 to 1.
  int Prizes(int id) const { return static_cast<int>(SpawnManager::GetUsingCacheBaseId(id).size()); }

  Qob_CollectAreaGroup* group;
  std::vector<Qob_CollectVessel*> sets[2];
};

TEST_F(CollectionSets, AFullSetPaysItsOwnPrizeASecondLaterAndHandsOverToTheOtherAllLocked) {
  EXPECT_EQ(sets[0][0]->theType, FishType::hetun);
  Unlock(0);
  group->CollectOneFishFun();
  // The prize is due after one second: at 0.9 there is none yet, and at 1.1 it is there.
  StepSeconds(0.9);
  EXPECT_EQ(Prizes(group->awardId1), 0);
  StepSeconds(0.2);
  EXPECT_EQ(Prizes(group->awardId1), 1);
  EXPECT_FALSE(group->isCollect1);
  EXPECT_FALSE(group->collect1->ActiveSelf());
  EXPECT_TRUE(group->collect2->ActiveSelf());
  // The set that has paid is locked again at once, so that it starts empty when its turn comes
  // back.
  for (const auto* each : sets[0]) EXPECT_FALSE(each->isUnLocked);

  Unlock(1);
  group->CollectOneFishFun();
  StepSeconds(1.1);
  EXPECT_EQ(Prizes(group->awardId2), 1);
  EXPECT_TRUE(group->isCollect1);
  EXPECT_TRUE(group->collect1->ActiveSelf());
}

TEST_F(CollectionSets, ASetSavedFullPaysWhenThePlaceIsBuilt) {
  Unlock(0);
  sets[1][0]->isUnLocked = true;
  // On this event a full set pays within two frames, without the one-second wait that follows a
  // catch.
  EventManager::Send(EventID::Init_Done);
  StepFrames(2);
  EXPECT_EQ(Prizes(group->awardId1), 1);
  EXPECT_FALSE(group->isCollect1);
  // Every place of both sets is locked again, and the other set's half-filled one shows it.
  EXPECT_FALSE(sets[1][0]->isUnLocked);
  EXPECT_FALSE(sets[1][0]->node().Child("Unlocked").ActiveSelf());

  // Built again with a set part full, nothing pays.
  sets[1][1]->isUnLocked = true;
  // The second set has its turn now, but its first place was locked again above, so only one of
  // its two is open and no prize is due.
  EventManager::Send(EventID::Init_Done);
  StepSeconds(1.5);
  EXPECT_EQ(Prizes(group->awardId2), 0);
  EXPECT_TRUE(sets[1][1]->node().Child("Unlocked").ActiveSelf());
}

}  // namespace
}  // namespace tt
