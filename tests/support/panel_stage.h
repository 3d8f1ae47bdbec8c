#pragma once

#include <string_view>

#include "engine/render/pixels.h"
#include "engine/scene/node.h"
#include "support/support.h"

namespace tt {

/// A camera and a canvas on a screen of 1920 by 1080. Points are pixels from the middle of the screen.
class PanelStage : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Puts a baked template's JSON on the canvas, and lets it settle.
  Node& Show(std::string_view json);
  template <class T>
  T& At(std::string_view path) {
    return canvas->Child(path).Require<T>();
  }

  // Each takes a step.
  static void Press(Vec2 point, int finger = 0);
  static void MoveTo(Vec2 point, int finger = 0);
  static void Release(int finger = 0);
  static void Tap(Vec2 point);
  /// Leaves the finger down.
  static void Drag(Vec2 from, Vec2 to, int steps = 10);

  static Rgba PixelAt(const Pixels& picture, Vec2 point);

  Ref<Node> camera;
  Ref<Node> canvas;
};

}  // namespace tt
