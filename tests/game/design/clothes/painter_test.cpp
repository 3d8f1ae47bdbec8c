#include "game/design/clothes/painter.h"

#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "game/design/clothes/diy_cloth_manager.h"
#include "game/wardrobe/floor_clothes.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr Rgba kCloth{255, 255, 255, 255};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// Far from the place, so that only the painting camera sees the garment.
constexpr Vec2 kModelAt{200, 0};

class Painter : public PlayStage {
 protected:
  /// A part of `size` pixels, white and opaque except for a clear right half when `halfClear`, its middle at `centre`
  /// (units from the model).
  Node& AddPart(const std::string& name, glm::ivec2 size, Vec2 centre, bool flipped = false, bool halfClear = false) {
    Pixels pixels(size.x, size.y, kCloth);
    if (halfClear)
      for (int y = 0; y < size.y; ++y)
        for (int x = size.x / 2; x < size.x; ++x) pixels.At(x, y) = {};
    Node& part = Node::Create(name, parts);
    part.SetLocalPosition(Vec3(centre, 0));
    SpriteRenderer& renderer = part.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Create(Texture::Create(std::move(pixels)));
    renderer.flipX = flipped;
    return part;
  }

  /// A top and a skirt of 100 by 100 pixels, one unit each, the top right above the skirt.
  PaintCloth4Spine& TopAndSkirt() {
    AddPart("top", {100, 100}, {0, 0.5f});
    AddPart("skirt", {100, 100}, {0, -0.5f});
    return Make();
  }

  PaintCloth4Spine& Make() {
    painter = std::make_unique<PaintCloth4Spine>(*model, cam, nullptr, brush);
    return *painter;
  }

  /// A world point at a pixel of a part (x from its left, y from its top).
  Vec3 At(const PaintPart& part, float x, float y) const {
    const Vec2 local = (Vec2(x, part.tex.height - y) - Vec2(part.tex.width, part.tex.height) / 2.f) / kPixelsPerUnit;
    return part.transform->ToWorld(Vec3(local, 0));
  }

  static bool Painted(const PaintPart& part, int x, int y) { return part.tex.At(x, y) != kCloth; }

  Ref<Node> model = &Node::Create("model");
  Ref<Node> parts = &Node::Create("parts", model);
  Ref<Camera> cam = &Node::Create("paint cam").Add<Camera>();
  StrokeSetting brush;
  std::unique_ptr<PaintCloth4Spine> painter;

 public:
  Painter() {
    model->SetPosition(Vec3(kModelAt, 0));
    cam->layerMask = 0;
  }
};

TEST_F(Painter, ATapPaintsNothingButASticker) {
  PaintCloth4Spine& p = TopAndSkirt();
  brush.SetColor(kRed);
  p.Down(0, At(p.Parts()[0], 50, 50));
  p.Up(0);
  EXPECT_EQ(p.Parts()[0].tex.data, p.Parts()[0].mask.data) << "a tap with a colour";

  brush.SetSticker({Pixels(10, 10, {0, 0, 255, 255})});
  p.Down(0, At(p.Parts()[0], 50, 50));
  EXPECT_EQ(p.Parts()[0].tex.At(50, 50), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(p.Parts()[1].tex.data, p.Parts()[1].mask.data) << "a sticker goes only to the part under the finger";
}

// A stroke goes into every part, each in its own coordinates, so that it runs on across the seam with no gap; and a
// drag of one long step, of far more than twenty points, is drawn whole.
TEST_F(Painter, AStrokeRunsOnAcrossTheSeamAndALongStepIsDrawnWhole) {
  PaintCloth4Spine& p = TopAndSkirt();
  brush.SetColor(kRed);
  brush.strokeSize = 10;
  const PaintPart &top = p.Parts()[0], &skirt = p.Parts()[1];
  p.Down(0, At(top, 50, 5));
  p.Move(0, At(skirt, 50, 95));  // 1.9 units in one step: 76 points a quarter of the brush apart
  for (int y = 5; y < 100; ++y) EXPECT_TRUE(Painted(top, 50, y)) << "top, row " << y;
  for (int y = 0; y < 95; ++y) EXPECT_TRUE(Painted(skirt, 50, y)) << "skirt, row " << y;
  EXPECT_FALSE(Painted(top, 80, 50)) << "the brush stays its size";
}

// A second finger ends the stroke: the finger left down once it lifts paints nothing until it is pressed again, where
// it would otherwise draw a line from where the pinch began.
TEST_F(Painter, AFingerLeftDownAfterAPinchPaintsNothingUntilPressedAgain) {
  PaintCloth4Spine& p = TopAndSkirt();
  PainterTouches& touches = Node::Create("painting").Add<PainterTouches>();
  touches.painter = &p;
  brush.SetColor(kRed);
  brush.strokeSize = 10;
  const PaintPart& top = p.Parts()[0];
  p.Down(0, At(top, 20, 50));
  Touches::Press(0, {100, 100});
  Touches::Press(1, {300, 100});
  StepFrames(1);
  touches.OnDrag({});  // two fingers: a pinch
  Touches::Release(1);
  StepFrames(2);
  p.Move(0, At(top, 80, 50));
  EXPECT_EQ(top.tex.data, top.mask.data);
  Touches::CancelAll();
}

TEST_F(Painter, PaintStaysInsideThePartsShapeAndAMirroredPartTakesItMirrored) {
  AddPart("left", {100, 100}, {0, 0}, false, true);
  AddPart("right", {100, 100}, {3, 0}, true);
  PaintCloth4Spine& p = Make();
  brush.SetColor(kRed);
  brush.strokeSize = 10;
  const PaintPart &left = p.Parts()[0], &right = p.Parts()[1];
  p.Down(0, At(left, 40, 50));
  p.Move(0, At(left, 70, 50));
  EXPECT_TRUE(Painted(left, 45, 50));
  EXPECT_EQ(left.tex.At(60, 50).a, 0) << "the clear half stays clear";
  p.Up(0);
  // Left of the mirrored part's middle in the world is right of its picture's.
  p.Down(0, At(right, 20, 50));
  p.Move(0, At(right, 30, 50));
  EXPECT_TRUE(Painted(right, 100 - 25, 50));
  EXPECT_FALSE(Painted(right, 25, 50));
}

TEST_F(Painter, TheGradientRunsDownTheWholeGarment) {
  PaintCloth4Spine& p = TopAndSkirt();
  brush.SetGradient2(kRed, kBlue);
  brush.strokeSize = 200;
  const PaintPart &top = p.Parts()[0], &skirt = p.Parts()[1];
  p.Down(0, At(top, 10, 10));
  p.Move(0, At(skirt, 90, 90));
  const Rgba high = top.tex.At(50, 1), middle = skirt.tex.At(50, 1), low = skirt.tex.At(50, 98);
  EXPECT_GT(high.r, 240);
  EXPECT_LT(low.r, 15);
  EXPECT_GT(low.b, 240);
  EXPECT_NEAR(middle.r, 128, 6) << "the seam is halfway down";
}

TEST_F(Painter, StickersComeInTurnAlongADragAndAgainFromTheFirst) {
  PaintCloth4Spine& p = TopAndSkirt();
  const Rgba one{255, 0, 0, 255}, two{0, 255, 0, 255}, three{0, 0, 255, 255};
  brush.SetSticker({Pixels(4, 4, one), Pixels(), Pixels(4, 4, two), Pixels(4, 4, three)});
  ASSERT_EQ(brush.textures.size(), 3u) << "an empty picture is left out";
  brush.strokeSize = 20;  // stickers at least 8 pixels apart
  const PaintPart &top = p.Parts()[0], &skirt = p.Parts()[1];
  p.Down(0, At(top, 10, 90));
  p.Move(0, At(top, 12, 90));  // too close
  p.Move(0, At(top, 30, 90));
  p.Move(0, At(top, 50, 90));
  p.Move(0, At(skirt, 70, 10));  // onto the next part
  EXPECT_EQ(top.tex.At(10, 90), one);
  EXPECT_EQ(top.tex.At(13, 90), kCloth) << "no sticker for a step too short";
  EXPECT_EQ(top.tex.At(30, 90), two);
  EXPECT_EQ(top.tex.At(50, 90), three);
  EXPECT_EQ(skirt.tex.At(70, 10), one);
  p.Up(0);
  p.Down(1, At(skirt, 30, 50));
  EXPECT_EQ(skirt.tex.At(30, 50), one) << "a new touch starts from the first";
}

TEST_F(Painter, ATouchOffTheClothOrADragWithoutAPressDoesNothing) {
  AddPart("half", {100, 100}, {0, 0}, false, true);
  PaintCloth4Spine& p = Make();
  brush.SetColor(kRed);
  const PaintPart& half = p.Parts()[0];
  p.Down(0, At(half, 80, 50));  // the clear half
  p.Move(0, At(half, 20, 50));
  p.Move(1, At(half, 30, 50));
  EXPECT_EQ(half.tex.data, half.mask.data);
  EXPECT_EQ(p.PartAt(At(half, 20, 50)), 0);
  EXPECT_EQ(p.PartAt(At(half, 80, 50)), -1);
}

TEST_F(Painter, SavingWritesThePartsTheIconAndTheFoldAtTheirSizes) {
  AddPart("body", {300, 400}, {0, 0});
  AddPart("sleeve", {120, 200}, {2.9f, 4.5f});  // the two together span 5 by 7.5 units
  PaintCloth4Spine& p = Make();
  EXPECT_FLOAT_EQ(p.RootCamSize(), 3.75f);
  EXPECT_EQ(p.ViewTarget()->Size(), Vec2(500, 750));
  brush.SetColor(kRed);
  p.Down(0, At(p.Parts()[0], 100, 100));
  p.Move(0, At(p.Parts()[0], 200, 100));

  Routines::Start(*cam, p.DoSave("diyClothes/7"));
  StepFrames(2);
  const auto size = [](const std::string& name) {
    const std::optional<std::string> bytes = DataFolder::Get().Read("diyClothes/7/" + name);
    const std::optional<Pixels> pixels = bytes ? DecodePng(*bytes) : std::nullopt;
    return pixels ? glm::ivec2(pixels->width, pixels->height) : glm::ivec2(0);
  };
  EXPECT_EQ(size("body.png"), glm::ivec2(300, 400));
  EXPECT_EQ(size("sleeve.png"), glm::ivec2(120, 200));
  EXPECT_EQ(size("icon.png"), glm::ivec2(250, 375));
  EXPECT_EQ(size("fold.png"), glm::ivec2(250, 125));
  EXPECT_TRUE(Painted(p.Parts()[0], 150, 100)) << "saving leaves the painting";
}

TEST_F(Painter, FreeingGivesTheModelItsOwnSpritesBack) {
  Node& part = AddPart("top", {100, 100}, {0, 0});
  const SpritePtr bare = part.Require<SpriteRenderer>().sprite;
  PaintCloth4Spine& p = Make();
  EXPECT_NE(part.Require<SpriteRenderer>().sprite, bare);
  p.Destroy();
  p.Destroy();
  EXPECT_EQ(part.Require<SpriteRenderer>().sprite, bare);
  EXPECT_EQ(cam->target, nullptr);
  p.Down(0, Vec3(kModelAt, 0));  // and paints no more
}

/// Where a picture is not clear, and the left and right ends of it along its middle row.
struct Opaque {
  glm::ivec4 box{INT_MAX, INT_MAX, -1, -1};
  Rgba left{}, middle{};
};

Opaque Measure(const Pixels& p) {
  Opaque o;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (p.At(x, y).a == 0) continue;
      o.box = {std::min(o.box.x, x), std::min(o.box.y, y), std::max(o.box.z, x), std::max(o.box.w, y)};
    }
  if (o.box.z < 0) return o;
  const int row = (o.box.y + o.box.w) / 2;
  o.left = p.At(o.box.x, row);
  o.middle = p.At((o.box.x + o.box.z) / 2, row);
  return o;
}

// A floor garment shows only the middle of its folded look. Both the folded look that saving writes and the plain
// one of a garment not yet painted hold the whole garment there, lying on the bottom edge with its outline round it,
// rather than a slice of bare cloth that piles up into a white column.
TEST(FoldedLook, AFloorGarmentShowsTheWholeGarmentLaidFlatWithItsOutline) {
  constexpr Rgba kSeam{180, 150, 225, 255};
  // A garment taller than wide with a thick outline, in a view with a clear margin round it.
  Pixels whole(600, 900);
  for (int y = 100; y < 800; ++y)
    for (int x = 100; x < 500; ++x) {
      const bool edge = x < 140 || x >= 460 || y < 140 || y >= 760;
      whole.At(x, y) = edge ? kSeam : kCloth;
    }
  const Pixels fold = PaintCloth4Spine::Fold(whole);
  ASSERT_EQ(glm::ivec2(fold.width, fold.height), glm::ivec2(300, 150));
  const Opaque flat = Measure(fold);
  EXPECT_EQ(flat.box.w, fold.height - 1) << "it lies on the bottom edge";
  const float standing = 700.f / 400.f, lying = (flat.box.w - flat.box.y + 1.f) / (flat.box.z - flat.box.x + 1.f);
  EXPECT_NEAR(lying, standing * PaintCloth4Spine::kFlatHeight, 0.05f) << "laid flat, lower than it stands";
  EXPECT_EQ(flat.left, kSeam);
  EXPECT_EQ(flat.middle, kCloth);

  const SpritePtr plain = DIYClothManager::PlainLook("tuseyifu/tuseyi1", DIYClothManager::kFoldFile);
  ASSERT_TRUE(plain);
  for (const auto& [look, what] : {std::pair{fold, "saved"}, std::pair{plain->Read(), "plain"}}) {
    SCOPED_TRACE(what);
    const Pixels shown = FoldedStripOf(look);
    const Opaque seen = Measure(shown);
    ASSERT_GE(seen.box.z, 0) << "something shows";
    EXPECT_GT(seen.box.x, 0) << "the left side is not cut off";
    EXPECT_LT(seen.box.z, shown.width - 1) << "nor the right";
    EXPECT_GT(seen.box.z - seen.box.x, shown.width * 3 / 4) << "and it fills the width";
    EXPECT_NE(seen.left, seen.middle) << "an outline, not a block of one colour";
  }
}

}  // namespace
}  // namespace tt
