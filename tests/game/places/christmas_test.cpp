#include "engine/core/random.h"
#include "game/places/christmas/christmas_gifts.h"
#include "game/places/christmas/christmas_tree.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using ChristmasTest = PlayStage;

TEST_F(ChristmasTest, ARandomStartLeavesTheSharedGeneratorAsRepeatableAsBefore) {
  Node& twinkle = Node::Create("twinkle", place);
  const auto nextSharedDraw = [&] {
    Random::Seed(7);
    std::mt19937 own = DecorationRandom(twinkle);
    own();
    return std::vector{Random::Range(0, 1 << 30), Random::Range(0, 1 << 30)};
  };
  EXPECT_EQ(nextSharedDraw(), nextSharedDraw());
}

// The house's presents come one after another, each once; once they are spent, or in a place that keeps none, a gift
// box or shell gives one of its own.
TEST_F(ChristmasTest, PresentsComeInTheHousesOrderAndThenFromTheGiversOwn) {
  const std::vector<int> own{4101};
  EXPECT_EQ(TakeChristmasGift(own), 4101);
  ChristmasGiftCount& stock = Node::Create("GiftCount", place).Add<ChristmasGiftCount>();
  stock.totalGift = {23520, 23521, 23522};
  std::vector<int> given;
  for (int i = 0; i < 4; ++i) given.push_back(TakeChristmasGift(own));
  EXPECT_EQ(given, (std::vector{23520, 23521, 23522, 4101}));
  EXPECT_TRUE(stock.totalGift.empty());
}

}  // namespace
}  // namespace tt
