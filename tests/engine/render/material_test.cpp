#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "support/picture.h"

namespace tt {
namespace {

using Materials = PictureTest;
using Lights = PictureTest;

TEST_F(Materials, WaterTintsOrCutsWhatIsUnderItsLineForOneRendererOnly) {
  SpriteRenderer& wet = Band(kRed, 0, 1);
  wet.material = Band(kRed, 1, 2).material = Material::Create(kSpriteShader);
  WaterLook water{.color = kBlue, .blend = 1, .surfaceY = 1};
  water.Apply(wet.overrides);
  EXPECT_EQ(Row(1.5f), "RR......");
  EXPECT_EQ(Row(0.5f), "BR......");

  water.cutBelow = true;
  water.Apply(wet.overrides);
  EXPECT_EQ(Row(0.5f), ".R......");
  WaterLook::Remove(wet.overrides);
  EXPECT_EQ(Row(0.5f), "RR......");
  EXPECT_EQ(Graphics::LastStats().drawCalls, 1);
}

/// A batch whose every corner is white is drawn without the vertices' colour, and one that is tinted with it: each of
/// four batches in a row, white and tinted by turns, keeps its own way of drawing.
TEST_F(Materials, WhitePicturesAndTintedOnesEachKeepTheirColour) {
  const TexturePtr other = Texture::Create(Pixels(1, 1, Premultiplied(Color::White())));
  const auto fromOther = [&](SpriteRenderer& band) {
    const Rect area = band.sprite->frame;
    band.sprite = Sprite::Create(other);
    band.sprite->frame = band.sprite->tiles[0].area = area;
  };
  // Each overlaps the one before, so that no two share a batch.
  Band(Color::White(), 0, 1.5f);
  fromOther(Band(kRed, 1, 2.5f));
  Band(kGreen, 2, 3.5f);
  fromOther(Band(Color::White(), 3, 4));
  EXPECT_EQ(Row(), "WRGW....");
  EXPECT_EQ(Graphics::LastStats().drawCalls, 4);
}

TEST_F(Materials, TwoPoolsKeepTheirOwnWater) {
  WaterLook{.color = kBlue, .blend = 1, .surfaceY = 3}.Apply(Band(kRed, 0, 1).overrides);
  WaterLook{.color = kGreen, .blend = 1, .surfaceY = 3}.Apply(Band(kRed, 1, 2).overrides);
  EXPECT_EQ(Row(), "BG......");
}

TEST_F(Materials, HairIsDyedFromBottomToTopWithinOneDrawCall) {
  SpriteRenderer& whole = Band(Color::White(), 0, 1);
  whole.material = Material::Create(kSkeletonShader);
  SetHairGradient(*whole.material, kRed, kBlue);

  SpriteRenderer& fringe = Band(Color::White(), 1, 2);
  fringe.material = std::make_shared<Material>(*whole.material);
  fringe.material->SetVector("_YConfig", {1, 0, 0.5f, 0.5f});

  SpriteRenderer& swatch = Band(Color::White(), 2, 3);
  swatch.material = Material::Create(kPanelGradientShader);
  swatch.material->SetInt("_IsGradient", 1);
  swatch.material->SetFloat("_GradientBottom", 0.5f);
  swatch.material->SetColor("_BlendColor", kRed);
  swatch.material->SetColor("_GradientColor", kBlue);

  EXPECT_TRUE(IsNear(At({0.5f, -4.95f}), {255, 0, 0, 255}));
  EXPECT_TRUE(IsNear(At({0.5f, 2.5f}), {64, 0, 191, 255}));
  EXPECT_TRUE(IsNear(At({1.5f, -4.95f}), {128, 0, 128, 255}));
  EXPECT_TRUE(IsNear(At({2.5f, 0}), {64, 0, 191, 255}));
  EXPECT_EQ(Graphics::LastStats().drawCalls, 1);
}

TEST_F(Materials, FadeAndAddBlendWithWhatIsBehind) {
  Band(kRed, 0, 3);
  SpriteRenderer& roof = Band(kGreen, 0, 1);
  roof.material = FromValue<MaterialPtr>(ParseJson(R"({"shader": "LumoURP/SpriteLite", "_Fade": 0})"));
  roof.overrides.SetFloat("_Fade", 0.5f);
  Band(kGreen, 1, 2).material = FromValue<MaterialPtr>(Value("Additive"));
  // A tile that is drawn unblended while it is solid must blend again once it fades.
  SpriteRenderer& wall = Box(kBlue.WithAlpha(0.5f), {{2, -50}, {100, 50}});
  wall.sprite->tiles[0].opaque = true;

  EXPECT_TRUE(IsNear(At({0.5f, 0}), {128, 128, 0, 255}));
  EXPECT_TRUE(IsNear(At({1.5f, 0}), {255, 255, 0, 255}));
  EXPECT_TRUE(IsNear(At({2.5f, 0}), {128, 0, 128, 255}));
  EXPECT_THROW(FromValue<MaterialPtr>(Value("NoSuchShader")), DataError);
}

// A backdrop's sky is a gradient of vertex colours, drawn unblended while it is solid; one that fades towards an edge
// must still show what is behind it there.
TEST_F(Materials, AFlatGradientBlendsWhereverAnyCornerIsSeeThrough) {
  Band(kRed, 0, 8);
  MeshRenderer& sky = Node::Create("sky").Add<MeshRenderer>();
  sky.SetQuad({{2, -50}, {100, 50}});
  sky.colors = {kBlue, kBlue, kBlue.WithAlpha(0), kBlue.WithAlpha(0)};
  EXPECT_TRUE(IsNear(At({0.5f, 0}), {255, 0, 0, 255}));
  EXPECT_TRUE(IsNear(At({2.5f, 0}), {128, 0, 128, 255}));

  sky.colors = {kBlue, kBlue, kBlue, kBlue};
  EXPECT_TRUE(IsNear(At({2.5f, 0}), {0, 0, 255, 255}));
}

TEST_F(Lights, NightDimsThePlaceButNotPanelsOrLamps) {
  Band(Color::White(), 0, 1);
  Band(Color::White(), 1, 2).sortingLayer = SortingLayer::ui;
  Band(Color::White(), 2, 3).lit = false;
  Node::Create("sun").Add<Light>().intensity = 0.5f;
  Node::Create("backdrop's light").Add<Light>().intensity = 0.5f;
  EXPECT_EQ(Row(), "?WW.....");
  EXPECT_TRUE(IsNear(At({0.5f, 0}), {133, 140, 185, 255}));
}

TEST_F(Lights, ALocalLightBringsBackTheColourAroundIt) {
  Band({0.8f, 0.4f, 0, 1}, -8, 8);
  Box({0.4f, 0.4f, 0.4f, 1}, {{0.5f, -1}, {1, 1}}).sortingLayer = SortingLayer::ui;
  Node::Create("sun").Add<Light>().intensity = 0.5f;
  Light& lamp = Node::Create("lamp").Add<Light>();
  lamp.kind = LightKind::Local;
  lamp.intensity = 0.5f;
  lamp.radius = 3;
  EXPECT_TRUE(IsNear(At({0, 0}), {208, 107, 0, 255}));  // The colour times the sum of both lights.
  EXPECT_TRUE(IsNear(At({3.5f, 0}), {106, 56, 0, 255}));
  EXPECT_TRUE(IsNear(At({0.7f, 0}), {102, 102, 102, 255}));
}

}  // namespace
}  // namespace tt
