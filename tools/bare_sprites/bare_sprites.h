#pragma once

// A backdrop and moving sprites drawn by the least GL that can draw them: one buffer and one draw call. The benchmark
// holds the engine's drawing of the same picture to it, and the driver's `stats` a frame of the real game, each
// taking turns with it frame by frame in one run.

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

namespace tt::SpriteScene {

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;
/// How many sprites the frame that a whole game's frame is held to has.
inline constexpr int kUsualCount = 500;
inline constexpr int kSpriteSide = 96;
inline constexpr int kPageSide = 2048;
/// Where the two pictures lie on the page, in pixels.
inline const Rect kBackdrop{Vec2(0), Vec2(kWidth, kHeight)};
inline const Rect kBall{{8, 1100}, {8 + kSpriteSide, 1100 + kSpriteSide}};

/// The page that the backdrop and the ball are cut from.
Pixels DrawPage();
Rect UvOf(const Rect& onPage);
/// The middle of a sprite in a frame, in pixels from the middle of the screen.
Vec2 Place(int sprite, int frame);

/// Adds the two triangles of a sprite of the page, its middle `center` pixels from the screen's.
void AddQuad(std::vector<Vec4>& corners, Vec2 center, const Rect& onPage);

/// A picture as large as the screen that GL draws into, so that a frame needs no window of that size.
class ScreenTarget {
 public:
  ScreenTarget();
  ~ScreenTarget();
  ScreenTarget(const ScreenTarget&) = delete;
  ScreenTarget& operator=(const ScreenTarget&) = delete;

  /// Draws into it from here on, cleared; whatever was drawn before leaves its state behind, so this sets all that a
  /// plain drawing of sprites depends on.
  void BeginFrame() const;
  /// What it holds, top row first, as the engine's pictures are read.
  Pixels Read() const;

 private:
  GLuint picture = 0;
  GLuint framebuffer = 0;
};

/// Draws the backdrop and the sprites into a screen-sized picture of its own.
class BareSprites {
 public:
  BareSprites(const Pixels& page, int count);
  ~BareSprites();
  BareSprites(const BareSprites&) = delete;
  BareSprites& operator=(const BareSprites&) = delete;

  void Draw(int frame);
  /// What the latest frame drew, top row first, as the engine's pictures are read.
  Pixels Read() const;

 private:
  void Attach(GLenum stage, const char* source) const;

  int count;
  GLuint program;
  GLuint page = 0;
  ScreenTarget target;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  std::vector<Vec4> corners;
};

}  // namespace tt::SpriteScene
