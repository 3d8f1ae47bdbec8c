#include "game/minigames/spa/custom_sprite_render.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// A picture 100 pixels across, a unit at 100 pixels to the unit, opaque where `opaque` says.
SpritePtr Picture(bool opaque = true) {
  return Sprite::Create(Texture::Create(Pixels(100, 100, opaque ? Rgba{90, 60, 30, 255} : Rgba{})));
}

class WipeMask : public PlayStage {
 protected:
  /// Set up as a template sets it, before it is first active.
  HZCustomSpriteRender& Mask(const SpritePtr& picture, bool reveals = false, bool painting = true) {
    Node& dirt = Node::Create("dirt", place);
    dirt.SetActive(false);
    dirt.Add<SpriteRenderer>().sprite = picture;
    HZCustomSpriteRender& mask = dirt.Add<HZCustomSpriteRender>();
    mask.isPaint = reveals;
    mask.canuse = painting;
    mask.dragtumo = &tool;
    dirt.SetActive(true);
    mask.onPaintFin.Add(&mask, [this] { ++finished; });
    StepFrames(1);
    return mask;
  }
  /// Whether the picture's pixel at that point of the world is still shown.
  bool ShownAt(const Node& dirt, Vec2 world) const {
    const Ref<Node> shown = dirt.Find("child4paint");
    const Pixels pixels = shown->Get<SpriteRenderer>()->sprite->Read();
    const glm::ivec2 at((world + 0.5f) * 100.0f);
    return pixels.At(at.x, pixels.height - 1 - at.y).a >= 128;
  }
  /// The tool over the whole picture, a row at a time, slowly enough to stamp every frame's own point.
  void Scrub(float rowStep = 0.1f) {
    for (float y = -0.45f; y <= 0.46f; y += rowStep)
      for (float x = -0.45f; x <= 0.46f; x += 0.005f) {
        tool.SetPosition({x, y, 0});
        StepFrames(1);
      }
  }

  Node& tool = Node::Create("tool", place);
  int finished = 0;
};

TEST_F(WipeMask, WipesWhereTheToolGoesAndSaysSoOnceWhenAlmostAllIsGone) {
  HZCustomSpriteRender& mask = Mask(Picture());
  Scrub();
  EXPECT_GT(mask.Coverage(), 0.98f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(mask.canuse);

  // Painting on again after the finish neither counts nor finishes a second time, and coverage never falls.
  mask.canuse = true;
  Scrub();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(mask.Counting());
  mask.SetEnabled(false);
  mask.SetEnabled(true);
  EXPECT_FALSE(mask.Counting()) << "enabled again after its finish, it must not count again";
}

TEST_F(WipeMask, NeedsMoreThanTheMarkAndGoesNoFurtherWhilePaintingIsOff) {
  HZCustomSpriteRender& mask = Mask(Picture());
  Scrub(0.3f);  // rows too far apart to take it all
  EXPECT_LT(mask.Coverage(), 0.98f);
  EXPECT_EQ(finished, 0);
  const float reached = mask.Coverage();
  mask.canuse = false;
  Scrub();
  EXPECT_FLOAT_EQ(mask.Coverage(), reached);
}

TEST_F(WipeMask, ALongStepIsStampedBetweenAndTheNewPointOnlyOnceTheToolRests) {
  Node& dirt = Mask(Picture()).node();
  tool.SetPosition({-0.4f, 0, 0});
  StepFrames(1);
  tool.SetPosition({0.4f, 0, 0});
  StepFrames(1);
  EXPECT_FALSE(ShownAt(dirt, {0, 0})) << "the middle of the step is wiped";
  EXPECT_TRUE(ShownAt(dirt, {0.45f, 0})) << "the new point waits";
  StepFrames(1);
  EXPECT_FALSE(ShownAt(dirt, {0.45f, 0}));
}

TEST_F(WipeMask, APointOnTheEdgeOrOutsideChangesNothing) {
  HZCustomSpriteRender& mask = Mask(Picture(), false, false);
  for (const Vec2& point : {Vec2(0.5f, 0), Vec2(-0.5f, 0.2f), Vec2(0, 0.5f), Vec2(0.7f, 0.7f), Vec2(-3, 0)}) {
    mask.ExecuteHandleAtPos({point, 0});
    EXPECT_TRUE(
        ShownAt(mask.node(), {0.49f * std::clamp(point.x, -1.0f, 1.0f), 0.49f * std::clamp(point.y, -1.0f, 1.0f)}))
        << point.x << "," << point.y;
  }
}

TEST_F(WipeMask, RevealingStartsEmptyAndCountsWhatIsBroughtOut) {
  HZCustomSpriteRender& mask = Mask(Picture(), true, false);
  EXPECT_FALSE(ShownAt(mask.node(), {0, 0}));
  mask.canuse = true;
  Scrub();
  EXPECT_TRUE(ShownAt(mask.node(), {0, 0}));
  EXPECT_EQ(finished, 1);
}

TEST_F(WipeMask, APictureWithNothingToWipeIsDoneAsSoonAsATouchWorksOnIt) {
  HZCustomSpriteRender& mask = Mask(Picture(false), false, false);
  StepFrames(3);
  EXPECT_EQ(finished, 0) << "nothing happens until a tool works on it";
  mask.canuse = true;
  tool.SetPosition({5, 5, 0});  // even off the picture: there is nowhere to wipe
  StepFrames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(mask.Coverage(), 1);
}

TEST_F(WipeMask, ItsPicturesGoWithIt) {
  HZCustomSpriteRender& mask = Mask(Picture());
  Node& dirt = mask.node();
  const std::weak_ptr<Sprite> shown = dirt.Find("child4paint")->Get<SpriteRenderer>()->sprite;
  mask.DestroyComponent();
  StepFrames(2);
  EXPECT_FALSE(dirt.Find("child4paint"));
  EXPECT_TRUE(shown.expired()) << "what it showed must be freed with the mask, not when the game ends";
}

TEST_F(WipeMask, StartingOverForgetsWhatWasDone) {
  HZCustomSpriteRender& mask = Mask(Picture());
  Scrub(0.3f);
  ASSERT_GT(mask.Coverage(), 0);
  mask.ClearSp();
  EXPECT_FALSE(mask.canuse);
  EXPECT_FLOAT_EQ(mask.Coverage(), 0);
  StepFrames(1);
  EXPECT_TRUE(ShownAt(mask.node(), {0, 0}));
}

}  // namespace
}  // namespace tt
