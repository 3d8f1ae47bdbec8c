#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace tt {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

/// Passes when no channel is more than 3 from what is expected.
testing::AssertionResult IsNear(Rgba seen, Rgba expected);

/// A test that looks at what is drawn: a black screen of 16 by 10 units around the origin, ten pixels to a unit.
class PictureTest : public testing::Test {
 protected:
  PictureTest();
  ~PictureTest() override;

  /// A plain sprite that covers `area`, on a node at the origin.
  static SpriteRenderer& Box(Color color, const Rect& area, Ref<Node> parent = {});
  /// A box over the whole screen's height from one x to another.
  static SpriteRenderer& Band(Color color, float left, float right, Ref<Node> parent = {});

  /// The pixel at a point of the world.
  static Rgba At(Vec2 point);
  /// The screen from x = 0 to the right edge at one height, a letter for the middle of each unit: R, G, B, W for the
  /// pure colours, "." for black and "?" for anything else.
  static std::string Row(float y = 0.5f);

  Ref<Camera> camera;
};

}  // namespace tt
