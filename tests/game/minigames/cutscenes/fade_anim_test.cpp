/*
 * Checks how FadeAnim fades a group of nodes through the alpha of their skeletons, sprites and
 * texts. The fixture builds a shot with each kind, one node that carries both a skeleton and a
 * sprite, and one with nothing to draw. FadeFrom1To0 never brightens a member that is already
 * fainter, while FadeTween and SetFade give all members the same alpha.
 */
#include "game/minigames/cutscenes/fade_anim.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_renderer.h"
#include "support/support.h"
#include "tools/workshop.h"

namespace tt {
namespace {

constexpr const char* kRig =
    R"(<svg viewBox="0 0 100 100"><g id="body"><rect width="100" height="100" fill="#fff"/></g></svg>)";

/// A shot of three members, one of each kind, and a fourth that carries both a skeleton and a sprite.
class FadeAnimTest : public testing::Test {
 protected:
  FadeAnimTest() : content({{"doll.skeleton/rig.svg", kRig}}) {
    skeleton.SetData(Assets::Load<SkeletonData>(content.PathOf("doll")));
    both.SetData(Assets::Load<SkeletonData>(content.PathOf("doll")));
    bothSprite = &both.node().Add<SpriteRenderer>();
    for (Node* member : {&skeleton.node(), &sprite.node(), &text.node(), &both.node()}) member->SetParent(shot);
    // Filled in while the shot is still inactive, so that the component finds the whole list when
    // the shot is switched on. The plain node is there to show that a member with nothing to fade
    // does no harm.
    fade.fadeTfs = {skeleton.node(), sprite.node(), text.node(), both.node(), plain};
    shot.SetActive(true);
  }

  std::vector<float> Alphas() const {
    return {skeleton.color.a, sprite.color.a, text.color.a, both.color.a, bothSprite->color.a};
  }

  // Declared first, so it is ready before the constructor loads from it and is destroyed after the
  // members below.
  BakedContent content;
  Node& shot = Node::Create("shot", {}, false);
  FadeAnim& fade = shot.Add<FadeAnim>();
  Skeleton& skeleton = Node::Create("skeleton").Add<Skeleton>();
  SpriteRenderer& sprite = Node::Create("sprite").Add<SpriteRenderer>();
  TextRenderer& text = Node::Create("text").Add<TextRenderer>();
  Skeleton& both = Node::Create("both").Add<Skeleton>();
  SpriteRenderer* bothSprite = nullptr;
  Node& plain = Node::Create("plain", shot);
};

TEST_F(FadeAnimTest, FadingOutKeepsTheFainterUntilTheFadeReachesThemAndEndsInFront) {
  sprite.color.a = 0.3f;
  fade.FadeFrom1To0(1);
  EXPECT_EQ(shot.Position().z, FadeAnim::kFrontZ);
  float lastSkeleton = 1;
  for (int tenth = 1; tenth <= 10; ++tenth) {
    StepSeconds(0.1);
    // The sprite that began fainter stays at 0.3 until the fade passes below it, then follows it.
    EXPECT_NEAR(sprite.color.a, std::min(0.3f, skeleton.color.a), 1e-5f) << tenth;
    EXPECT_LE(skeleton.color.a, lastSkeleton);
    lastSkeleton = skeleton.color.a;
  }
  // One frame more, as ten steps of a tenth may add up to slightly less than the full second.
  StepFrames(1);
  // The last value belongs to the sprite beside a skeleton: only the skeleton fades, and the
  // sprite keeps its 1.
  EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 0, 0, 1}));
}

TEST_F(FadeAnimTest, ATweenSetsEveryAlphaExactlyAndAnObjectWithASkeletonFadesOnlyAsOne) {
  sprite.color.a = 0.2f;
  text.color.a = 0.6f;
  fade.FadeTween(0, 1, 0.5f);
  StepFrames(1);
  EXPECT_LT(skeleton.color.a, 0.2f);
  // The sprite drops from 0.2 to the tween's own value at once. The fade out in the test above
  // would have left it alone until the fade had passed it.
  EXPECT_EQ(sprite.color.a, skeleton.color.a);
  StepSeconds(0.6);
  EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1, 1, 1}));

  // A value of its own, neither the 1 before nor the 0.25 to come, so that any write to this
  // sprite would show.
  bothSprite->color.a = 0.5f;
  fade.SetFade(0.25f);
  EXPECT_EQ(Alphas(), (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f, 0.5f}));
}

TEST_F(FadeAnimTest, AnEmptyGroupOnlyMovesForward) {
  Node& empty = Node::Create("empty");
  FadeAnim& none = empty.Add<FadeAnim>();
  none.FadeFrom1To0(0.2f);
  none.SetFade(0);
  StepSeconds(0.3);
  EXPECT_EQ(empty.Position().z, FadeAnim::kFrontZ);
  // The fixture's own shot is untouched, so a fade reaches only the members in its own list.
  EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace tt
