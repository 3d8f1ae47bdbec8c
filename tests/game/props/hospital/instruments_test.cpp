/*
 * Checks how a thermometer judges a reading and how it remembers the readings it has given.
 * Readings are text, drawn per person and kept in tiWenDic under that person's name.
 */
#include "game/props/hospital/instruments.h"

#include <regex>

#include "support/play_stage.h"

namespace tt {
namespace {

using ThermometerTest = PlayStage;

TEST_F(ThermometerTest, AFeverIsThirtySevenDegreesAndMore) {
  const std::pair<std::string_view, bool> cases[] = {
      {"36.0", false}, {"36.9", false}, {"37.0", true}, {"37.9", true}, {"38.2", true}};
  for (const auto& [reading, isFever] : cases) EXPECT_EQ(TiWenJiTool::IsFever(reading), isFever) << reading;
}

TEST_F(ThermometerTest, EachPersonKeepsHerReadingAndReadingsStayBetweenThirtySixAndThirtyEight) {
  auto& thermometer = AddGoods<TiWenJiTool>({0, 0});
  const std::string first = thermometer.ReadingFor("npc_c8");
  // Allows 36.0 to 37.9, so a drawn reading of 38.0 would fail here.
  const std::regex shape("3[67]\\.[0-9]");
  bool sawFever = false, sawNone = false;
  for (int i = 0; i < 200; ++i) {
    const std::string reading = thermometer.ReadingFor("visitor" + std::to_string(i));
    EXPECT_TRUE(std::regex_match(reading, shape)) << reading;
    (TiWenJiTool::IsFever(reading) ? sawFever : sawNone) = true;
  }
  EXPECT_TRUE(sawFever && sawNone);
  // Asked again after 200 other people, the first person must get the same text, and the repeat
  // adds no entry: 200 + 1 = 201.
  EXPECT_EQ(thermometer.ReadingFor("npc_c8"), first);
  EXPECT_EQ(thermometer.tiWenDic.size(), 201u);
}

}  // namespace
}  // namespace tt
