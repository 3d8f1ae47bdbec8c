/*
 * Checks two sea horse props: the podium's colouring, from the colour arithmetic up to a model's
 * sprites, and the stopwatch, which one click starts and the next stops. The stopwatch tests step
 * the stage's clock and read the time from the label.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "game/places/sea_horse/photo_props.h"
#include "game/places/sea_horse/podium.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// Compares with a small tolerance, because the multiplied channels are not exact in floating
// point.
void ExpectColour(Color actual, Color wanted) {
  EXPECT_NEAR(actual.r, wanted.r, 1e-4f);
  EXPECT_NEAR(actual.g, wanted.g, 1e-4f);
  EXPECT_NEAR(actual.b, wanted.b, 1e-4f);
  EXPECT_NEAR(actual.a, wanted.a, 1e-4f);
}

// Each channel is multiplied by the shade's factor and then squared: 0.5 in the outline becomes
// (0.5 * 0.8)² = 0.16. Alpha is not carried over, so 0.2 turns into 1.
TEST(PodiumColour, OutlineAndShadingAreTheColourDarkenedAndSquaredAndOpaque) {
  ExpectColour(CalcColor({1, 1, 1, 1}, EnterBanJiangTai::kOutline), {0.64f, 0.64f, 0.64f, 1});
  ExpectColour(CalcColor({1, 1, 1, 1}, EnterBanJiangTai::kShading), {0.9025f, 0.9025f, 0.9025f, 1});
  ExpectColour(CalcColor({1, 0.5f, 0, 0.2f}, EnterBanJiangTai::kOutline), {0.64f, 0.16f, 0, 1});
}

TEST(PodiumColour, AModelIsColouredByItsPartsAndSkipsThoseItLacks) {
  Node& model = Node::Create("model");
  Node& outline = Node::Create("xian", model);
  // One level further down, to show that parts are found by name at any depth.
  Node& base = Node::Create("dise1", Node::Create("deep", model));
  Node& other = Node::Create("flag", model);
  for (Node* part : {&outline, &base, &other}) part->Add<SpriteRenderer>();
  ColourModel(model, {1, 0.5f, 0, 1});
  ExpectColour(outline.Get<SpriteRenderer>()->color, {0.64f, 0.16f, 0, 1});
  ExpectColour(base.Get<SpriteRenderer>()->color, {1, 0.5f, 0, 1});
  ExpectColour(other.Get<SpriteRenderer>()->color, {1, 1, 1, 1});
  model.Destroy();
}

class Stopwatch : public PlayStage {
 protected:
  Stopwatch() {
    Node& node = AddBox("stopwatch", {0, 0}, Vec2(1));
    label = &Node::Create("label", node).Add<TextRenderer>();
    watch = &node.Add<SeaHorse_ClickTimer>();
    watch->timerText = label;
    watch->InitAll();
    StepFrames(1);
  }
  std::string Shown() const { return std::string(label->Text()); }

  Ref<TextRenderer> label;
  Ref<SeaHorse_ClickTimer> watch;
};

// Only whole seconds count: 7.5 seconds show 00:07. The third click starts again from zero, and
// 0.9 + 61 = 61.9 seconds then show 01:01.
TEST_F(Stopwatch, AStopKeepsTheTimeAndAStartCountsFromNothingOnceASecond) {
  watch->OnMyClick();
  EXPECT_EQ(Shown(), "00:00");
  StepSeconds(7.5);
  EXPECT_EQ(Shown(), "00:07");
  watch->OnMyClick();
  StepSeconds(3);
  EXPECT_EQ(Shown(), "00:07");
  watch->OnMyClick();
  EXPECT_EQ(Shown(), "00:00");
  StepSeconds(0.9);
  EXPECT_EQ(Shown(), "00:00");
  StepSeconds(61);
  EXPECT_EQ(Shown(), "01:01");
}

TEST_F(Stopwatch, ItShowsNoMoreThanNinetyNineMinutesAndFiftyNineSeconds) {
  EXPECT_EQ(SeaHorse_ClickTimer::Label(9 * 60 + 5), "09:05");
  EXPECT_EQ(SeaHorse_ClickTimer::Label(SeaHorse_ClickTimer::kLastSecond + 40), "99:59");
  watch->OnMyClick();
  // Set after the click, because a start puts the count back to zero.
  watch->minutes = 99;
  watch->seconds = 57;
  // Two ticks from 99:57 reach the limit, and the rest must change nothing, neither the label nor
  // the count behind it.
  StepSeconds(5.5);
  EXPECT_EQ(Shown(), "99:59");
  EXPECT_EQ(watch->minutes * 60 + watch->seconds, SeaHorse_ClickTimer::kLastSecond);
}

}  // namespace
}  // namespace tt
