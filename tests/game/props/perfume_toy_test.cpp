/*
 * Sends motion events to a perfume bottle by hand and reads its particle rate, which is 0 at rest
 * and goes back to the rate set beforehand, 10, during the spray.
 */
#include "game/props/perfume_toy.h"

#include "engine/render/particle_system.h"
#include "game/goods/interaction.h"
#include "game/props/bubbles.h"
#include "support/play_stage.h"

namespace tt {
namespace {

TEST_F(PlayStage, ThePerfumeMistsFromTheSprayToTheEndOfTheMotionAndLongerWhileAFingerHoldsIt) {
  Node& bottle = AddBox("perfume", {0, 0}, {1, 1});
  Node& mist = Node::Create("mist", bottle, false);
  ParticleSystem& particles = mist.Add<ParticleSystem>();
  particles.rate = 10;
  mist.SetActive(true);
  bottle.Add<DragPlayEffect>().part = &particles;
  PerfumeToy& perfume = bottle.Add<PerfumeToy>();
  perfume.InitAll();
  StepFrames(1);
  ASSERT_EQ(particles.rate, 0);

  const std::string spray = "Asecond/xiangshui_pen";
  perfume.onPlayAnim("Asecond/penqi_pen", "penxiangshui");  // another motion
  EXPECT_EQ(particles.rate, 0);
  perfume.onPlayAnim(spray, "penxiangshui");
  EXPECT_EQ(particles.rate, 10);
  // Finger 0 is a real finger, so the motion's end leaves the mist on. It stops only at an end
  // that arrives with kNoFinger, which is why the end is sent twice.
  perfume.fingerId = 0;
  perfume.onPlayAnim(spray, kMotionEnd);
  EXPECT_EQ(particles.rate, 10);
  perfume.fingerId = kNoFinger;
  perfume.onPlayAnim(spray, kMotionEnd);
  EXPECT_EQ(particles.rate, 0);
}

}  // namespace
}  // namespace tt
