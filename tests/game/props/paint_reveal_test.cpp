#include "game/props/paint_reveal.h"

#include "engine/render/sprite_renderer.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr Rgba kInk{200, 40, 90, 255};

/// A picture `size` pixels across, opaque inside `opaque` (left, top, right, bottom in pixels, rows from the top).
SpritePtr Picture(glm::ivec2 size, glm::ivec4 opaque) {
  Pixels pixels(size.x, size.y);
  for (int y = opaque.y; y < opaque.w; ++y)
    for (int x = opaque.x; x < opaque.z; ++x) pixels.At(x, y) = kInk;
  return Sprite::Create(Texture::Create(std::move(pixels)));
}

int Shown(const RevealSurface& surface) {
  return static_cast<int>(std::ranges::count_if(surface.Painted().data, [](Rgba p) { return p.a >= 128; }));
}

bool ShownAt(const RevealSurface& surface, int x, int y) {
  const Pixels& painted = surface.Painted();
  return painted.At(x, painted.height - 1 - y).a >= 128;
}

class Reveal : public PlayStage {
 protected:
  /// A node at the origin showing a picture; at 100 pixels to the unit its pixel (x, y) is at Point(x, y).
  Node& View(const SpritePtr& sprite) {
    Node& node = Node::Create("view", place);
    node.Add<SpriteRenderer>().sprite = sprite;
    return node;
  }
  Vec3 Point(float x, float y, const SpritePtr& sprite) const {
    return Vec3((Vec2(x, y) - sprite->Size() * kPixelsPerUnit / 2.0f) / kPixelsPerUnit, 0);
  }
  /// Strokes across the whole picture, a row at a time, with a brush as large as `brushPx`, in steps as far apart as
  /// an owner feeds them.
  void Cover(RevealSurface& surface, const SpritePtr& sprite, int brushPx) {
    const Vec2 size = sprite->Size() * kPixelsPerUnit;
    // Past the edges, since the newest points of a stroke wait for the next segment.
    for (float y = -4; y <= size.y + 4; y += brushPx / 4.0f) {
      surface.StartPaint(Point(-12, y, sprite));
      for (float x = -12; x <= size.x + 24; x += 6) surface.OnMove(Point(x, y, sprite));
      surface.StopPaint();
    }
  }

  SpritePtr brush = Picture({20, 20}, {0, 0, 20, 20});
};

TEST(RevealSurface, ScaleOfAStep) {
  const std::pair<float, float> cases[] = {{0, 0.5f},   {50, 0.25f},   {90, 0.05f},  {99, 0.05f},
                                           {100, 0.3f}, {200, 0.175f}, {300, 0.05f}, {1000, 0.05f}};
  for (auto [step, scale] : cases) EXPECT_NEAR(RevealSurface::SetScale(step), scale, 1e-5f) << "step " << step;
}

TEST_F(Reveal, EachSurfaceCountsAgainstItsOwnPicture) {
  // A picture built after the swelling, opaque only where the swelling is not, must not become what it is measured
  // against.
  const SpritePtr swelling = Picture({40, 40}, {10, 10, 30, 30});
  const SpritePtr other = Picture({100, 100}, {0, 0, 10, 100});
  Paint2Show first(View(swelling), brush, 0.95f);
  Paint2Show second(View(other), brush, 0.95f);
  bool done = false;
  first.OnComplete = [&done] { done = true; };
  Cover(first, swelling, 20);
  EXPECT_EQ(first.TotalPixels(), 400);
  EXPECT_FLOAT_EQ(first.Progress(), 1);
  EXPECT_TRUE(done);
  EXPECT_EQ(second.TotalPixels(), 1000);
  EXPECT_FLOAT_EQ(second.Progress(), 0);
}

TEST_F(Reveal, APictureWithNothingOpaqueIsDoneAtOnce) {
  const SpritePtr blank = Picture({30, 30}, {0, 0, 0, 0});
  Paint2Show reveal(View(blank), brush, 0.95f);
  PaintAndErase eraser(View(blank), brush, 0.95f);
  for (RevealSurface* surface : {static_cast<RevealSurface*>(&reveal), static_cast<RevealSurface*>(&eraser)}) {
    EXPECT_TRUE(surface->Reached());
    int completions = 0;
    surface->OnComplete = [&completions] { ++completions; };
    surface->StartPaint(Point(5, 5, blank));
    surface->OnMove(Point(6, 5, blank));
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(Reveal, ProgressIsTheShareOfThePictureShownAndIgnoresWhatLiesOutsideIt) {
  // Opaque only in the left half; the count must follow what is on screen, stamp by stamp.
  const SpritePtr half = Picture({100, 60}, {0, 0, 50, 60});
  Paint2Show reveal(View(half), brush, 0.95f);
  std::vector<float> reported;
  reveal.OnProgress = [&reported](float progress) { reported.push_back(progress); };

  reveal.StartPaint(Point(80, 30, half));
  for (float x = 80; x < 100; x += 6) reveal.OnMove(Point(x, 30, half));
  reveal.StopPaint();
  EXPECT_EQ(Shown(reveal), 0);
  EXPECT_FLOAT_EQ(reported.back(), 0);

  reveal.StartPaint(Point(10, 30, half));
  for (float x = 10; x < 40; x += 6) reveal.OnMove(Point(x, 30, half));
  EXPECT_GT(reported.back(), 0);
  EXPECT_FLOAT_EQ(reported.back(), static_cast<float>(Shown(reveal)) / 3000);
  // What is shown is the picture's own pixel, not the brush's.
  EXPECT_EQ(reveal.Painted().At(20, 30), kInk);
}

TEST_F(Reveal, TheFirstTwoMovesStampAtTheirPointsAndTheThirdDrawsTheCurveBehind) {
  const SpritePtr wide = Picture({200, 100}, {0, 0, 200, 100});
  Paint2Show reveal(View(wide), brush, 0.95f);
  reveal.StartPaint(Point(20, 50, wide));
  EXPECT_EQ(Shown(reveal), 0);  // the start draws nothing
  reveal.OnMove(Point(60, 50, wide));
  reveal.OnMove(Point(100, 50, wide));
  EXPECT_TRUE(ShownAt(reveal, 60, 50));
  EXPECT_TRUE(ShownAt(reveal, 100, 50));
  EXPECT_FALSE(ShownAt(reveal, 30, 50));
  EXPECT_FALSE(ShownAt(reveal, 80, 50));

  // Evenly spaced points on a line: the curve is that line, stamped every ten pixels from the oldest point on.
  reveal.OnMove(Point(140, 50, wide));
  for (int x : {20, 30, 50, 80, 110}) EXPECT_TRUE(ShownAt(reveal, x, 50)) << "x " << x;
  EXPECT_FALSE(ShownAt(reveal, 140, 50));  // the newest point waits for the next segment
  EXPECT_FALSE(ShownAt(reveal, 50, 60));
  const TouchInfo& touch = reveal.touchInfos.front();
  EXPECT_EQ(touch.handledDots, 4);
  EXPECT_EQ(touch.dots.size(), 3u);
  EXPECT_EQ(touch.speeds.size(), 3u);
  EXPECT_EQ(touch.worlds.size(), 4u);

  // After a stop the next stroke starts afresh: its first move is a single stamp again.
  reveal.StopPaint();
  EXPECT_FALSE(reveal.IsStarted());
  reveal.StartPaint(Point(20, 10, wide));
  reveal.OnMove(Point(180, 10, wide));
  EXPECT_TRUE(ShownAt(reveal, 180, 10));
  EXPECT_FALSE(ShownAt(reveal, 100, 10));
}

TEST_F(Reveal, ASegmentShorterThanTenPixelsStampsNothing) {
  const SpritePtr wide = Picture({100, 100}, {0, 0, 100, 100});
  Paint2Show reveal(View(wide), brush, 0.95f);
  reveal.StartPaint(Point(50, 50, wide));
  reveal.OnMove(Point(52, 50, wide));
  reveal.OnMove(Point(54, 50, wide));
  const int before = Shown(reveal);
  reveal.OnMove(Point(56, 50, wide));
  EXPECT_EQ(Shown(reveal), before);
  EXPECT_EQ(reveal.touchInfos.front().handledDots, 4);
}

TEST_F(Reveal, TheEraserStartsWholeAndCompletesOnEveryMovePastItsMark) {
  const SpritePtr dirt = Picture({60, 60}, {0, 0, 60, 60});
  Node& view = View(dirt);
  PaintAndErase eraser(view, brush, 0.95f);
  EXPECT_FLOAT_EQ(eraser.Progress(), 0);
  EXPECT_EQ(Shown(eraser), 3600);
  EXPECT_FALSE(view.Get<SpriteRenderer>()->Enabled());  // its child shows the picture instead
  ASSERT_TRUE(view.Find("child4paint"));

  int completions = 0;
  float last = 0, atFirstCompletion = -1, beforeIt = -1;
  eraser.OnProgress = [&](float progress) {
    if (completions == 0) beforeIt = last;
    last = progress;
  };
  eraser.OnComplete = [&] {
    if (completions++ == 0) atFirstCompletion = last;
  };
  Cover(eraser, dirt, 20);
  EXPECT_GE(atFirstCompletion, 0.95f);
  EXPECT_LT(beforeIt, 0.95f);
  EXPECT_FLOAT_EQ(eraser.Progress(), 1);
  EXPECT_EQ(Shown(eraser), 0);
  const int afterCover = completions;
  EXPECT_GT(afterCover, 1);
  eraser.StartPaint(Point(30, 30, dirt));
  eraser.OnMove(Point(31, 30, dirt));
  EXPECT_EQ(completions, afterCover + 1);

  // Once done with, it keeps its stroke, its child goes and the dirt stays hidden.
  eraser.SetComplete();
  eraser.StopPaint();
  EXPECT_TRUE(eraser.Completed());
  EXPECT_TRUE(eraser.IsStarted());
  StepFrames(1);
  EXPECT_FALSE(view.Find("child4paint"));
  EXPECT_FALSE(view.Get<SpriteRenderer>()->Enabled());
}

TEST_F(Reveal, TheEraserCanBeClearedAtOnceAndHaveAPictureDrawnBackIn) {
  const SpritePtr dirt = Picture({60, 60}, {0, 0, 60, 60});
  PaintAndErase eraser(View(dirt), brush, 0.95f);
  eraser.ClearAll();
  EXPECT_FLOAT_EQ(eraser.Progress(), 1);
  // A square 10 pixels across drawn twice its size, and then turned a quarter about the same middle: the same pixels.
  const Pixels square(10, 10, kInk);
  eraser.DrawTexture(square, {30, 30}, 0, 2);
  EXPECT_EQ(Shown(eraser), 400);
  EXPECT_NEAR(eraser.Progress(), 1 - 400.0f / 3600, 1e-5f);
  EXPECT_TRUE(ShownAt(eraser, 21, 21));
  EXPECT_FALSE(ShownAt(eraser, 19, 30));
  eraser.ClearAll();
  eraser.DrawTexture(square, {30, 30}, 90, 2);
  EXPECT_EQ(Shown(eraser), 400);
  // Turned an eighth, it reaches further across, and past the picture's edge it is cut off.
  eraser.ClearAll();
  eraser.DrawTexture(square, {30, 30}, 45, 2);
  EXPECT_TRUE(ShownAt(eraser, 30, 43));
  EXPECT_FALSE(ShownAt(eraser, 43, 43));
  eraser.DrawTexture(square, {58, 30}, 0, 2);
  EXPECT_TRUE(ShownAt(eraser, 59, 30));
}

TEST_F(Reveal, AMeshShapeLimitsWhereTheUncoveredPictureShowsButNotTheCount) {
  const SpritePtr medicine = Picture({40, 40}, {0, 0, 40, 40});
  const SpritePtr leftHalf = Picture({40, 40}, {0, 0, 20, 40});
  Node& view = View(medicine);
  Paint2Show reveal(view, brush, 0.95f, leftHalf);
  Cover(reveal, medicine, 20);
  EXPECT_FLOAT_EQ(reveal.Progress(), 1);
  const Pixels seen = view.Find("child4paint")->Get<SpriteRenderer>()->sprite->Read();
  EXPECT_EQ(seen.At(10, 20), kInk);
  EXPECT_EQ(seen.At(30, 20).a, 0);
}

TEST_F(Reveal, TheRevealGivesTheRootItsPictureBackWhenDone) {
  const SpritePtr medicine = Picture({40, 40}, {0, 0, 40, 40});
  Node& view = View(medicine);
  Paint2Show reveal(view, brush, 0.95f);
  EXPECT_FALSE(view.Get<SpriteRenderer>()->Enabled());
  reveal.SetComplete();
  StepFrames(1);
  EXPECT_TRUE(view.Get<SpriteRenderer>()->Enabled());
  EXPECT_FALSE(view.Find("child4paint"));
}

}  // namespace
}  // namespace tt
