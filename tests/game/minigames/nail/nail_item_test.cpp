/*
 * Checks nail painting without a screen: how a stroke is filled in between two points, how paint
 * and patterns land on the canvas's two layers, and what is saved. The tests call Paint directly
 * and read pixels back. Paint counts rows from the bottom while Pixels counts them the other way,
 * so the fixture's reader flips the row.
 */
#include "game/minigames/nail/nail_item.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace tt {
namespace {

using NailPaint::Blend;
using NailPaint::Source;

constexpr Rgba kRed{242, 115, 138, 255}, kClear{}, kWhite = NailPaint::kWhite;

// The dots are evenly spaced, leave out the last point and end exactly on the new one: a jump of
// 45 gives two steps of 22.5, one of 130 eight steps of 16.25.
TEST(NailPaint, AStrokeFillsInAPointForEachHalfStampOfTheJump) {
  struct Case {
    std::optional<Vec2> last;
    Vec2 to;
    std::vector<Vec2> dots;
  };
  const Case cases[] = {
      {std::nullopt, {50, 50}, {{50, 50}}},  // a stroke's first point
      {Vec2(50, 50), {70, 50}, {{70, 50}}},  // nearer than half a stamp
      {Vec2(0, 0), {45, 0}, {{22.5f, 0}, {45, 0}}},
      {Vec2(0, 0),
       {130, 0},
       {{16.25f, 0}, {32.5f, 0}, {48.75f, 0}, {65, 0}, {81.25f, 0}, {97.5f, 0}, {113.75f, 0}, {130, 0}}},
  };
  for (const Case& c : cases) {
    const std::vector<Vec2> dots = NailPaint::StrokeDots(c.last, c.to);
    // Fatal, because the loop below indexes both lists by the same count.
    ASSERT_EQ(dots.size(), c.dots.size()) << c.to.x;
    for (size_t i = 0; i < dots.size(); ++i) EXPECT_NEAR(glm::distance(dots[i], c.dots[i]), 0, 1e-3f) << i;
  }
}

// A canvas of 100 by 100 on a nail shape opaque in its left half only.
class NailCanvasTest : public testing::Test {
 protected:
  NailCanvasTest() : canvas(Node::Create("nail").Add<NailCanvas>()) {
    Pixels shape(100, 100);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 50; ++x) shape.At(x, y) = kWhite;
    }
    canvas.SetUp(shape);
    canvas.source.color = kRed;
  }
  // From the bottom left, as the canvas counts.
  Rgba At(const Pixels& picture, int x, int y) const { return picture.At(x, picture.height - 1 - y); }

  NailCanvas& canvas;
};

TEST_F(NailCanvasTest, APointOffTheCanvasBreaksTheStrokeAndALiftEndsIt) {
  EXPECT_TRUE(canvas.Paint({10, 10}));
  EXPECT_FALSE(canvas.Paint({-5, 50}));
  EXPECT_TRUE(canvas.Paint({90, 90}));
  // The straight line from (10, 10) to (90, 90) would run through this pixel.
  EXPECT_EQ(At(canvas.picture, 50, 50), kWhite) << "the jump across the break was joined";
  canvas.StopStroke();
  EXPECT_TRUE(canvas.Paint({10, 90}));
  EXPECT_EQ(At(canvas.picture, 10, 50), kWhite) << "the stroke went on after the lift";
  EXPECT_EQ(At(canvas.picture, 10, 90), kRed);
}

TEST_F(NailCanvasTest, APatternReplacesItsLayerAndIsMergedUnderTheNextColour) {
  // Half of it transparent: stamped into the layer, its clear half clears what was there.
  Pixels motif(100, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) motif.At(x, y) = x < 20 ? kWhite : kClear;
  }
  canvas.toPatternLayer = true;
  // Written straight into the pixels, so the row is flipped by hand: this is the pixel read as
  // (30, 50) below.
  canvas.patternLayer.At(30, 99 - 50) = kRed;
  canvas.source = {kWhite, &motif, {0, 0}};
  EXPECT_TRUE(canvas.Paint({25, 50}));
  EXPECT_TRUE(canvas.isPatternDirty);
  EXPECT_EQ(At(canvas.patternLayer, 30, 50), kClear);
  EXPECT_EQ(At(canvas.patternLayer, 10, 50), kWhite);

  // Merged before the colour is laid on, so that the new paint ends up on top of the pattern.
  NailPaint::LayOver(canvas.picture, canvas.patternLayer);
  canvas.toPatternLayer = false;
  // Also drops the pointer to the motif, so that the next Paint goes by colour.
  canvas.source = {};
  canvas.source.color = kRed;
  canvas.StopStroke();
  EXPECT_TRUE(canvas.Paint({10, 50}));
  EXPECT_EQ(At(canvas.picture, 10, 50), kRed) << "the colour paints over the merged pattern";
}

TEST_F(NailCanvasTest, TheSavedPictureIsTheColoursInTheNailsShape) {
  const Pixels bare = NailPaint::Saved(canvas.shape, canvas.picture);
  EXPECT_EQ(At(bare, 10, 10), kWhite) << "an unpainted nail is white within its shape";
  EXPECT_EQ(At(bare, 80, 10), kClear);
  canvas.Paint({40, 40});
  const Pixels painted = NailPaint::Saved(canvas.shape, canvas.picture);
  EXPECT_EQ(At(painted, 40, 40), kRed);
  // This pixel lies in the shape's clear right half, so it is clear whatever the picture holds
  // there.
  EXPECT_EQ(At(painted, 60, 40), kClear) << "paint outside the shape is not kept";
}

}  // namespace
}  // namespace tt
