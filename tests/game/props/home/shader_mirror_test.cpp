/*
 * Checks a mirror that draws a camera's picture through a mask, and an effect that a tap switches
 * on and off. The mirror sets up its material and the camera's target within its first frame, so
 * its inputs are given before that frame and its results read after it.
 */
#include "game/props/home/shader_mirror.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using ShaderMirror = PlayStage;

// The glass shows the share of the camera's picture that its mask spans: all of it for an object scaled to the mask.
TEST_F(ShaderMirror, TheGlassTakesTheShareOfThePictureThatItsMaskSpans) {
  struct Case {
    float scaleX;
    // For a mask of 200 by 100, z is 2 / scaleX and x is (1 - z) / 2, which keeps the share
    // centred. At scaleX 4 that gives z = 0.5 and x = 0.25; at 1 the glass is narrower than the
    // mask, so z is 2 and x falls to -0.5.
    Vec4 offset;
  } cases[] = {{1, {-0.5f, 0, 2, 1}}, {2, {0, 0, 1, 1}}, {4, {0.25f, 0, 0.5f, 1}}};
  for (const Case& c : cases) {
    Node& cameraNode = Node::Create("cam", *place);
    Camera& camera = cameraNode.Add<Camera>();
    Node& glass = Node::Create("glass", *place);
    glass.SetLocalScale({c.scaleX, 1, 1});
    Jingzi& mirror = glass.Add<Jingzi>();
    mirror.ca = camera;
    mirror.mask = Texture::Create(Pixels(200, 100, {255, 255, 255, 255}));
    StepFrames(1);
    // The offsets are halves, quarters and whole numbers, which floats hold exactly, so they can
    // be compared without a tolerance.
    EXPECT_EQ(mirror.mat->GetVector("_Offset"), c.offset) << c.scaleX;
    ASSERT_TRUE(camera.target) << "a picture of its own to draw into";
    EXPECT_EQ(mirror.mat->GetTexture("_RenderTex"), camera.Shown()) << "drawn from what was drawn into it";
    EXPECT_EQ(glass.Get<MeshRenderer>()->material, mirror.mat);
  }
}

TEST_F(ShaderMirror, ATapSwitchesTheEffectOnAndTheNextOffAgain) {
  Node& node = AddBox("crest", {0, 0}, Vec2(1));
  Node& sparkles = Node::Create("sparkles", node);
  auto& particles = sparkles.Add<ParticleSystem>();
  auto& effect = node.Add<ClickPlayEffect_WithHideShow>();
  effect.par = particles;
  StepFrames(1);
  // isPlay is left at its default here, so the sparkles' node is hidden after the first frame.
  EXPECT_FALSE(sparkles.ActiveSelf()) << "it starts as isPlay says";

  effect.onTouchClick();
  EXPECT_TRUE(sparkles.ActiveSelf());
  // The node and its particles are checked apart: a shown node whose system does not emit would
  // still look empty.
  EXPECT_TRUE(particles.IsEmitting());
  effect.onTouchClick();
  EXPECT_FALSE(sparkles.ActiveSelf());
  EXPECT_FALSE(particles.IsEmitting());
}

}  // namespace
}  // namespace tt
