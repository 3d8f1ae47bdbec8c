/*
 * Shows small panels built from JSON and judges them by the picture they give. Apart from the last
 * test, each takes a screenshot and either reads single pixels at points counted from the middle
 * of the screen with y upwards, or measures the stretches of columns that hold ink.
 * Graphics::LastStats goes with the picture taken last, and its fill is counted in whole screens
 * of 1920 by 1080, so tests of cost compare it with areas divided by that size. The last test
 * draws into a list of its own and watches the counts of allocations and layouts instead.
 */
#include <gmock/gmock.h>

#include <functional>

#include "allocations/allocation_count.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/panel_stage.h"
#include "support/picture.h"

namespace tt {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class PanelPicture : public PanelStage {
 protected:
  /// Two units square.
  static SpriteRenderer& AddBlueSquare(Node& node) {
    // The picture is 200 pixels square, so a parent scaled by 100 inside a canvas brings its two
    // units back to 200 canvas pixels.
    SpriteRenderer& renderer = node.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Create(Texture::Create(Pixels(200, 200, kBlue)));
    return renderer;
  }

  // Width counts neighbouring columns with ink. Height is the largest number of inked pixels in
  // one column, not the distance from the topmost to the lowest, so gaps inside a letter are left
  // out.
  struct Blot {
    int width = 0, height = 0;
  };
  /// The stretches of columns that hold some ink, from left to right.
  static std::vector<Blot> Blots(const Pixels& picture) {
    std::vector<Blot> blots;
    bool inside = false;
    for (int x = 0; x < picture.width; ++x) {
      int ink = 0;
      // Red above half counts as ink, which suits white text on black and drops the fainter half
      // of a smoothed edge.
      for (int y = 0; y < picture.height; ++y) ink += picture.At(x, y).r > 128;
      // One empty column is enough to end a stretch. Columns with 0, 5, 7, 0 and 3 inked pixels
      // give two blots, 2 wide and 7 high, then 1 wide and 3 high.
      if (ink > 0 && !inside) blots.emplace_back();
      inside = ink > 0;
      if (inside) blots.back() = {blots.back().width + 1, std::max(blots.back().height, ink)};
    }
    return blots;
  }
};

TEST_F(PanelPicture, ArabicIsJoinedAndReadsFromTheRight) {
  Label& label = Show(R"({"components": [{"type": "Label", "fontSize": 200, "color": "#FFF"}]})").Require<Label>();
  label.SetText("اسمك");  // an upright stroke that joins nothing, then three joined letters
  label.rightToLeft = true;
  const std::vector<Blot> blots = Blots(Graphics::Screenshot());
  // The first letter must stand alone at the right and the other three must run together at its
  // left, so the wide blot comes first. Unjoined letters would give more than two blots, and the
  // wrong direction would put the narrow one first.
  ASSERT_EQ(blots.size(), 2u);
  EXPECT_GT(blots[0].width, 300);
  EXPECT_LT(blots[1].width, 50);
  EXPECT_GT(blots[1].height, 120);
}

TEST_F(PanelPicture, TextInTheWorldIsAsLargeAsOnACanvas) {
  Node& label = Show(R"({"components": [{"type": "Label", "text": "H", "fontSize": 100, "color": "#FFF"}]})");
  const std::vector<Blot> onCanvas = Blots(Graphics::Screenshot());
  // Without this the second picture would hold the canvas's letter as well as the sign's.
  label.SetActive(false);
  TextRenderer& sign = Node::Create("sign").Add<TextRenderer>();
  sign.SetText("H");
  sign.fontSize = 100;
  sign.color = Color::White();
  const std::vector<Blot> inWorld = Blots(Graphics::Screenshot());
  ASSERT_EQ(inWorld.size(), 1u);
  // A capital H at font size 100 stands about 70 pixels high, so this fixes the size itself, while
  // the next check only ties the world to the canvas.
  EXPECT_NEAR(inWorld[0].height, 70, 3);
  EXPECT_NEAR(inWorld[0].width, onCanvas.at(0).width, 1);
}

TEST_F(PanelPicture, MasksNestAndTurnForPicturesAndTouchesAlike) {
  Show(R"({"components": [{"type": "UiRect", "size": [600, 200]}, {"type": "Mask"}], "children": [
    {"angles": [0, 0, 45], "components": [{"type": "UiRect", "size": [2000, 100]}, {"type": "Mask"}], "children": [
      {"components": [{"type": "UiRect", "size": 3000}, {"type": "Image"}]}]}]})");
  const Pixels picture = Graphics::Screenshot();
  // The first point lies along the turned bar and inside the upright mask. The second is inside
  // the upright mask but about 113 pixels off the bar's middle line, where the bar reaches 50. The
  // third is on the bar, but its height of 150 is past the upright mask's 100.
  for (const auto& [point, seen] : {std::pair(Vec2(80, 80), true), {{-80, 80}, false}, {{150, 150}, false}}) {
    EXPECT_EQ(PixelAt(picture, point), seen ? kWhite : kBlack);
    // Touch points are counted from a corner of the screen, hence the added half of 1920 by 1080.
    EXPECT_EQ(EventSystem::IsOverPanel(point + Vec2(960, 540)), seen);
  }
}

TEST_F(PanelPicture, AMaskOverALayoutOfHiddenNodesCostsNoPixels) {
  Node& column = *Show(R"({"components": [{"type": "UiRect", "size": 400}, {"type": "Mask"}], "children": [
    {"components": [{"type": "UiRect", "size": 400}, {"type": "ColumnLayout"}], "children": [
      {"active": false, "components": [{"type": "UiRect", "size": 100}, {"type": "Image"}]}]}]})")
                      .Children()[0];
  Graphics::Screenshot();
  // The mask holds only a hidden image, so even its own shape must not be drawn.
  EXPECT_EQ(Graphics::LastStats().fill, 0);
  column.Children()[0]->SetActive(true);
  // No frame is stepped after the child is switched on, so taking the picture must by itself
  // notice that the mask has something to hold again.
  EXPECT_EQ(PixelAt(Graphics::Screenshot(), {0, 0}), kWhite);
  EXPECT_GT(Graphics::LastStats().fill, 0);
}

TEST_F(PanelPicture, AMaskTakesItsStencilOnlyWhereWhatItHoldsIsDrawn) {
  // A column of 400 by 1000 pixels holding a strip of 600 by 100: the strip is cut to the column's width, and the
  // stencil is written and taken back over 400 by 100 pixels, where over the whole column it took 0.39 screens.
  Show(R"({"components": [{"type": "UiRect", "size": [400, 1000]}, {"type": "Mask"}], "children": [
    {"components": [{"type": "UiRect", "size": [600, 100]}, {"type": "Image"}]}]})");
  const Pixels picture = Graphics::Screenshot();
  // Two passes over 400 by 100 pixels cost about 0.04 of a screen and the strip at most another
  // 0.03, so 0.1 leaves room without letting the whole column's 0.39 through.
  EXPECT_LT(Graphics::LastStats().fill, 0.1);
  // The second point is on the strip, which reaches 300 to the side, but beyond the column's 200.
  // The third is within the column but above the strip, which reaches up only 50.
  for (const auto& [point, seen] : {std::pair(Vec2(150, 0), true), {{250, 0}, false}, {{0, 80}, false}}) {
    EXPECT_EQ(PixelAt(picture, point), seen ? kWhite : kBlack);
  }
}

TEST_F(PanelPicture, SpritesSortAgainstTheCanvasUnlessInlaidInIt) {
  Show(R"({"name": "p", "components": [{"type": "UiRect", "size": [400, 100]}, {"type": "Image"}, {"type": "Mask"}],
    "children": [{"name": "toy", "scale": 100},
                 {"components": [{"type": "UiRect", "size": 40}, {"type": "Image", "color": "#F00"}]}]})");
  SpriteRenderer& toy = AddBlueSquare(canvas->Child("p/toy"));
  // The three heights tell the layers apart: the red square covers up to 20, the white panel up to
  // 50, and the toy up to 100. At 80 only the toy can show, and only if the panel's mask does not
  // cut it.
  const auto column = [] {
    const Pixels picture = Graphics::Screenshot();
    return std::vector{PixelAt(picture, {0, 0}), PixelAt(picture, {0, 35}), PixelAt(picture, {0, 80})};
  };
  // On its default layer the toy lies behind the whole canvas and shows only past the panel's
  // edge.
  EXPECT_THAT(column(), testing::ElementsAre(kRed, kWhite, kBlue));
  toy.sortingLayer = SortingLayer::ui;
  toy.sortingOrder = 1;
  // Sorted above the canvas, it covers everything and the mask has no hold on it.
  EXPECT_THAT(column(), testing::ElementsAre(kBlue, kBlue, kBlue));
  toy.node().Add<Inlay>();
  // As an inlay it takes its turn in the tree, over the panel's own image but under the red square
  // that follows, and the mask cuts it at 50. Its sorting layer and order no longer lift it.
  EXPECT_THAT(column(), testing::ElementsAre(kRed, kBlue, kBlack));
}

// A scene built for the world keeps its sorting groups' turns when a canvas draws it: the group put behind stays behind
// what comes before it in the tree, and a change of order tells at the next picture.
TEST_F(PanelPicture, AnInlayAsInTheWorldKeepsTheTurnsOfSortingGroups) {
  Show(R"({"name": "p", "components": [{"type": "UiRect", "size": 400}],
    "children": [{"name": "stage", "scale": 100, "children": [{"name": "front"},
      {"name": "back", "components": [{"type": "SortingGroup", "sortingOrder": -1}], "children": [{"name": "toy"}]}]}]})");
  SpriteRenderer& front = AddBlueSquare(canvas->Child("p/stage/front"));
  // Both squares lie on the same spot with the same size, so the colour in the middle tells which
  // was drawn last.
  front.sprite = Sprite::Create(Texture::Create(Pixels(200, 200, kRed)));
  AddBlueSquare(canvas->Child("p/stage/back/toy"));
  Inlay& inlay = canvas->Child("p/stage").Add<Inlay>();
  const auto middle = [] { return PixelAt(Graphics::Screenshot(), {0, 0}); };
  EXPECT_EQ(middle(), kBlue);  // by order alone, the tree's last comes out on top
  inlay.asInTheWorld = true;
  // The group's order of -1 now counts, and puts the blue toy behind the red square at 0.
  EXPECT_EQ(middle(), kRed);
  // At -2 the red square falls below the group's -1, so blue comes out on top again, with nothing
  // but the order changed.
  front.sortingOrder = -2;
  EXPECT_EQ(middle(), kBlue);
}

TEST_F(PanelPicture, FilledImagesKeepTheirShare) {
  Image& image = Show(R"({"components": [{"type": "UiRect", "size": 200}, {"type": "Image", "fillAmount": 0.3}]})")
                     .Require<Image>();
  struct Case {
    FillFrom from;
    Vec2 kept, cut;
  };
  // The square reaches 100 each way and 0.3 of its 200 is 60, so from the left it is kept up to
  // -40 and from the top down to 40, with a point tried on either side. Round the clock, 0.3 is
  // 108 degrees from the top: the upper right corner at 45 is kept and the lower right at 135 is
  // cut.
  for (const Case& each : {Case{FillFrom::Left, {-50, 0}, {-30, 0}}, Case{FillFrom::Top, {0, 50}, {0, 30}},
                           Case{FillFrom::Clock, {95, 95}, {30, -30}}}) {
    image.fillFrom = each.from;
    const Pixels picture = Graphics::Screenshot();
    EXPECT_EQ(PixelAt(picture, each.kept), kWhite);
    EXPECT_EQ(PixelAt(picture, each.cut), kBlack);
  }
}

TEST_F(PanelPicture, APressedButtonSquashesInPlaceAndSpringsBack) {
  Show(
      R"({"pos": [500, 300], "components": [{"type": "UiRect", "size": 200}, {"type": "Image"}, {"type": "Button"}]})");
  // The button covers heights 200 to 400. Pressed, it must have left both 205 and 395, so it
  // shrinks about its middle, yet still cover 378, so its scale stays between 0.78 and 0.95.
  Press({500, 300});
  StepFrames(10);
  const Pixels pressed = Graphics::Screenshot();
  EXPECT_EQ(PixelAt(pressed, {500, 395}), kBlack);
  EXPECT_EQ(PixelAt(pressed, {500, 205}), kBlack);
  EXPECT_EQ(PixelAt(pressed, {500, 378}), kWhite);
  Release();
  StepSeconds(1);
  EXPECT_EQ(PixelAt(Graphics::Screenshot(), {500, 395}), kWhite);
}

TEST_F(PanelPicture, APlainUprightMaskCutsWhatItHoldsAsItsShapeInTheStencilWould) {
  // A turned bar that reaches past the mask, and a square across its corner.
  Node& mask = Show(R"({"components": [{"type": "UiRect", "size": [600, 300]}, {"type": "Mask", "showGraphic": false}],
    "children": [
      {"angles": [0, 0, 30], "components": [{"type": "UiRect", "size": [900, 120]}, {"type": "Image", "color": "#F00"}]},
      {"pos": [290, 140], "components": [{"type": "UiRect", "size": 100}, {"type": "Image", "color": "#00F"}]}]})");
  const Pixels cut = Graphics::Screenshot();
  const float cutFill = Graphics::LastStats().fill;
  // The square spans 240 to 340 across and 90 to 190 up, while the mask ends at 300 and 150. So
  // (330, 170) is on the square but cut off, and (280, 130) is inside both.
  EXPECT_EQ(PixelAt(cut, {0, 0}), kRed);
  EXPECT_EQ(PixelAt(cut, {330, 170}), kBlack);
  EXPECT_EQ(PixelAt(cut, {280, 130}), kBlue);
  // With a picture, its shape goes through the stencil, and is drawn twice: in, and out again.
  mask.Add<Image>();
  StepFrames(1);
  const Pixels stencilled = Graphics::Screenshot();
  int differing = 0;
  for (size_t n = 0; n < cut.data.size(); ++n) differing += !IsNear(cut.data[n], stencilled.data[n]);
  EXPECT_EQ(differing, 0);
  // Two passes over the 600 by 300 shape would cost about 0.17 of a screen. The test asks for a
  // saving of at least one, about 0.087.
  EXPECT_LT(cutFill, Graphics::LastStats().fill - 600.f * 300 / (1920 * 1080));
}

TEST_F(PanelPicture, AnOpaqueBodyLeavesUndrawnWhatLiesUnderItUnlessSomethingLetsItShow) {
  // A toy in the world and a see-through backdrop, both drawn before the body, and a button drawn on it after.
  AddBlueSquare(Node::Create("toy"));
  Node& body = Show(R"({"name": "panel", "components": [{"type": "UiRect", "size": [1920, 1080]}], "children": [
    {"components": [{"type": "UiRect", "size": [1920, 1080]}, {"type": "Image", "color": "#FF000080"}]},
    {"name": "body", "components": [{"type": "UiRect", "size": [800, 600]}, {"type": "Image"},
                                   {"type": "OpaqueArea", "inset": 20}],
     "children": [{"components": [{"type": "UiRect", "size": 100}, {"type": "Image", "color": "#00F"}]}]}]})")
                   .Child("body");
  OpaqueArea& opaque = body.Require<OpaqueArea>();
  const auto frame = [] {
    StepFrames(1);
    return std::pair(Graphics::Screenshot(), Graphics::LastStats().fill);
  };
  // The picture without the opaque area is the yardstick for both looks and cost.
  opaque.SetEnabled(false);
  const auto [whole, wholeFill] = frame();
  const auto same = [&](const Pixels& picture) {
    int differing = 0;
    for (size_t n = 0; n < whole.data.size(); ++n) differing += !IsNear(whole.data[n], picture.data[n]);
    return differing;
  };
  opaque.SetEnabled(true);
  const auto [cut, cutFill] = frame();
  // The backdrop under the body less its inset, 760 by 560 of the 1920 by 1080, and the toy, which lies within.
  EXPECT_NEAR(wholeFill - cutFill, 760.f * 560 / (1920 * 1080) + 200.f * 200 / (1920 * 1080), 0.01);
  // The saving must not be visible: the cut picture has to match the whole one pixel for pixel,
  // within IsNear.
  EXPECT_EQ(same(cut), 0);

  struct Case {
    std::string_view what;
    std::function<void(bool)> lets;
  };
  // Each entry switches on one state in which the body may no longer hide what is under it, and
  // can switch it off again. An enabled button is enough, without a press, because it could squash
  // at any time.
  const Case cases[] = {
      {"faded", [&](bool on) { body.GetOrAdd<CanvasGroup>().alpha = on ? 0.5f : 1; }},
      {"clipped", [&](bool on) { canvas->Child("panel").GetOrAdd<Mask>().SetEnabled(on); }},
      {"squashed", [&](bool on) { body.GetOrAdd<Button>().SetEnabled(on); }},
      {"turned",
       [&](bool on) {
         body.SetLocalAngles({0, 0, on ? 10.f : 0});
       }},
  };
  for (const Case& each : cases) {
    each.lets(true);
    const float seen = frame().second;
    opaque.SetEnabled(false);
    // Each state changes the fill by itself, so it is compared with the same state without the
    // opaque area, not with the first picture. Equal costs mean the area left nothing out.
    EXPECT_NEAR(seen, frame().second, 1e-4) << each.what;
    opaque.SetEnabled(true);
    each.lets(false);
    // The added components stay on their nodes, so this also shows that a full alpha, a disabled
    // mask or a disabled button does not stand in the way of the saving.
    EXPECT_NEAR(frame().second, cutFill, 1e-4) << each.what;
  }
}

TEST_F(PanelPicture, AnIdlePanelNeitherAllocatesNorLaysOut) {
  Show(R"({"components": [{"type": "UiRect", "size": 400}, {"type": "Mask"}, {"type": "ScrollView", "content": "row"}],
    "children": [{"name": "row", "components": [{"type": "UiRect"}, {"type": "RowLayout"}, {"type": "SizeFitter", "width": true}],
      "children": [{"components": [{"type": "UiRect", "size": 300}, {"type": "Image"}, {"type": "Button"}]},
                   {"components": [{"type": "Label", "text": "A text too long for a short string", "outline": 3},
                                   {"type": "SizeFitter", "width": true}]}]}]})");
  // The list outlives the frames, so buffers it has grown can serve again. A new list for each
  // frame would have to allocate.
  DrawList list;
  const auto run = [&] {
    for (int frame = 0; frame < 120; ++frame) {
      StepFrames(1);
      list.Begin({Vec2(-10), Vec2(10)}, kPixelsPerUnit);
      list.Draw(canvas->Require<Canvas>());
      list.End();
    }
  };
  // The first 120 frames let buffers grow and the layout settle. Only the second run is measured.
  run();
  const std::pair before(AllocationCount(), UiRect::LayoutVersion());
  run();
  EXPECT_EQ(std::pair(AllocationCount(), UiRect::LayoutVersion()), before);
  // Guards against passing for the wrong reason, since a list with nothing in it would not
  // allocate either.
  EXPECT_GT(list.Vertices().size(), 40u);
}

}  // namespace
}  // namespace tt
