#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/cover_cut.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/scene_painter.h"
#include "support/picture.h"

namespace tt {
namespace {

using Covers = PictureTest;

/// How many pixels of two pictures of one size are not alike.
int Differing(const Pixels& a, const Pixels& b) {
  int count = 0;
  for (size_t n = 0; n < a.data.size(); ++n) count += !IsNear(a.data[n], b.data[n]);
  return count;
}

float Area(std::span<const Vertex> corners, std::span<const uint16_t> order) {
  float area = 0;
  for (size_t i = 0; i + 2 < order.size(); i += 3) {
    const Vec2 a = corners[order[i]].position, b = corners[order[i + 1]].position, c = corners[order[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return area;
}

/// A corner whose texture coordinates and colour follow its position, so that any cut corner can be checked.
Vertex At(Vec2 p) {
  const auto channel = [](float value) { return static_cast<uint8_t>(value * 4); };
  return {p, p * 0.1f, {channel(p.x + 10), channel(p.y + 10), 0, 255}, 2};
}

TEST(CoverCuts, KeepExactlyWhatLiesOutsideTheHoleOrInsideIt) {
  const Rect hole{{0, 0}, {4, 4}};
  struct Case {
    const char* what;
    std::array<Vec2, 3> corners;
    float outsideArea;
  };
  const Case cases[] = {
      {"over a corner", {{{-2, -2}, {4, -2}, {-2, 4}}}, 18 - 2},
      {"across the middle", {{{-4, 1}, {8, 1}, {2, 7}}}, 36 - 4 * 3},
      {"round all of it", {{{-10, -10}, {20, -10}, {-10, 20}}}, 450 - 16},
      {"wholly inside", {{{1, 1}, {3, 1}, {1, 3}}}, 0},
  };
  // Every corner made carries the texture and the colour that lie under it.
  const auto expectCarried = [](const Vertex& corner) {
    const Vertex expected = At(corner.position);
    EXPECT_NEAR(corner.uv.x, expected.uv.x, 1e-5f);
    EXPECT_NEAR(corner.uv.y, expected.uv.y, 1e-5f);
    EXPECT_NEAR(corner.color.r, expected.color.r, 1);
    EXPECT_NEAR(corner.color.g, expected.color.g, 1);
    EXPECT_EQ(corner.page, 2);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::array<Vertex, 3> corners{At(c.corners[0]), At(c.corners[1]), At(c.corners[2])};
    const std::array<uint16_t, 3> order{0, 1, 2};
    CoverCut cut;
    ASSERT_TRUE(cut.Cut(corners, order, hole));
    EXPECT_NEAR(Area(cut.vertices, cut.order), c.outsideArea, 1e-3f);
    for (const Vertex& corner : cut.vertices) {
      const Vec2 p = corner.position;
      EXPECT_FALSE(p.x > hole.min.x && p.x < hole.max.x && p.y > hole.min.y && p.y < hole.max.y) << p.x << "," << p.y;
      expectCarried(corner);
    }

    ASSERT_TRUE(cut.Keep(corners, order, hole));
    EXPECT_NEAR(Area(cut.vertices, cut.order), Area(corners, order) - c.outsideArea, 1e-3f);
    for (const Vertex& corner : cut.vertices) {
      const Vec2 p = corner.position;
      EXPECT_TRUE(p.x >= hole.min.x && p.x <= hole.max.x && p.y >= hole.min.y && p.y <= hole.max.y)
          << p.x << "," << p.y;
      expectCarried(corner);
    }
  }
}

TEST(CoverCuts, LeaveATriangleThatOnlyTouchesTheHoleAsItIs) {
  const std::array<Vertex, 3> corners{At({4, 0}), At({8, 0}), At({4, 4})};
  const std::array<uint16_t, 3> order{0, 1, 2};
  CoverCut cut;
  EXPECT_FALSE(cut.Cut(corners, order, {{0, 0}, {4, 4}}));
  EXPECT_TRUE(cut.vertices.empty());
}

// A sprite whose lower part an opaque picture in front hides, as a cart's tub hides the goods in it, is filled only
// above the cut, and looks the same; a cut below the sprite changes nothing, one above it leaves it out.
TEST_F(Covers, ASpriteHiddenBelowACutFillsOnlyWhatShowsAboveIt) {
  SpriteRenderer& good = Box(kRed, {{0, 0}, {4, 4}});
  SpriteRenderer& tub = Box(kGreen, {{-1, -1}, {5, 2}});
  tub.sortingOrder = 1;

  const Pixels whole = Graphics::Screenshot();
  const double fillWhole = Graphics::LastStats().fill;
  good.hiddenBelow = 2;
  const Pixels cut = Graphics::Screenshot();
  EXPECT_LT(Graphics::LastStats().fill, fillWhole - 0.01);
  EXPECT_EQ(Differing(whole, cut), 0);
  EXPECT_EQ(Row(3.5f).substr(0, 5), "RRRR.");
  EXPECT_EQ(Row(0.5f).substr(0, 6), "GGGGG.");

  good.hiddenBelow = -1;
  Graphics::Screenshot();
  EXPECT_NEAR(Graphics::LastStats().fill, fillWhole, 1e-6);
  good.hiddenBelow = 5;
  tub.node().SetActive(false);
  EXPECT_EQ(Row(3.5f).substr(0, 5), ".....");
  good.hiddenBelow.reset();
  EXPECT_EQ(Row(3.5f).substr(0, 5), "RRRR.");
}

TEST_F(Covers, LeaveOutOnlyWhatTheCoverHidesAndThePictureStaysTheSame) {
  // A turned picture, so that the cut runs across slanted edges and a gradient of texture.
  Pixels stripes(8, 8);
  for (int n = 0; n < 64; ++n)
    stripes.data[n] = {static_cast<uint8_t>(n % 8 * 32), static_cast<uint8_t>(n / 8 * 32), 90, 255};
  SpriteRenderer& place = Node::Create("place").Add<SpriteRenderer>();
  place.sprite = Sprite::Create(Texture::Create(stripes), Vec2(0.5f), 0.8f);
  place.node().SetLocalAngles({0, 0, 20});
  SpriteRenderer& panel = Box(kGreen, {{-2, -3}, {6, 4}});
  panel.sortingLayer = SortingLayer::ui;
  // Drawn after the panel, so never cut.
  SpriteRenderer& button = Box(kBlue, {{0, 0}, {1, 1}});
  button.sortingLayer = SortingLayer::ui;
  button.sortingOrder = 1;

  const Pixels before = Graphics::Screenshot();
  const double fillBefore = Graphics::LastStats().fill;
  ScenePainter::Cover(panel, {{-2, -3}, {6, 4}});
  const Pixels after = Graphics::Screenshot();
  EXPECT_LT(Graphics::LastStats().fill, fillBefore - 0.2);
  EXPECT_EQ(Differing(before, after), 0);
  EXPECT_EQ(Row(0.5f).substr(0, 2), "BG");

  // Given for one frame only: the next one draws everything again.
  Time::Advance();
  Graphics::Screenshot();
  EXPECT_NEAR(Graphics::LastStats().fill, fillBefore, 1e-6);
}

// Every still building along a street gives its cover each frame, in view or not: one in view, given after more
// than the painter keeps, still leaves undrawn what lies behind it.
TEST_F(Covers, ACoverInViewCountsAmongManyGivenOutOfIt) {
  Band(kRed, -20, 20);
  std::vector<Ref<SpriteRenderer>> away;
  for (size_t n = 0; n < 2 * DrawList::kMostCovers; ++n) {
    const float left = 30 + 4 * static_cast<float>(n);
    away.emplace_back(&Box(kBlue, {{left, -3}, {left + 3, 3}}));
    away.back()->sortingOrder = 1;
  }
  SpriteRenderer& near = Box(kGreen, {{0, -3}, {3, 3}});
  near.sortingOrder = 1;
  const Pixels before = Graphics::Screenshot();
  const double fillBefore = Graphics::LastStats().fill;

  Time::Advance();
  for (const Ref<SpriteRenderer>& box : away) ScenePainter::Cover(*box, box->sprite->frame);
  ScenePainter::Cover(near, {{0, -3}, {3, 3}});
  EXPECT_EQ(Differing(before, Graphics::Screenshot()), 0);
  EXPECT_LT(Graphics::LastStats().fill, fillBefore - 0.05);
}

// What a sprite draws opaque leaves undrawn what lies behind it, and the picture stays the same. Under two, a picture
// loses what the one that hides more of it hides. A faded sprite hides nothing, nor does one drawn first.
TEST_F(Covers, WhatSpritesDrawOpaqueLeavesUndrawnWhatLiesBehindThem) {
  SpriteRenderer& back = Band(kRed, -20, 20);
  SpriteRenderer& left = Box(kGreen, {{0, -3}, {3, 3}});
  SpriteRenderer& right = Box(kBlue, {{4, -3}, {8, 3}});
  left.sortingOrder = right.sortingOrder = 1;
  const Pixels before = Graphics::Screenshot();
  const double fillBefore = Graphics::LastStats().fill;
  const auto differing = [&] { return Differing(before, Graphics::Screenshot()); };

  left.sprite->cover = left.sprite->frame;
  EXPECT_EQ(differing(), 0);
  const double fillOne = Graphics::LastStats().fill;
  EXPECT_LT(fillOne, fillBefore - 0.01);
  right.sprite->cover = right.sprite->frame;
  EXPECT_EQ(differing(), 0);
  EXPECT_NEAR(Graphics::LastStats().fill, fillBefore - 4.f / 3 * (fillBefore - fillOne), 1e-4);
  EXPECT_EQ(Row(0.5f).substr(0, 8), "GGGRBBBB");

  right.color.a = 0.5f;
  Graphics::Screenshot();
  EXPECT_NEAR(Graphics::LastStats().fill, fillOne, 1e-4);
  EXPECT_EQ(Row(0.5f)[5], '?');
  right.color.a = 1;
  back.sprite->cover = back.sprite->frame;
  EXPECT_EQ(Row(0.5f).substr(0, 8), "GGGRBBBB");
}

// A backdrop's opaque rows are tiles wider than the view: what of one lies beyond the view is cut away with its
// picture, so that GL is asked for only the columns in view, and what is drawn stays the same, mirrored too. A turned
// tile is left whole.
TEST_F(Covers, AnOpaqueTileIsCutToTheViewAndLooksTheSame) {
  Pixels columns(64, 4);
  for (int n = 0; n < 256; ++n)
    columns.data[n] = {static_cast<uint8_t>(n % 64 * 4), static_cast<uint8_t>(n / 64 * 60), 90, 255};
  SpriteRenderer& row = Node::Create("row").Add<SpriteRenderer>();
  row.sprite = Sprite::Create(Texture::Create(columns), Vec2(0.3f, 0.5f), 2);  // 32 units across, the view 16
  const Rect view = Rect::FromCenter(Vec2(0), {16, 10});
  constexpr float kPixelsPerUnit = 10;
  struct Case {
    const char* what;
    Vec3 scale;
    float angle;
    bool cut;
  };
  for (const Case& c : {Case{"upright", Vec3(1), 0, true}, Case{"mirrored", Vec3(-1, 1, 1), 0, true},
                        Case{"turned", Vec3(1), 20, false}}) {
    SCOPED_TRACE(c.what);
    row.node().SetLocalScale(c.scale);
    row.node().SetLocalAngles({0, 0, c.angle});
    row.sprite->tiles[0].opaque = false;
    const Pixels whole = Graphics::Screenshot();
    row.sprite->tiles[0].opaque = true;
    const Pixels cut = Graphics::Screenshot();
    DrawList list;
    list.Begin(view, kPixelsPerUnit);
    list.Draw(row);
    list.End();
    float widest = 0;
    for (const Vertex& corner : list.Vertices()) widest = std::max(widest, std::abs(corner.position.x));
    EXPECT_EQ(widest <= view.max.x, c.cut) << widest;
    EXPECT_EQ(Differing(whole, cut), 0);
  }
}

// A tile whose every texel is one opaque colour is drawn as that colour, with no picture, and looks as it did drawn
// from its picture, tinted and faded too. Where the renderer's own properties may read the picture, it is drawn from
// it.
TEST_F(Covers, ATileOfOneColourIsDrawnAsThatColourAndLooksTheSame) {
  constexpr Rgba kClay{200, 120, 40, 255};
  SpriteRenderer& wall = Node::Create("wall").Add<SpriteRenderer>();
  wall.sprite = Sprite::Create(Texture::Create(Pixels(4, 4, kClay)), Vec2(0.5f), 0.5f);
  const auto drawnFromAPicture = [&] {
    DrawList list;
    list.Begin(Rect::FromCenter(Vec2(0), {16, 10}), 10);
    list.Draw(wall);
    list.End();
    return list.Batches().size() == 1 && list.Batches()[0].state.textures[0] != nullptr;
  };
  struct Case {
    const char* what;
    Color color;
    bool overridden;
  };
  for (const Case& c : {Case{"plain", Color::White(), false}, Case{"tinted", {0.5f, 1, 0.8f, 1}, false},
                        Case{"faded", {1, 1, 1, 0.5f}, false}, Case{"with properties", Color::White(), true}}) {
    SCOPED_TRACE(c.what);
    wall.color = c.color;
    wall.overrides = {};
    if (c.overridden) wall.overrides.SetFloat("_Fade", 1);
    wall.sprite->tiles[0].flat = {};
    const Pixels fromPicture = Graphics::Screenshot();
    EXPECT_TRUE(drawnFromAPicture());
    wall.sprite->tiles[0].flat = kClay;
    EXPECT_EQ(Differing(fromPicture, Graphics::Screenshot()), 0);
    EXPECT_EQ(drawnFromAPicture(), c.overridden);
  }
}

}  // namespace
}  // namespace tt
