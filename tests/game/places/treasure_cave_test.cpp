#include <set>

#include "engine/core/random.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/places/post_office/post_office_props.h"
#include "game/places/treasure_cave/crab_gifts.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using TreasureCaveTest = PlayStage;

// The first run of a new game gives the list's first; no later one does, and every later one is of the list.
TEST_F(TreasureCaveTest, TheCrabsFirstGiftIsTheListsFirstAndNeverAgain) {
  TreasureCave_SpiderManager& crabs = Node::Create("crabs", place).Add<TreasureCave_SpiderManager>();
  const std::vector<std::string> list{"a", "b", "c"};
  EXPECT_EQ(crabs.CreateGoods(list), "a");
  EXPECT_TRUE(crabs.clickGem);
  Random::Seed(3);
  std::set<std::string> later;
  for (int i = 0; i < 60; ++i) later.insert(crabs.CreateGoods(list));
  EXPECT_EQ(later, (std::set<std::string>{"b", "c"}));

  // A list of one has nothing else to give; an empty one gives nothing.
  EXPECT_EQ(crabs.CreateGoods({"a"}), "a");
  EXPECT_EQ(crabs.CreateGoods({}), "");
}

// Each entry is a treasure of its own: none is missing, and none is the post office's gift box, which the crabs would
// bring up empty.
TEST_F(TreasureCaveTest, EveryGiftOfTheCaveIsATreasureThatLiesAboutAsItself) {
  Node& holder = Node::Create("holder", place);
  const TreasureCaveCrabHoles& machine = holder.Add<TreasureCaveCrabHoles>();
  for (const std::string& entry : machine.createObjectID) {
    SCOPED_TRACE(entry);
    const int id = entry == "wangguan8" ? 1508 : std::stoi(entry);
    const Ref<Goods> gift = SpawnManager::CreateObject(id, place).Get<Goods>();
    ASSERT_TRUE(gift);
    EXPECT_FALSE(gift->node().Get<OfficeGiftBoxToy>());
  }
}

}  // namespace
}  // namespace tt
