#include "game/minigames/spa/tools/tool_rules.h"

#include <gtest/gtest.h>

namespace tt::spa_rules {
namespace {

// The way a flake comes off is along +x. Within a unit of the grip any pull only stretches it; beyond, a pull more than
// 70 degrees off slips out, and one within 70 degrees tears it off at two units.
TEST(SpaToolRules, AFlakeStretchesSlipsOrTearsByHowFarAndWhichWayItIsPulled) {
  const struct {
    Vec2 fromGrip;
    Pull pull;
  } cases[] = {
      {{0, 0}, Pull::Stretch},       {{-0.9f, 0}, Pull::Stretch},  // backwards, but within a unit
      {{0, 0.99f}, Pull::Stretch},   {{-1.2f, 0}, Pull::Slip},     // backwards beyond a unit
      {{0.2f, 1.5f}, Pull::Slip},                                  // 82 degrees off
      {{1.9f, 0.3f}, Pull::Stretch}, {{2, 0}, Pull::TearOff},      // the right way
      {{1, 1.9f}, Pull::TearOff},                                  // 62 degrees off, 2.15 away
      {{-3, 0}, Pull::Slip},
  };
  for (const auto& [fromGrip, pull] : cases)
    EXPECT_EQ(JudgePull(fromGrip, {1, 0}), pull) << fromGrip.x << ", " << fromGrip.y;
}

TEST(SpaToolRules, AnAngleWithANullDirectionIsNone) {
  EXPECT_EQ(AngleBetween({0, 0}, {1, 0}), 0);
  EXPECT_EQ(AngleBetween({3, 0}, {0, 0}), 0);
  EXPECT_NEAR(AngleBetween({1, 0}, {-1, 0}), 180, 0.01);
  // With no way of its own, a flake pulled far enough tears off whichever way it goes.
  EXPECT_EQ(JudgePull({-2.5f, 0}, {0, 0}), Pull::TearOff);
}

// The skin follows the hand up to two units from its rest, and a hand right on the rest leaves it there.
TEST(SpaToolRules, TheSkinFollowsTheHandNoFartherThanTwoUnits) {
  const Vec2 rest{1, 1};
  const struct {
    Vec2 hit, bone;
  } cases[] = {
      {{1, 1}, {1, 1}},
      {{1.5f, 1}, {1.5f, 1}},
      {{1, -4}, {1, -1}},
      {{4, 5}, {2.2f, 2.6f}},
  };
  for (const auto& [hit, bone] : cases) {
    const Vec2 got = SkinGive(rest, hit);
    EXPECT_NEAR(got.x, bone.x, 1e-4) << hit.x << ", " << hit.y;
    EXPECT_NEAR(got.y, bone.y, 1e-4) << hit.x << ", " << hit.y;
  }
}

}  // namespace
}  // namespace tt::spa_rules
