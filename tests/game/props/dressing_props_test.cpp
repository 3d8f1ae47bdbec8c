/*
 * Covers three dressing-room props: hangers that choose garments by name, a pair of star emitters
 * that sweep upwards, and pearls that fly to a target. The hanger tests call static functions and
 * need no stage. The other two build their nodes in a fixture, then step time and read positions
 * and emitter state.
 */
#include "engine/render/particle_system.h"
#include "game/props/outfit_hangers.h"
#include "game/props/particle_movers.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using Kind = YijiaVessel_shangyi::Kind;

TEST(OutfitHanger, TheNameOfTheHangerSaysWhichKindOfGarmentItTakes) {
  EXPECT_EQ(YijiaVessel_shangyi::KindOf("yijiaClothes_Chara_shangyi"), Kind::Top);
  EXPECT_EQ(YijiaVessel_shangyi::KindOf("yijiaClothes_Chara_xiayi"), Kind::Bottom);
  EXPECT_EQ(YijiaVessel_shangyi::KindOf("yijiaClothes_Chara_lianyi"), Kind::Dress);
  EXPECT_EQ(YijiaVessel_shangyi::KindOf("hanger"), Kind::None);
}

// The skin path decides the kind for ordinary garments, but the designed flag overrides it:
// "diy/shangyi" holds the word for a top and still hangs only as a dress.
TEST(OutfitHanger, EachKindTakesItsOwnGarmentsAndADesignedOneHangsOnlyAsADress) {
  struct Case {
    std::string_view skin;
    bool designed;
    bool top, bottom, dress;
  };
  const Case cases[] = {
      {"shangyi/shangyi2", false, true, false, false},
      {"xiayi2/xiayi4", false, false, true, false},
      {"lianyi/LY8", false, false, false, true},
      {"morenyifu/morenyifus1", false, true, false, false},  // a default top
      {"morenyifu/morenyifux1", false, false, true, false},  // a default bottom
      {"morenyifu/plain", false, false, false, true},
      {"shuiyi/yongyi3", false, false, false, true},  // a swimsuit
      {"kapibala/jnT2", false, true, false, false},
      {"kapibala/hat", false, false, false, false},
      {"shangyiwithoutslash", false, true, false, false},
      {"diy/1700000000", true, false, false, true},
      {"diy/shangyi", true, false, false, true},  // the word is in the second part only
      {"", false, false, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.skin);
    EXPECT_EQ(YijiaVessel_shangyi::Takes(Kind::Top, each.skin, each.designed), each.top);
    EXPECT_EQ(YijiaVessel_shangyi::Takes(Kind::Bottom, each.skin, each.designed), each.bottom);
    EXPECT_EQ(YijiaVessel_shangyi::Takes(Kind::Dress, each.skin, each.designed), each.dress);
    // A hanger whose name gave no kind takes nothing, designed or not.
    EXPECT_FALSE(YijiaVessel_shangyi::Takes(Kind::None, each.skin, each.designed));
  }
}

class DressUpStars : public PlayStage {
 protected:
  DressUpStars() {
    Node& root = Node::Create("stars", place);
    left = Node::Create("left", root).Add<ParticleSystem>();
    right = Node::Create("right", root).Add<ParticleSystem>();
    // Neither emitter may start by itself, so that emission seen in the tests comes from Play.
    left->playOnEnable = right->playOnEnable = false;
    stars = root.Add<PS_DressUpStar>();
    stars->lPs = left;
    stars->rPs = right;
    StepFrames(1);
  }

  Ref<ParticleSystem> left, right;
  Ref<PS_DressUpStar> stars;
};

// The sweep lasts about a second: 60 steps of a sixtieth, and then 0.05 s more so that rounding in
// the steps can't leave it just short of its end at height 8.
TEST_F(DressUpStars, EachEmitterCrossesTheMiddleFourTimesWhileItRisesAndThenStops) {
  stars->Play();
  int crossings = 0;
  float lastX = left->node().LocalPosition().x;
  for (int frame = 0; frame < 60; ++frame) {
    StepSeconds(1.0 / 60);
    const float x = left->node().LocalPosition().x;
    // Zero counts as the right-hand side, so a frame that lands exactly on the middle is not
    // counted twice.
    if ((lastX < 0) != (x < 0)) ++crossings;
    EXPECT_NEAR(right->node().LocalPosition().x, -x, 0.01f);  // mirrored
    lastX = x;
  }
  StepSeconds(0.05);
  EXPECT_EQ(crossings, 4);
  EXPECT_NEAR(left->node().LocalPosition().y, 8, 0.01f);
  EXPECT_FALSE(left->IsEmitting());
  EXPECT_FALSE(right->IsEmitting());
}

TEST_F(DressUpStars, PlayingAgainMidSweepStartsBothFromTheirStartPoints) {
  stars->Play();
  StepSeconds(0.4);
  stars->Play();
  StepFrames(1);
  // After 0.4 s the emitters were well on their way up. Being low and wide apart again one frame
  // later shows that Play went back to the start instead of carrying on.
  EXPECT_LT(left->node().LocalPosition().y, 0.5f);
  EXPECT_LT(left->node().LocalPosition().x, -2.5f);
  EXPECT_GT(right->node().LocalPosition().x, 2.5f);
  EXPECT_TRUE(left->IsEmitting());
  // The second sweep has to run its full length from the second Play, and then stop as an
  // undisturbed one does.
  StepSeconds(1.1);
  EXPECT_FALSE(left->IsEmitting());
}

class PearlsIn : public PlayStage {
 protected:
  PearlsIn() {
    // Created inactive, so that the burst and the other fields are set before the system is first
    // enabled.
    Node& root = Node::Create("pearls", place, false);
    pearls = root.Add<ParticleSystem>();
    pearls->loop = false;
    // One burst of five particles with no speed of their own: whatever movement the tests see
    // comes from the mover. Their life of 10 s outlasts both tests, so they vanish only when
    // cleared.
    pearls->rate = 0;
    pearls->burst = 5;
    pearls->speed = 0;
    pearls->lifetime = 10;
    mover = root.Add<ParMove>();
    goal = Node::Create("till", place);
    goal->SetPosition({4, 0, 0});
  }

  Ref<ParticleSystem> pearls;
  Ref<ParMove> mover;
  Ref<Node> goal;
};

TEST_F(PearlsIn, RestingParticlesGoToTheTargetOnlyAfterTheDelayAndTheEffectIsPutAwayWhenTheyAreGone) {
  mover->SetTarget(goal);
  mover->node().SetActive(true);
  StepSeconds(0.5);
  ASSERT_FALSE(pearls->Particles().empty());
  // Half a second in, the delay still holds the particles at the origin. A second later they are
  // past 1 on their way to the target at 4.
  EXPECT_NEAR(pearls->Particles()[0].position.x, 0, 0.01f);
  StepSeconds(1);
  EXPECT_GT(pearls->Particles()[0].position.x, 1);

  // Put away and taken out again, it waits afresh.
  mover->node().SetActive(false);
  // Drops the particles already moved by the first showing before the effect is played again.
  pearls->Clear();
  mover->Play();
  StepSeconds(0.5);
  EXPECT_FALSE(mover->ParCanMove);
  StepSeconds(0.6);
  EXPECT_TRUE(mover->ParCanMove);
  // Clearing stands in for the particles dying. With none left, the mover switches its own node
  // off.
  pearls->Clear();
  StepFrames(2);
  EXPECT_FALSE(mover->node().ActiveSelf());
}

TEST_F(PearlsIn, WithoutATargetTheEffectPlaysWhereItIs) {
  // Two seconds is well past the delay, so particles still at the origin show that the missing
  // target keeps them there, not the wait.
  mover->node().SetActive(true);
  StepSeconds(2);
  ASSERT_FALSE(pearls->Particles().empty());
  EXPECT_NEAR(pearls->Particles()[0].position.x, 0, 0.01f);
  EXPECT_TRUE(mover->node().ActiveSelf());
}

}  // namespace
}  // namespace tt
