/*
 * Checks both directions between a slider position and a room's scale: the first test turns
 * positions into scales, including rows that give no scale, and the second turns scales back into
 * positions.
 */
#include "game/decoration/room_scale_slider.h"

#include <gtest/gtest.h>

#include "game/core/config/place_configs.h"

namespace tt {
namespace {

TEST(RoomScaleSliderTest, TheSliderShrinksOnlyWhatCanShrink) {
  struct Case {
    const char* what;
    bool furnished;
    float maxScale, initScale, value;
    std::optional<float> scale;
  };
  // The scale falls in a straight line from 1 at the left end to 1 / maxScale at the right: with
  // maxScale 2, half way gives 1 - 0.5 * (1 - 0.5) = 0.75.
  const std::vector<Case> cases{
      {"a furnished room at the right end", true, 2, 5.4f, 1, 0.5f},
      {"half way", true, 2, 5.4f, 0.5f, 0.75f},
      {"back at the left end", true, 2, 5.4f, 0, 1},
      {"a place made scalable by its row", false, 4, 0, 1, 0.25f},
      {"a place whose row says it is not", false, 2, -1, 1, std::nullopt},
      {"no smallest size", true, 0, 5.4f, 1, std::nullopt},
      {"a smallest size that is its own", true, 1, 5.4f, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomPropertyConfigModel row;
    row.roomMaxScale = c.maxScale;
    row.roomInitScale = c.initScale;
    const std::optional<float> scale = RoomScaleFor(c.value, c.furnished, &row);
    // Both must agree on having a value before c.scale may be read below.
    ASSERT_EQ(scale.has_value(), c.scale.has_value());
    if (scale) EXPECT_FLOAT_EQ(*scale, *c.scale);
  }
}

TEST(RoomScaleSliderTest, TheSliderShowsTheRoomsScale) {
  RoomPropertyConfigModel row;
  row.roomMaxScale = 2;
  EXPECT_FLOAT_EQ(SliderValueFor(0.75f, &row), 0.5f);
  EXPECT_FLOAT_EQ(SliderValueFor(1, &row), 0);
  row.roomMaxScale = 0;
  EXPECT_FLOAT_EQ(SliderValueFor(0.75f, &row), 0) << "nothing to divide by";
}

}  // namespace
}  // namespace tt
