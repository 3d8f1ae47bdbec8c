#include "engine/render/sprite_renderer.h"
#include "game/places/my_home/mirror.h"
#include "support/picture.h"
#include "support/support.h"

namespace tt {
namespace {

using MirrorTest = PictureTest;

struct MadeMirror {
  Camera& cam;
  Node& reflection;
};

/// A glass of 2 by 2 at (3, 1) whose camera looks at what lies 100 units to its right.
MadeMirror MakeMirror() {
  // The mirror's own layer, which its camera leaves out, as the places' mirrors do.
  constexpr int kMirrorLayer = 8;
  SpriteMask& glass = Node::Create("glass").Add<SpriteMask>();
  glass.size = {2, 2};
  glass.node().SetPosition({3, 1, 0});
  Camera& cam = Node::Create("cam", glass.node()).Add<Camera>();
  cam.node().SetLocalPosition({100, 0, 0});
  cam.layerMask = ~(1 << kMirrorLayer);
  Node& reflection = Node::Create("reflection", glass.node());
  reflection.SetLayer(kMirrorLayer);
  reflection.Add<Mirror>().cam = cam;
  return {cam, reflection};
}

TEST_F(MirrorTest, ShowsWhatItsCameraSeesOnAPictureOfItsGlassAlone) {
  auto [cam, reflection] = MakeMirror();
  Box(kRed, {{102, 0}, {104, 2}});
  StepFrames(1);

  EXPECT_EQ(Row(1), "..RR....");
  ASSERT_TRUE(cam.target);
  EXPECT_EQ(cam.target->Size(), Vec2(200, 200))
      << "the glass at the pictures' own 100 pixels to the unit, not the view";
}

TEST_F(MirrorTest, ShowsTheFrameBeforeFromAPictureOfItsOwnAndNeverOneDrawnLongAgo) {
  auto [cam, reflection] = MakeMirror();
  Node& thing = Box(kRed, {{102, 0}, {104, 2}}).node();
  StepFrames(1);
  ASSERT_EQ(Row(1), "..RR....");
  // Software GL would finish the whole frame under way before drawing from a picture that it is drawing into.
  EXPECT_NE(reflection.Get<SpriteRenderer>()->sprite->tiles[0].texture, cam.target);

  thing.SetPosition({1, 0, 0});
  StepFrames(1);
  EXPECT_EQ(Row(1), "..RR....") << "picture after picture, the frame before, which GL has finished with";
  StepFrames(1);
  EXPECT_EQ(Row(1), "...R....");

  thing.SetPosition({0, 0, 0});
  StepFrames(120);
  EXPECT_EQ(Row(1), "..RR....") << "after pictures that were not drawn, what it sees now";
}

}  // namespace
}  // namespace tt
