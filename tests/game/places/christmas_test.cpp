#include "engine/core/random.h"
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

}  // namespace
}  // namespace tt
