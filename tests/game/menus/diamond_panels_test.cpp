/*
 * Checks how collected diamonds are spread over the cycles of a burst and how the counter follows
 * them. The saved count rises at once, while the number on the counter climbs as the flying
 * diamonds land. The tests step the game frame by frame and compare the text shown with the
 * landings.
 */
#include "game/menus/diamond_panels.h"

#include "engine/device/services.h"
#include "engine/ui/label.h"
#include "game/props/item_effects.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

TEST(DiamondBurst, ThrowsOneACycleUpToTwentyAndSpreadsMoreOverAboutTwentyCycles) {
  // Each plan is also summed, so that rounding can neither lose a diamond nor add one.
  const auto plan = [](int count) {
    std::vector<int> counts = DiamondBurstPlan(count);
    int total = 0;
    for (const int each : counts) total += each;
    EXPECT_EQ(total, count) << count;
    return counts;
  };
  EXPECT_EQ(plan(1), std::vector<int>{1});
  EXPECT_EQ(plan(20), std::vector<int>(20, 1));
  // Two a cycle for ten cycles, and the one left over in the first cycle of a second burst.
  std::vector<int> twentyOne(10, 2);
  twentyOne[0] = 3;
  EXPECT_EQ(plan(21), twentyOne);
  EXPECT_EQ(plan(45), std::vector<int>(15, 3));
  // Fifty over sixteen cycles is three each with two left over, and those go to the first two
  // cycles.
  std::vector<int> fifty(16, 3);
  fifty[0] = fifty[1] = 4;
  EXPECT_EQ(plan(50), fifty);
  EXPECT_EQ(plan(100), std::vector<int>(20, 5));
  EXPECT_TRUE(DiamondBurstPlan(0).empty());
}

using DiamondCollection = WholeGame;

// Reads the number on screen, which lags behind Diamonds::Count() during a flight.
int Shown(const CoinPanel& counter) { return std::stoi(counter.diamondText->Text()); }

TEST_F(DiamondCollection, AHundredAtMostFlyAndTheCounterCountsUpThroughEveryLanding) {
  Go(RoomNameType::SelectRoom);
  const Ref<CoinPanel> counter = GameUI::coinPanel();
  ASSERT_TRUE(counter);
  const int before = Diamonds::Count();
  // More than the hundred that may fly, so the last fifty have no landing of their own.
  counter->CollectDiamond_Eff(Vec3(0), 150);
  EXPECT_EQ(Diamonds::Count(), before + 150);
  EXPECT_EQ(Shown(*counter), before);
  const Ref<LumoEffect::ShowSpecial> glow = counter->node().GetBelow<LumoEffect::ShowSpecial>();
  ASSERT_TRUE(glow);
  EXPECT_FLOAT_EQ(glow->node().LocalScale().x, 180);

  // Each landing is felt, and counts one up, however many land in one frame.
  int landings = 0, mostInFlight = 0, shown = before;
  Object hand;
  Device::OnVibrate().Add(&hand, [&](Device::Haptic pattern) { landings += pattern == Device::Haptic::LightImpact; });
  for (int frame = 0; frame < 60 * 6; ++frame) {
    StepFrames(1);
    mostInFlight = std::max(mostInFlight, counter->InFlight());
    // The match with the landings holds only during the flight. After the last landing the counter
    // goes on to the full 150, so from then on it is only required not to fall.
    if (counter->InFlight() > 0) {
      ASSERT_EQ(Shown(*counter), before + landings) << "frame " << frame;
    }
    ASSERT_GE(Shown(*counter), shown) << "frame " << frame;
    shown = Shown(*counter);
  }
  EXPECT_GT(mostInFlight, 20);
  EXPECT_EQ(landings, 100);
  EXPECT_EQ(Shown(*counter), before + 150);
  EXPECT_EQ(counter->InFlight(), 0);
  // The burst and the glow are put away once it is over.
  StepSeconds(1);
  EXPECT_FALSE(counter->node().GetBelow<Effect>());
  EXPECT_FALSE(counter->node().GetBelow<LumoEffect::ShowSpecial>());
}

TEST_F(DiamondCollection, TwoInQuickSuccessionCountThroughBothToTheSavedCount) {
  Go(RoomNameType::SelectRoom);
  const Ref<CoinPanel> counter = GameUI::coinPanel();
  ASSERT_TRUE(counter);
  const int before = Diamonds::Count();
  counter->CollectDiamond_Eff(Vec3(-2, 0, 0), 5);
  StepSeconds(0.2);
  // Starts before the first burst is over. The highest number seen must equal the final one, so
  // the counter may not overshoot by counting a diamond twice.
  counter->CollectDiamond_Eff(Vec3(2, 0, 0), 3);
  int highest = 0;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    StepFrames(1);
    highest = std::max(highest, Shown(*counter));
  }
  EXPECT_EQ(highest, before + 8);
  EXPECT_EQ(Shown(*counter), before + 8);
  EXPECT_EQ(counter->InFlight(), 0);
}

}  // namespace
}  // namespace tt
