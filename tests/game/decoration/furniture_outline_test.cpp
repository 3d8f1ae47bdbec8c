#include "game/decoration/furniture_outline.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

constexpr float kPixelsPerUnit = 10;

/// A picture one unit wide and high, opaque where `opaque` says, by columns: left half, right half.
SpritePtr Square(bool left = true, bool right = true) {
  Pixels pixels(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      if (x < 5 ? left : right) pixels.At(x, y) = {255, 255, 255, 255};
    }
  }
  return Sprite::Create(Texture::Create(pixels), Vec2(0), kPixelsPerUnit);
}

struct Ring {
  Pixels pixels;
  Rect frame;
  /// The ring's alpha at a point of the piece's space.
  int At(Vec2 point) const {
    const int x = static_cast<int>((point.x - frame.min.x) * kPixelsPerUnit);
    const int y = static_cast<int>((frame.max.y - point.y) * kPixelsPerUnit);
    return pixels.At(x, y).a;
  }
};

Ring RingOf(const std::vector<OutlinePart>& parts, float radius) {
  Ring ring;
  int width = 0, height = 0;
  const std::vector<float> coverage = CoverageOf(parts, kPixelsPerUnit, radius + 2, ring.frame, width, height);
  ring.pixels = RingAround(coverage, width, height, radius);
  return ring;
}

TEST(FurnitureOutlineTest, TwoPicturesGetOneRingRoundBothAndNoneInside) {
  const SpritePtr square = Square();
  // Four pixels apart: a ring three wide closes the gap between them.
  const Ring ring = RingOf({{square.get(), {{0, 0}, {1, 1}}}, {square.get(), {{1.4f, 0}, {2.4f, 1}}}}, 3);

  EXPECT_EQ(ring.At({0.5f, 0.5f}), 0) << "inside the first picture";
  EXPECT_EQ(ring.At({1.95f, 0.5f}), 0) << "inside the second";
  EXPECT_EQ(ring.At({1.2f, 0.5f}), 255) << "between them";
  EXPECT_EQ(ring.At({-0.15f, 0.5f}), 255) << "just left of the first";
  EXPECT_EQ(ring.At({2.55f, 0.5f}), 255) << "just right of the second";
  EXPECT_EQ(ring.At({0.5f, 1.15f}), 255) << "just above";
  EXPECT_EQ(ring.At({-0.45f, 0.5f}), 0) << "further out than its width";
  EXPECT_NEAR(ring.frame.min.x, -0.5f, 0.1f);
  EXPECT_NEAR(ring.frame.max.x, 2.9f, 0.1f);
}

TEST(FurnitureOutlineTest, APartDrawnLargerOrMirroredIsRingedWhereItIsDrawn) {
  const SpritePtr rightHalf = Square(false, true);
  // Drawn two units wide and mirrored, its opaque half lies from 0 to 1.
  const Ring ring = RingOf({{rightHalf.get(), {{0, 0}, {2, 1}}, true}}, 2);
  EXPECT_EQ(ring.At({0.5f, 0.5f}), 0);
  EXPECT_EQ(ring.At({1.05f, 0.5f}), 255) << "just right of the opaque half";
  EXPECT_EQ(ring.At({1.6f, 0.5f}), 0) << "the clear half, drawn far from anything opaque";
}

}  // namespace
}  // namespace tt
