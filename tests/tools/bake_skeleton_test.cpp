/*
 * Bakes small drawings and skeleton files in a scratch workshop and checks what comes out. The
 * animation test loads the baked skeleton, poses it at chosen times and reads the angles of two
 * bones, while the picture tests instantiate templates and read one row of the drawn picture. The
 * rest run the sheet tool on baked content and compare the text of refused mistakes. A test that
 * poses or draws first asserts that the bake reported no mistakes, since its numbers would mean
 * nothing otherwise.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/files.h"
#include "support/picture.h"
#include "tools/workshop.h"

namespace tt {
namespace {

// Three squares of 100 pixels stand side by side, red, green and blue, with the last quarter
// empty. The left claw pivots on its left edge, so widening it grows it to the right only.
constexpr const char* kCrab = R"(<svg viewBox="0 0 400 100" data-origin="0 100">
  <rect width="100" height="100" fill="#FF0000"/>
  <g id="left_claw" data-pivot="left"><rect x="100" width="100" height="100" fill="#00FF00"/></g>
  <g id="right_claw"><rect x="200" width="100" height="100" fill="#0000FF"/></g>
</svg>)";

TEST(BakeSkeleton, AnimationsAreBuiltFromKeysMotionsAndOneAnother) {
  // The ramp turns the left claw from 0 to 40 degrees in one second, and most others derive from
  // it. Layered adds three parts: the filling ramp repeats each second at half weight, the ramp
  // placed at 2 holds its 40 once it has ended, and the claw's own key adds 1. At 3.5 that gives
  // 10 + 40 + 1 = 51.
  const BakedContent content({{"crab.svg", kCrab}, {"crab.skeleton.yaml", R"(
motions: {tilt: {length: 2, amount: 10, rotate: [0, 10 linear]}}
animations:
  alias: ramp
  ramp: {left_claw: {rotate: {1: 40 linear}}}
  smooth: {length: 3, left_claw: {rotate: [0, 10, 10, 30]}}
  stepped: {left_claw: {rotate: {1: 40 step, 2: 0 step}}}
  back: {reverse: ramp, speed: 2}
  other: {mirror: ramp}
  held: {end: ramp}
  chain: {sequence: [ramp, other, {name: ramp, reverse: true}]}
  layered: {length: 4, include: [{name: ramp, fill: true, weight: 0.5}, {name: ramp, at: 2}], left_claw: {rotate: 1}}
  shared: {left_claw: {tilt: 30}}
  fitted: {length: 1, "right_claw, left_claw": {tilt: 40, lag: 0.25}}
)"}});
  ASSERT_EQ(content.Mistakes(), "");
  Skeleton& crab = Node::Create("crab").Add<Skeleton>();
  crab.SetData(Assets::Load<SkeletonData>(content.PathOf("crab")));

  // Fitted squeezes the two-second tilt into one second, and each further bone lags by a quarter
  // of it. At 0.125 the right claw has reached 5 of 40 degrees, while the left one wraps round to
  // 0.875 and stands at 35.
  const struct {
    const char* animation;
    float duration, time, left, right;
  } cases[] = {{"alias", 1, 0.5, 20, 0},   {"smooth", 3, 1.5, 10, 0},   {"stepped", 2, 0.99, 0, 0},
               {"stepped", 2, 1, 40, 0},   {"back", 0.5, 0.125, 30, 0}, {"other", 1, 0.5, 0, -20},
               {"held", 0, 0, 40, 0},      {"chain", 3, 1.5, 0, -20},   {"chain", 3, 2.25, 30, 0},
               {"layered", 4, 1.5, 11, 0}, {"layered", 4, 3.5, 51, 0},  {"shared", 2, 1, 15, 0},
               {"fitted", 1, 0.5, 10, 20}, {"fitted", 1, 0.125, 35, 5}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", each.animation, each.time));
    EXPECT_FLOAT_EQ(crab.Play(each.animation).SetTime(each.time).Duration(), each.duration);
    EXPECT_NEAR(crab.GetBone("left_claw").Placement().Angle(), each.left, 0.1);
    EXPECT_NEAR(crab.GetBone("right_claw").Placement().Angle(), each.right, 0.1);
  }
}

using BakeSkeletonPicture = PictureTest;

TEST_F(BakeSkeletonPicture, ATemplateHoldsASkeletonOfItsDrawingOrOfOneGroup) {
  const BakedContent content({{"crab.svg", kCrab}, {"crab.yaml", R"(
Whole:
  Skeleton: {animation: moren, animations: {moren: {right_claw: {x: 200}}}}
Piece:
  sprite: crab
  /left_claw: {at: left_claw, Skeleton: {animation: moren, animations: {moren: {left_claw: {scaleX: 3}}}}}
)"}});
  ASSERT_EQ(content.Mistakes(), "");
  Node& whole = Instantiate(content.PathOf("Whole"));
  EXPECT_EQ(Row(), "RG..B...");
  // Both nodes would otherwise be drawn into the same row, and the whole crab's blue claw would
  // show beside the piece.
  whole.SetActive(false);
  Instantiate(content.PathOf("Piece"));
  EXPECT_EQ(Row(), "RGGG....");
}

TEST(BakeSkeleton, AContactSheetShowsFramesOfEachAnimationOrOneCellForEachSkin) {
  Workshop workshop;
  workshop.Write("crab.svg", kCrab);
  workshop.Write("crab.skeleton.yaml",
                 "animations: {wave: {left_claw: {rotate: {1: 40}}}, nod: {right_claw: {y: 20}}}");
  ASSERT_TRUE(workshop.Bake().succeeded);
  // The lambda returns a value, so it can use only EXPECT; a sheet that can't be read becomes
  // empty pixels and fails the size comparisons below.
  const auto sheet = [&](const std::string& options) {
    const ToolResult result = workshop.RunTool("tidetown-sheet --content baked crab sheet.png --cell 100 " + options);
    EXPECT_TRUE(result.succeeded) << result.output;
    return DecodePng(ReadFile(workshop.Folder() / "sheet.png").value_or("")).value_or(Pixels());
  };
  // Both calls write the same sheet.png, so the first must be decoded before the second runs, as
  // the order of these declarations ensures.
  const Pixels animations = sheet("--frames 3"), skins = sheet("--skins '*'");
  // Two animations of three frames each, a row apiece; the one skin alone.
  EXPECT_GT(animations.width, 2 * skins.width) << animations.width << " " << skins.width;
  EXPECT_GT(animations.height, 3 * skins.height / 2) << animations.height << " " << skins.height;
  const ToolResult none = workshop.RunTool("tidetown-sheet --content baked crab sheet.png --animations dance");
  EXPECT_FALSE(none.succeeded);
  EXPECT_THAT(none.output, testing::HasSubstr("nothing has such a name"));
}

TEST(BakeSkeleton, MistakesAreRefusedWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"animations: {a: {tail: wobble}}", "no group 'tail'"},
      {"animations: {a: {left_claw: wiggle}}", "'wiggle' is neither"},
      {"animations: {a: {left_claw: {rotate: {1: 5 springy}}}}", "no ease 'springy'"},
      {"animations: {a: {left_claw: {rotate: {1: 5, 0.5: 0}}}}", "out of order"},
      {"animations: {a: {left_claw: {move: 5}}}", "takes [x, y]"},
      {"animations: {a: {left_claw: {show: shut}}}", "'left_claw:shut'"},
      {"animations: {a: {reverse: b}, b: {include: a}}", "made from itself"},
      {"animations: {a: {}, \"b, a\": {}}", "two animations 'a'"},
      {"bones: {left_claw: {right_claw: [left_claw]}}", "round in a circle"},
      {"variants: {blue: {of: default, \"#123456\": \"#000000\"}}", "none of these colours"},
      {"skin: red", "no skin 'red'"},
      {"mixx: 1", "unknown key 'mixx'"},
  };
  std::map<std::string, std::string> sources{{"crab.svg", kCrab}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    sources[fmt::format("case{}.skeleton.yaml", i)] = std::string("art: crab\n") + cases[i].first;
  }
  const BakedContent content(sources);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const size_t start = content.Mistakes().find(fmt::format("case{}.skeleton.yaml:2: ", i));
    ASSERT_NE(start, std::string::npos) << cases[i].first << "\n" << content.Mistakes();
    // Cut to the one message, so that a reason found in another case's message can't satisfy this
    // case.
    EXPECT_THAT(content.Mistakes().substr(start, content.Mistakes().find('\n', start) - start),
                testing::HasSubstr(cases[i].second));
  }
}

}  // namespace
}  // namespace tt
