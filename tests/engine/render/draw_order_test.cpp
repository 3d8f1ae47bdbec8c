/*
 * Draws coloured bands and boxes through the whole renderer and reads the picture back, a row of
 * it as one letter for each unit of width. Bands overlap on purpose, so that the letter in a
 * shared column tells which was drawn last. Some tests also look at the draw statistics, which
 * belong to the latest picture, so they have to be read before another is taken.
 */
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "support/picture.h"
#include "support/support.h"

namespace tt {
namespace {

using DrawOrder = PictureTest;
using Masks = PictureTest;

/// Draws whatever a test gives it.
class Sketch : public Renderer {
 public:
  COMPONENT(Sketch, Renderer)
  Rect Bounds() override { return {Vec2(-100), Vec2(100)}; }
  void Draw(DrawList& list) override { draw(list); }

  // Has to be set before the first picture is taken, as calling an empty std::function throws.
  std::function<void(DrawList&)> draw;
};

DEFINE_TYPE(Sketch);

SortingGroup& Group(int order, Ref<Node> parent = {}) {
  SortingGroup& group = Node::Create("group", parent).Add<SortingGroup>();
  group.sortingOrder = order;
  return group;
}

// Covers the columns from left to right, centred between them: 1 and 4 give a width of 3 around x
// = 2.5. With no sprite set, the whole rectangle counts as the mask's shape.
SpriteMask& BandMask(float left, float right, Ref<Node> parent = {}) {
  SpriteMask& mask = Node::Create("mask", parent).Add<SpriteMask>();
  mask.size = {right - left, 10};
  mask.node().SetPosition({(left + right) / 2, 0, 0});
  return mask;
}

TEST_F(DrawOrder, GoesByLayerThenOrderThenDepthThenTree) {
  SpriteRenderer& red = Band(kRed, 0, 2);
  SpriteRenderer& green = Band(kGreen, 1, 3);
  // The bands share only the second column, so its letter shows which is on top; the tree query
  // has to agree with the picture.
  auto expectOnTop = [&](const SpriteRenderer& top, const char* why) {
    EXPECT_EQ(Row(), &top == &red ? "RRG....." : "RGG.....") << why;
    EXPECT_EQ(IsDrawnOver(red.node(), green.node()), &top == &red) << why;
  };
  // No change is undone, so each later one has to outweigh all those before it: red's higher order
  // wins although green is still nearer.
  expectOnTop(green, "later in the tree");
  red.node().SetAsLastSibling();
  expectOnTop(red, "moved to the end");
  green.node().SetPosition({0, 0, -1});
  expectOnTop(green, "nearer");
  red.sortingOrder = 1;
  expectOnTop(red, "higher order");
  green.sortingLayer = SortingLayer::renBan;
  expectOnTop(green, "higher layer");
}

TEST_F(DrawOrder, AGroupTakesOneTurnWhateverItsMembersAsk) {
  SortingGroup& outer = Group(1);
  Band(kRed, 0, 4, outer.node()).sortingOrder = 5;
  SortingGroup& inner = Group(4, outer.node());
  SpriteRenderer& deep = Band(kGreen, 1, 5, inner.node());
  deep.sortingOrder = 1000;
  SpriteRenderer& outside = Band(kBlue, 3, 4);
  outside.sortingOrder = 2;
  // Blue's 2 beats the outer group's 1, whatever is inside that group. Within it red's 5 beats the
  // inner group's 4, and green's 1000 counts only among the inner group's own members.
  EXPECT_EQ(Row(), "RRRBG...");
  EXPECT_TRUE(IsDrawnOver(outside.node(), deep.node()));

  inner.SetEnabled(false);
  EXPECT_EQ(Row(), "RGGBG...");
  outer.SetEnabled(false);
  // With both groups off, the bare orders compete: blue 2, red 5, green 1000.
  EXPECT_EQ(Row(), "RGGGG...");
  EXPECT_TRUE(IsDrawnOver(deep.node(), outside.node()));
}

TEST_F(DrawOrder, LeavesOutWhatIsOffHiddenOrOutOfView) {
  // Each red band is left out for a different reason, while the green one sticks out of view and
  // still has to be drawn.
  Band(kRed, 0, 1).SetEnabled(false);
  Band(kRed, 1, 2, Node::Create("hidden", {}, false));
  Band(kRed, 2, 3).node().SetLayer(7);
  Band(kRed, 3, 4).node().Destroy();
  Band(kRed, 20, 21);
  Band(kGreen, 7.2f, 30);
  camera->layerMask = ~(1 << 7);
  // Lets the destroyed node go before the picture is taken.
  StepFrames(1);
  EXPECT_EQ(Row(), ".......G");
  EXPECT_EQ(Graphics::LastStats().triangles, 2);
}

TEST_F(DrawOrder, SavingDrawCallsNeverChangesThePicture) {
  const Color colors[] = {kRed, kGreen, kBlue};
  std::vector<TexturePtr> textures;
  for (const Color& color : colors) textures.push_back(Texture::Create(Pixels(1, 1, Premultiplied(color))));

  constexpr int kBoxes = 120;
  Random::Seed(7);
  Pixels expected(160, 100, {0, 0, 0, 255});
  for (int i = 0; i < kBoxes; ++i) {
    const int left = Random::Range(0, 145), top = Random::Range(0, 85), side = Random::Range(4, 15);
    // Turns pixels, counted down from the top left, into units, ten pixels each, counted up from
    // the centre: left 0, top 0 and side 10 give the corner (-8, 4).
    const Vec2 corner = Vec2(left - 80, 50 - top - side) / 10.f;
    // Neighbours in drawing order never share a texture, so drawing strictly in order would take a
    // call for nearly every box. Fewer calls are possible only by moving boxes past others that
    // they don't overlap.
    Box(Color::White(), {corner, corner + side / 10.f}).sprite->tiles[0].texture = textures[i % 3];
    for (int n = 0; n < side * side; ++n) expected.At(left + n % side, top + n / side) = Premultiplied(colors[i % 3]);
  }
  EXPECT_TRUE(Graphics::Screenshot().data == expected.data);
  EXPECT_LT(Graphics::LastStats().drawCalls, kBoxes / 2);
}

// As the white of a place change, or the picture shown while a place loads, covers the place behind it.
TEST_F(DrawOrder, WhatAnOpaqueCoverHidesIsNotDrawn) {
  Band(kRed, -8, 8);
  SpriteRenderer& before = Band(kGreen, 0, 4);
  Color coverColor = kBlue;
  Sketch& cover = Node::Create("cover").Add<Sketch>();
  cover.sortingOrder = 1;
  // The colour is captured by reference, so changing it below changes the next picture.
  cover.draw = [&](DrawList& list) { list.AddRect(Mat4(1), {Vec2(-9, -6), Vec2(9, 6)}, coverColor); };
  EXPECT_EQ(Row(), "BBBBBBBB");
  EXPECT_EQ(Graphics::LastStats().drawCalls, 1);

  coverColor.a = 0.5f;
  EXPECT_EQ(Row(), "????????") << "a cover that is fading in or out shows what is behind it";

  coverColor.a = 1;
  BandMask(1, 3);
  // The same mask now serves a band behind the cover and one in front, so leaving out what is
  // hidden must not take the mask's shape along.
  before.maskInteraction = MaskInteraction::VisibleInsideMask;
  SpriteRenderer& inside = Band(kRed, 0, 4);
  inside.sortingOrder = 2;
  inside.maskInteraction = MaskInteraction::VisibleInsideMask;
  EXPECT_EQ(Row(), "BRRBBBBB") << "the shape of a mask drawn before the cover still holds after it";
  // GL may have been handed the first half of the frame in which the cover came back before it: not in the next.
  EXPECT_EQ(Row(), "BRRBBBBB");
  EXPECT_EQ(Graphics::LastStats().drawCalls, 3) << "though what was drawn through it is gone";
}

TEST_F(DrawOrder, ARendererThatThrowsCostsOnlyItsOwnPicture) {
  Node::Create("broken").Add<Sketch>().draw = [](DrawList&) { throw Error("no paint"); };
  Band(kGreen, 0, 1);
  // Has to stand before the picture is taken, since the error is raised while drawing.
  const ExpectedError logged("no paint");
  EXPECT_EQ(Row(), "G.......");
}

TEST_F(Masks, ShowARendererOnlyInsideOrOnlyOutside) {
  Band(kRed, 0, 6).maskInteraction = MaskInteraction::VisibleOutsideMask;
  Band(kGreen, 0, 6).maskInteraction = MaskInteraction::VisibleInsideMask;
  Band(kBlue, 5, 7);
  // With no mask about, what shows only outside is whole and what shows only inside is missing.
  EXPECT_EQ(Row(), "RRRRRBB.");

  Pixels holed(3, 1, {255, 255, 255, 255});
  // The clear middle texel leaves the column from 2 to 3 outside the mask, so red shows through
  // there.
  holed.At(1, 0) = {};
  BandMask(1, 4).sprite = Sprite::Create(Texture::Create(holed), {0.5f, 0}, 1);
  EXPECT_EQ(Row(), "RGRGRBB.");
}

TEST_F(Masks, InAGroupReachOnlyItsMembers) {
  BandMask(7, 8);
  const std::pair<Color, float> cupboards[] = {{kRed, 1}, {kGreen, 3}};
  for (const auto& [color, x] : cupboards) {
    Node& cupboard = Group(0).node();
    BandMask(x, x + 1, cupboard);
    Band(color, 0, 8, Group(0, cupboard).node()).maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  Band(kBlue, 0, 6).maskInteraction = MaskInteraction::VisibleInsideMask;
  // The mask outside the groups reaches into them, which is why the last column is green, the
  // later cupboard. The cupboards' own masks reach the nested groups, but neither the other
  // cupboard nor the blue band.
  EXPECT_EQ(Row(), ".R.G...G");
}

TEST_F(Masks, NestTurnAndLeaveNothingBehind) {
  Node& turned = Node::Create("turned");
  turned.SetLocalAngles({0, 0, 45});
  turned.SetPosition({4, 0.5f, 0});
  Node::Create("panel").Add<Sketch>().draw = [&](DrawList& list) {
    auto band = [&](float left, float right, Color color) { list.AddRect(Mat4(1), {{left, -5}, {right, 5}}, color); };
    list.PushMask([&] { band(1, 7, Color::White()); });
    band(0, 8, kRed);
    // The square's half diagonal is 2, so at height 0.5 it spans 2 to 6, and one unit higher only
    // 3 to 5.
    list.PushMask([&] { list.AddRect(turned.WorldMatrix(), Rect::FromCenter(Vec2(0), Vec2(2.83f)), Color::White()); });
    band(0, 8, kGreen);
    list.PopMask();
    // Nested masks intersect: 6 to 8 within 1 to 7 leaves just the column from 6 to 7.
    list.PushMask([&] { band(6, 8, Color::White()); });
    band(0, 8, kBlue);
    list.PopMask();
    list.PopMask();
    // Lies outside every mask used above, so it shows only if all of them have been taken back.
    band(0, 1, Color::White());
  };
  EXPECT_EQ(Row(0.5f), "WRGGGGB.");
  EXPECT_EQ(Row(1.5f), "WRRGGRB.");
}

}  // namespace
}  // namespace tt
