/*
 * Checks that a prop's particles run only while it is held, and that a sound given by name takes
 * the place of the authored one. The effect sits on the goods and the particle system on a child
 * node. The rates set there are the authored ones, which the effect zeroes at the start, brings
 * back on touch and zeroes again on release.
 */
#include "game/props/bubbles.h"

#include "engine/render/particle_system.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/touch_item.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class DragEffect : public PlayStage {
 protected:
  DragPlayEffect& AddWand(std::string soundName) {
    Goods& wand = AddGoods({0, 0});
    Node& glitter = Node::Create("glitter", wand.node());
    particles = &glitter.Add<ParticleSystem>();
    particles->rate = 10;
    particles->rateOverDistance = 4;
    DragPlayEffect& effect = wand.node().Add<DragPlayEffect>();
    effect.part = particles;
    effect.playSound = SoundType::cat_bubbles;
    effect.SoundName = std::move(soundName);
    // The rates and the sound name must be set before this frame, after which the tests expect
    // both to have been dealt with.
    StepFrames(1);
    return effect;
  }

  // Points to the particles of the wand added last.
  Ref<ParticleSystem> particles;
};

TEST_F(DragEffect, ANamedSoundReplacesTheAuthoredOneAndNoneKeepsIt) {
  EXPECT_EQ(AddWand("magic").playSound, SoundType::magic);
  EXPECT_EQ(AddWand("none").playSound, SoundType::cat_bubbles);
}

TEST_F(DragEffect, ItEmitsOnlyWhileHeldAndTheTrailWaitsAFrame) {
  DragPlayEffect& effect = AddWand("none");
  EXPECT_EQ(particles->rate, 0);
  EXPECT_EQ(particles->rateOverDistance, 0);
  ITouchItem& touch = effect.node().Require<ITouchItem>();
  touch.onTouchDown();
  EXPECT_EQ(particles->rate, 10);
  EXPECT_EQ(particles->rateOverDistance, 0);
  StepFrames(2);
  EXPECT_EQ(particles->rateOverDistance, 4);
  touch.onTouchUp();
  EXPECT_EQ(particles->rate, 0);
  EXPECT_EQ(particles->rateOverDistance, 0);
}

}  // namespace
}  // namespace tt
