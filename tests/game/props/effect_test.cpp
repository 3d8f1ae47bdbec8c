/*
 * Spawns effects through SpawnManager and follows them until they are collected or destroyed.
 * Collected effects come back from the pool as the same object, so several tests spawn the same
 * kind twice and check that nothing set in the first use is left over. Others follow the goods an
 * effect belongs to, or press on the stage to start one.
 */
#include "engine/render/sprite_renderer.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/item_effects.h"
#include "game/props/sparkles.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class EffectTest : public PlayStage {
 protected:
  template <class T = Effect>
  Ref<T> Spawn(EffectBaseIdType kind) {
    return SpawnManager::CreatEffect(kind, place, Vec3(2, 1, 0)).Get<T>();
  }
};

TEST_F(EffectTest, EveryTimedEffectIsSeenAndTheBurstsHaveDiedDownWhenTheyGo) {
  // Runs over the whole enum, so a newly added kind is tested without touching this code.
  for (const EffectBaseIdType kind : EnumValues<EffectBaseIdType>()) {
    SCOPED_TRACE(EnumName(kind));
    const Ref<BasicEntity> entity = Spawn<BasicEntity>(kind);
    ASSERT_TRUE(entity);
    // Kinds that are not an Effect have no lifetime to wait for; for them, spawning is enough.
    if (!entity.Is<Effect>()) continue;
    const std::vector<Ref<ParticleSystem>> systems = entity->node().GetAllBelow<ParticleSystem>();
    StepFrames(2);
    EXPECT_TRUE(std::ranges::any_of(systems, [](const auto& each) { return !each->Particles().empty(); }));
    // A looping system never dies down by itself, so the check on its end would mean nothing.
    if (std::ranges::any_of(systems, [](const auto& each) { return each->loop; })) continue;
    bool wasPlaying = true;
    for (int frame = 0; frame < 600 && entity->IsLive(); ++frame) {
      // Sampled before the step, because once the effect has gone its systems no longer tell how
      // they ended. The last sample kept is the one from the frame in which it went.
      wasPlaying = std::ranges::any_of(systems, [](const auto& each) { return each->IsPlaying(); });
      StepFrames(1);
    }
    // Fails in two cases: the effect is still live after 600 frames, or it went while a system was
    // still playing and so was cut short.
    EXPECT_FALSE(entity->IsLive() || wasPlaying);
  }
}

TEST_F(EffectTest, OnlyTheLatestLifetimeCountsAndAReuseStartsFromTheTemplates) {
  const Ref<Effect> puff = Spawn(EffectBaseIdType::smoke_Food);
  int collected = 0;
  puff->onCollect.Add(Forever(), [&] { ++collected; });
  puff->SetLocalScale(Vec3(3));
  // A lifetime of -1 means no end: it replaces the one from the template, and the puff is still
  // live after 3 s.
  puff->DelayDestroy(Effect::DestroyType::collect, -1);
  StepSeconds(3);
  ASSERT_TRUE(puff->IsLive());
  // A lifetime of 0 ends at the next frame, not inside the call, so the caller may still use the
  // effect.
  puff->DelayDestroy(Effect::DestroyType::collect, 0);
  EXPECT_TRUE(puff->IsLive());
  StepFrames(1);
  EXPECT_FALSE(puff->IsLive());

  // The reused puff has its scale of 1 back, and its own lifetime of about a second instead of the
  // endless one. Its second collection leaves the count at 1, so listeners do not outlive a use
  // either.
  ASSERT_EQ(Spawn(EffectBaseIdType::smoke_Food), puff);
  EXPECT_EQ(puff->localScale(), Vec3(1));
  StepSeconds(0.9);
  EXPECT_TRUE(puff->IsLive());
  StepSeconds(0.2);
  EXPECT_FALSE(puff->IsLive());
  EXPECT_EQ(collected, 1);

  ASSERT_EQ(Spawn(EffectBaseIdType::smoke_Food), puff);
  puff->onCollect.Add(Forever(), [&] { ++collected; });
  // Destroying empties the reference and does not raise onCollect, so the count stays at 1
  // although a listener was added again.
  puff->DelayDestroy(Effect::DestroyType::destroy, 0.1f);
  StepSeconds(0.2);
  EXPECT_FALSE(puff);
  EXPECT_EQ(collected, 1);
}

TEST_F(EffectTest, CrumbsTakeTheFoodsColourAndLastTwoSecondsFromTheLatestBite) {
  const Ref<Qob_Effect> crumbs = Spawn<Qob_Effect>(EffectBaseIdType::eat_Effect);
  crumbs->PlayEffectFun(Color::White(), 0.5f);
  StepSeconds(1.5);
  const Color green{0, 1, 0, 1};
  crumbs->PlayEffectFun(green, 1);
  // Now 2.1 s after the first bite but 0.6 s after the second: the crumbs live on because the
  // second bite restarted their two seconds.
  StepSeconds(0.6);
  const std::span<Particle> particles = crumbs->node().Require<ParticleSystem>().Particles();
  ASSERT_FALSE(particles.empty());
  EXPECT_EQ(particles[0].color, green);
  StepSeconds(1.5);
  EXPECT_FALSE(crumbs->IsLive());
}

TEST_F(EffectTest, ARevealLeavesItsGoodsInThePlaceWholeAndTouchable) {
  Goods& teddy = SpawnTeddy({-5, -3});
  const auto reveal = Spawn<LumoEffect::ShowSpecial>(EffectBaseIdType::showSpecial);
  // A reference, so later reads see the colour of the moment; ownGlow is the copy to compare with.
  const Color& glow = reveal->node().Child("guang").Require<SpriteRenderer>().color;
  const Color ownGlow = glow;
  int finished = 0;
  reveal->Show(teddy, Color::Black(), 0.2f, [&] { ++finished; });
  StepFrames(3);
  // The reveal locks the goods while it runs: canTouch is off, though the goods would otherwise be
  // touchable.
  EXPECT_FALSE(teddy.canTouch);
  EXPECT_TRUE(teddy.CanTouchUnlocked());
  EXPECT_EQ(glow, Color::Black());
  StepSeconds(0.3);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(teddy.canTouch && teddy.IsLive());
  EXPECT_EQ(teddy.node().Parent(), place);
  EXPECT_EQ(teddy.localScale(), Vec3(1));
  // The reveal was spawned at (2, 1). The goods end half their height below that, which puts their
  // middle on the point.
  EXPECT_LT(glm::distance(teddy.endlocalPos, Vec3(2, 1 - teddy.size.y / 2, 0)), 1e-3);

  ASSERT_EQ(Spawn<LumoEffect::ShowSpecial>(EffectBaseIdType::showSpecial), reveal);
  // Without goods or a colour, the reused reveal must show its own glow again, not the black of
  // the last use. In 1.5 s it turns 135 degrees, a quarter turn a second.
  reveal->Show(nullptr, Vec3(0), {}, 10);
  StepSeconds(1.5);
  EXPECT_EQ(glow, ownGlow);
  EXPECT_NEAR(reveal->node().Child("guang").Angles().z, 135, 2);
}

TEST_F(EffectTest, AShapeChangeStaysInFrontOfItsGoods) {
  Goods& teddy = SpawnTeddy({-5, -3});
  const Ref<SwitchShapeEffect> cloud = Spawn<SwitchShapeEffect>(EffectBaseIdType::switchShapeEff);
  cloud->SetTarChara(teddy);
  // The goods move after the cloud was tied to them, so the cloud has to follow them into the
  // vessel, 0.1 nearer the viewer.
  AddVessel({4, 0}, Vec2(2)).InVessel(teddy);
  StepSeconds(0.9);
  EXPECT_LT(glm::distance(cloud->pos(), teddy.pos() - Vec3(0, 0, 0.1f)), 1e-3);
  EXPECT_TRUE(IsDrawnOver(cloud->node(), teddy.node()));
}

TEST_F(EffectTest, ATouchEffectMakesItsOwnButton) {
  Node& plant = AddBox("plant", {0, 0}, Vec2(2));
  auto& sparks = plant.Add<ParticleSystem>();
  // Stopped first, so that emission afterwards can come only from the press.
  sparks.Stop();
  plant.Add<DownPlayEffect>().par = sparks;
  StepFrames(2);
  Press({0, 0});
  EXPECT_TRUE(sparks.IsEmitting());
}

}  // namespace
}  // namespace tt
