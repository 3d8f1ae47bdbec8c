/*
 * Steps emitters through time and checks how many particles live, where they are and which colour
 * they draw. Counts and positions come from the particle list, and the following test reads a
 * drawn row of letters instead.
 */
#include "engine/render/particle_system.h"

#include "support/picture.h"
#include "support/support.h"

namespace tt {
namespace {

using Particles = PictureTest;

TEST_F(Particles, StopReachesChildrenAndLetsTheLivingFadeOut) {
  ParticleSystem& fire = Node::Create("fire").Add<ParticleSystem>();
  ParticleSystem& smoke = Node::Create("smoke", fire.node()).Add<ParticleSystem>();
  smoke.rate = 8;
  smoke.lifetime = 2;
  StepSeconds(5);
  // Births and deaths balance at rate times lifetime: 8 * 2 = 16. One second after the stop, the
  // older half has died.
  EXPECT_NEAR(smoke.Particles().size(), 16, 1);
  fire.Stop();
  StepSeconds(1);
  EXPECT_NEAR(smoke.Particles().size(), 8, 1);
  StepSeconds(1.1);
  EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(Particles, ABurstComesOnceAndAgainWhenReused) {
  ParticleSystem& puff = Node::Create("puff").Add<ParticleSystem>();
  FromValue(ParseJson(R"({"loop": false, "rate": 0, "burst": 12, "duration": 0.1, "lifetime": [2, 3]})"), puff);
  for (int use = 0; use < 2; ++use) {
    puff.node().SetActive(false);
    puff.node().SetActive(true);
    StepSeconds(1);
    // The shortest lifetime is 2 seconds, so particles left from the first use would make this 24.
    EXPECT_EQ(puff.Particles().size(), 12);
    EXPECT_FALSE(puff.IsEmitting());
  }
}

TEST_F(Particles, FollowTheirNodeUnlessTheyLiveInTheWorld) {
  for (const bool worldSpace : {false, true}) {
    ParticleSystem& system = Node::Create("bubbles").Add<ParticleSystem>();
    // The box lies outside the row that is read and only lends its sprite.
    system.sprites = {Box(kRed, {Vec2(20), Vec2(21)}).sprite};
    system.worldSpace = worldSpace;
    system.startColor = worldSpace ? kBlue : kGreen;
    system.speed = 0;
    system.size = 0.5f;
    system.node().SetLocalScale(Vec3(4));
    system.node().SetPosition({2, 0, 0});
    system.Emit(1);
    system.node().SetPosition({6, 0, 0});
  }
  // Size 0.5 at scale 4 spans two units: blue stays around 2, green moves to 6.
  EXPECT_EQ(Row(), ".BB..GG.");
}

TEST_F(Particles, FallDownTheScreenFromATippedNode) {
  ParticleSystem& water = Node::Create("spout").Add<ParticleSystem>();
  water.node().SetLocalAngles({0, 0, 120});
  water.node().SetLocalScale({-1, 1, 1});
  water.speed = 0;
  water.gravity = 8;
  StepSeconds(0.5);
  const Vec3 oldest = water.node().ToWorld(Vec3(water.Particles().front().position, 0));
  EXPECT_NEAR(oldest.x, 0, 0.01f);
  // Half a second at gravity 8 falls 8 * 0.5 * 0.5 / 2 = 1 unit.
  EXPECT_NEAR(oldest.y, -1, 0.1f);
}

}  // namespace
}  // namespace tt
