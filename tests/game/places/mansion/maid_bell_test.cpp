#include "game/places/mansion/maid_bell.h"

#include <set>

#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

using MaidBell = PlayStage;

// With nobody to bring it, each ring still uses up its gift, so the draws alone show what the list gives.
TEST_F(MaidBell, TheFirstListGivesEachGiftOnceAndLaterListsOnlyTheGoods) {
  auto& bell = Node::Create("bell", place).Add<Qob_LingDangTool>();
  bell.firstList = {1, 2, 3, 10, 20};
  bell.refillList = {1, 2, 3};
  bell.Init_FirstRun();
  const ExpectedError noMaid("摇铃没找到NPC");

  // What one ring takes from the list.
  const auto ring = [&] {
    std::multiset<int> before(bell.randomList.begin(), bell.randomList.end());
    if (before.empty()) before.insert(bell.refillList.begin(), bell.refillList.end());
    bell.RandomCreateFun();
    for (const int left : bell.randomList) before.erase(before.find(left));
    EXPECT_EQ(before.size(), 1u);
    return *before.begin();
  };
  const auto drawn = [&](int rings) {
    std::multiset<int> gifts;
    for (int each = 0; each < rings; ++each) gifts.insert(ring());
    return gifts;
  };
  EXPECT_EQ(drawn(5), (std::multiset<int>{1, 2, 3, 10, 20}));
  EXPECT_TRUE(bell.randomList.empty());
  EXPECT_EQ(drawn(6), (std::multiset<int>{1, 1, 2, 2, 3, 3}));
}

}  // namespace
}  // namespace tt
