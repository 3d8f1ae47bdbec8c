/*
 * Checks wall painting at three levels: LayOutFill's plain arithmetic, a SceneRoller called
 * directly, and a Roller_F dragged by a finger. EnterHandle shows a pattern in a separate preview,
 * OverHandle moves it, and ExitHandle removes it without a trace. MouseDownHandle is the letting
 * go: it starts the spread, and only when that ends does the wall get a new picture and its own
 * furnType. The tests step time between these calls because the result is not there before.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/roller/roller.h"
#include "game/goods/decorating.h"
#include "game/touch/my_global.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The expected values read offset, left shear, right shear, repeats across, repeats up, whether it
// repeats upwards, and shade. Offset is the part of a fill already used by the pieces before:
// after a piece 300 wide with a fill of 200, 1.5 repeats are used, so the next starts at 0.5;
// after exactly one fill it starts at 0 again.
TEST(WallFillTest, TheFillRunsOnAcrossThePiecesFollowingEachSlant) {
  struct Case {
    const char* what;
    Vec2 fill;
    std::vector<PieceShape> pieces;
    std::vector<FillLayout> expected;
  };
  // The shear is a share of the piece's height, here 80 / 1000 = 0.08, and falls on the right or
  // left side by the sign of the angle.
  const float r = 80 * std::tan(glm::radians(45.f)) / 1000;  // a 45-degree piece 80 wide and 1000 high
  // A slanted piece is measured along the wall, not as seen: about 113.1 instead of 80, so a fill
  // 200 wide repeats about 0.57 times rather than 0.4.
  const float unfolded = 80 / std::cos(glm::radians(45.f));
  const std::vector<Case> cases{
      {"one front piece", {200, 100}, {{{500, 300}, 0}}, {{0, 0, 0, 2.5f, 3, true, 1}}},
      {"slanted back to the right", {200, 100}, {{{80, 1000}, 45}}, {{0, 0, r, unfolded / 200, 10, true, 0.8f}}},
      {"slanted back to the left", {200, 100}, {{{80, 1000}, -45}}, {{0, r, 0, unfolded / 200, 10, true, 0.8f}}},
      {"a first piece exactly one fill wide",
       {200, 100},
       {{{200, 100}, 0}, {{300, 100}, 0}},
       {{0, 0, 0, 1, 1, true, 1}, {0, 0, 0, 1.5f, 1, true, 1}}},
      {"a first piece and a half",
       {200, 100},
       {{{300, 100}, 0}, {{100, 100}, 0}},
       {{0, 0, 0, 1.5f, 1, true, 1}, {0.5f, 0, 0, 0.5f, 1, true, 1}}},
      {"a fill 799 high repeats up the wall", {200, 799}, {{{200, 799}, 0}}, {{0, 0, 0, 1, 1, true, 1}}},
      {"one 800 high is drawn once", {200, 800}, {{{200, 800}, 0}}, {{0, 0, 0, 1, 1, false, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<FillLayout> got = LayOutFill(c.fill, c.pieces);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].offset, c.expected[i].offset, 1e-4) << i;
      EXPECT_NEAR(got[i].shearLeft, c.expected[i].shearLeft, 1e-4) << i;
      EXPECT_NEAR(got[i].shearRight, c.expected[i].shearRight, 1e-4) << i;
      EXPECT_NEAR(got[i].xs, c.expected[i].xs, 1e-4) << i;
      EXPECT_NEAR(got[i].ys, c.expected[i].ys, 1e-4) << i;
      EXPECT_EQ(got[i].repeatY, c.expected[i].repeatY) << i;
      EXPECT_FLOAT_EQ(got[i].shade, c.expected[i].shade) << i;
    }
  }
}

/// The decorating mode's delete tool, where a test puts it.
class RollerTestBoard : public Component, public IFurnishedRoom, public IDecorator {
 public:
  COMPONENT(RollerTestBoard, Component)
  bool IsEditingFurniture() const override { return true; }
  // Looked up by name at each call, so a test must create a "tool" node under the node that
  // carries this board.
  Node& DelTool() override { return node().Child("tool"); }
  void ShowDelTool(float) override {}
  void HideDelTool(float) override {}
};

DEFINE_TYPE(RollerTestBoard);

/// A wall 4 wide and 3 high about (0, 1), of one picture, that rollers paint.
class RollerTest : public PlayStage {
 protected:
  static constexpr int kWallRollerId = 30701;
  static constexpr FurnitureType kStars = FurnitureType::wallpaper_06;

  RollerTest() {
    // This flag lives in a singleton that outlasts the test, so the destructor clears it again.
    FurnitureGlobal::Instance().isEditingFurniture = true;
    Node& node = Node::Create("wall", place);
    node.SetPosition({0, 1, 1});
    picture = node.Add<SpriteRenderer>();
    // The sprite is kept so that tests can tell by identity whether the wall shows its own picture
    // or a painted one.
    picture->sprite = ownPicture = Sprite::Create(Texture::Create(Pixels(400, 300, {255, 255, 255, 255})));
    node.Add<BoxCollider>().size = {4, 3};
    Fake3DWallItem& painter = node.Add<Fake3DWallItem>();
    painter.walls = {{picture, 0}};
    wall = node.Add<SceneRoller>();
    wall->wallItem = painter;
    wall->InitAll();
  }
  ~RollerTest() override { FurnitureGlobal::Instance().isEditingFurniture = false; }

  float Property(std::string_view name) const { return picture->overrides.GetFloat(name); }
  /// What shows the pattern on its way, over the wall around the roller.
  Ref<SpriteRenderer> Preview() const {
    const Ref<Node> shown = picture->node().Find("paintPreview");
    return shown ? shown->Get<SpriteRenderer>() : nullptr;
  }
  // A preview that was never made and one that is switched off both count as not shown.
  bool PreviewShown() const { return Preview() && Preview()->node().ActiveSelf(); }
  /// What the wall shows in its middle, once the paint is in its picture.
  Rgba Middle() const {
    // Reads the sprite the wall holds at the moment, so before the spread has ended this is still
    // the old picture.
    const Pixels pixels = picture->sprite->tiles.front().texture->Read();
    return pixels.At(pixels.width / 2, pixels.height / 2);
  }
  /// Paints the wall as a roller let go on it does, and waits for the spread.
  void Paint(FurnitureType type, Color color) {
    // The order matters: entering chooses pattern and colour, moving sets the centre of the
    // spread, here the wall's middle, and letting go starts it. The extra 0.2 seconds carry the
    // wait past the end.
    wall->EnterHandle(type, color);
    wall->OverHandle({0, 1});
    wall->MouseDownHandle();
    StepSeconds(kSpreadSeconds + 0.2);
  }
  Roller_F& SpawnRoller(Vec2 position, FurnitureType type) {
    Roller_F& roller = *SpawnManager::CreateObject_Temp(kWallRollerId, place, Vec3(position, 0)).Get<Roller_F>();
    // Set before the first frame is stepped, so that frame already runs with the pattern chosen.
    roller.furnType = type;
    StepFrames(1);
    return roller;
  }

  Ref<SpriteRenderer> picture;
  SpritePtr ownPicture;
  Ref<SceneRoller> wall;
};

TEST_F(RollerTest, APreviewFollowsTheRollerAndLeavesNothingBehind) {
  wall->EnterHandle(kStars, {1, 0, 0, 1});
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(Preview()->overrides.GetFloat("_SubMaskEnable"), 1);
  EXPECT_EQ(Property("_MaskEnable"), 0) << "the wall's own look stays outside the preview";
  EXPECT_FLOAT_EQ(Preview()->overrides.GetFloat("_DisThreshold"), kPreviewRadius);
  wall->OverHandle({1.5f, 2});
  EXPECT_EQ(Preview()->overrides.GetVector("_EffectPos"), Vec4(1.5f, 2, 0, 0));
  // Only the wall within the preview's reach is drawn with it.
  ASSERT_EQ(Preview()->sprite->tiles.size(), 1u);
  // The roller at (1.5, 2) is at (1.5, 1) in the wall's space, as the wall stands at y = 1. The
  // area is the preview radius plus a margin of 0.2 around that point, cut off at the wall's edge,
  // half of 4.
  const Rect reach = Preview()->sprite->tiles.front().area;  // in the wall's own space, its middle at (0, 1)
  EXPECT_NEAR(reach.min.x, 1.5f - kPreviewRadius - 0.2f, 1e-3);
  EXPECT_NEAR(reach.max.x, 2, 1e-3) << "the wall ends there";
  EXPECT_NEAR(reach.min.y, 1 - kPreviewRadius - 0.2f, 1e-3);

  wall->ExitHandle();
  EXPECT_FALSE(PreviewShown());
  EXPECT_EQ(wall->subFurnType, FurnitureType::none);
  EXPECT_EQ(wall->GetFloorTileData().furnitureType, FurnitureType::none);
}

TEST_F(RollerTest, LetGoTheFillSpreadsInASecondAndIsKept) {
  wall->EnterHandle(kStars, {1, 0, 0, 1});
  wall->MouseDownHandle();
  // Partway through the spread; the 0.8 seconds stepped later bring the total to 1.2, past its
  // end.
  StepSeconds(0.4);
  EXPECT_GT(Preview()->overrides.GetFloat("_DisThreshold"), kPreviewRadius);
  EXPECT_LT(Preview()->overrides.GetFloat("_DisThreshold"), kSpreadRadius) << "on its way over the wall";
  EXPECT_EQ(wall->furnType, FurnitureType::none) << "not yet its own";

  StepSeconds(0.8);
  EXPECT_NE(picture->sprite, ownPicture) << "the paint is drawn into the wall's picture";
  EXPECT_EQ(Property("_MaskEnable"), 0) << "which is then drawn as any other";
  EXPECT_FALSE(PreviewShown());
  EXPECT_GT(Middle().r, 0);
  // The tint multiplies the pattern, so pure red leaves no green at all, whatever the pattern's
  // colours are.
  EXPECT_EQ(Middle().g, 0) << "tinted red";
  EXPECT_EQ(Middle().a, 255);
  const RollerSaveData saved = wall->GetFloorTileData();
  EXPECT_EQ(saved.furnitureType, kStars);
  EXPECT_EQ(saved.colorHex, "FF0000");
}

TEST_F(RollerTest, TheResetRollerBringsBackTheWallsOwnLookEvenAfterAPreviewSheLeft) {
  Paint(kStars, {1, 1, 1, 1});
  // She shows another pattern on it, and takes it away again without painting.
  wall->EnterHandle(FurnitureType::wallpaper_02, {0, 1, 0, 1});
  wall->ExitHandle();

  // FurnitureType::none is the reset. It takes effect at once, which is why no time is stepped
  // before the checks.
  wall->EnterHandle(FurnitureType::none, {1, 1, 1, 1});
  wall->MouseDownHandle();
  EXPECT_EQ(picture->sprite, ownPicture);
  EXPECT_FALSE(PreviewShown());
  EXPECT_EQ(wall->GetFloorTileData().furnitureType, FurnitureType::none) << "the preview must not come back on reload";
}

TEST_F(RollerTest, SavedPaintComesBackWithoutASpread) {
  wall->SetFloorTileData({kStars, "52BFB2"});
  // Checked without stepping a frame: loading must have drawn the paint by the time the call
  // returns.
  EXPECT_NE(picture->sprite, ownPicture);
  EXPECT_FALSE(PreviewShown()) << "without a spread";
  EXPECT_EQ(wall->GetFloorTileData().colorHex, "52BFB2");

  // A colour that cannot be read leaves the pattern in its own colours rather than painting the wall away.
  wall->SetFloorTileData({kStars, "not a colour"});
  EXPECT_EQ(wall->GetFloorTileData().colorHex, "FFFFFF");
  EXPECT_GT(Middle().g, 200) << "the pattern in its own pale colours";

  // The wall has been painted twice by now, so this also shows that a second paint does not take
  // the first one for the wall's own picture.
  wall->SetFloorTileData({FurnitureType::none, "FFFFFF"});
  EXPECT_EQ(picture->sprite, ownPicture);
}

TEST_F(RollerTest, ARollerPaintsWhereItIsLetGoAndNothingElsewhere) {
  Roller_F& first = SpawnRoller({8, 1}, kStars);
  // The roller destroys itself after it is let go, so the test asks this Ref, which turns empty,
  // rather than the reference to the roller.
  const Ref<Node> firstNode = first.node();
  Press({8, 0});  // the finger holds it by its handle, a unit below the paint
  MoveTo({4, 0});
  // The roller keeps its distance from the finger, so its paint is now at (0, 1), the middle of
  // the wall; the stop before, at (4, 1), was still beside it.
  MoveTo({0, 0});
  EXPECT_EQ(first.hitFloorTile.get(), wall.get());
  EXPECT_TRUE(PreviewShown());
  MoveTo({8, 0});
  EXPECT_FALSE(first.hitFloorTile) << "moved off, the preview goes";
  EXPECT_FALSE(PreviewShown());
  Release();
  // Waits as long as a real spread would take, so that paint wrongly started would show in the
  // check of furnType.
  StepSeconds(kSpreadSeconds + 0.2);
  EXPECT_FALSE(firstNode) << "let go over nothing, it is simply thrown away";
  EXPECT_EQ(wall->furnType, FurnitureType::none);

  SpawnRoller({8, 1}, kStars);
  Press({8, 0});
  MoveTo({4, 0});
  MoveTo({0, 0});
  Release();
  StepSeconds(kSpreadSeconds + 0.2);
  EXPECT_EQ(wall->furnType, kStars);
}

TEST_F(RollerTest, OverTheDeleteToolTheRollerLeavesTheWallAndIsThrownAwayThere) {
  Node& tool = Node::Create("tool", place);
  tool.SetPosition({8, 4, 0});
  // The board goes on the node that holds the tool and is registered before the roller is made and
  // dragged.
  MyGlobal::Instance().decorator = place->Add<RollerTestBoard>();
  Roller_F& roller = SpawnRoller({8, 1}, kStars);
  const Ref<Node> rollerNode = roller.node();
  Press({8, 0});
  MoveTo({4, 0});
  MoveTo({0, 0});
  ASSERT_TRUE(PreviewShown());

  // With the roller a unit above the finger this puts it at (7.5, 4), half a unit from the tool.
  MoveTo({7.5f, 3});
  EXPECT_TRUE(roller.isReadyDel);
  EXPECT_FALSE(PreviewShown()) << "on the tool it shows nothing on the wall";
  MoveTo({0, 0});
  EXPECT_FALSE(roller.isReadyDel);
  EXPECT_TRUE(PreviewShown()) << "taken off the tool, it paints again";

  MoveTo({7.5f, 3});
  Release();
  StepSeconds(1);
  EXPECT_FALSE(rollerNode);
  EXPECT_EQ(wall->furnType, FurnitureType::none);
  // MyGlobal outlives this test's stage, so the board is taken out of it for the tests that
  // follow.
  MyGlobal::Instance().decorator = nullptr;
}

}  // namespace
}  // namespace tt
