/*
 * Checks how a loaded can affects the gun's spray, and how a pick-up at the height of the can
 * removes it. A can goes in through the gun's vessel first; then touchPos_W is set and TouchDown
 * called directly, so the touched point decides between the two outcomes.
 */
#include "game/props/theater/spray.h"

#include "engine/render/particle_system.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class ColourGun : public PlayStage {
 protected:
  static constexpr int kGunId = 27610, kClearingCanId = 27609;

  TevColorItem& LoadCan(Color colour) {
    auto& can = *SpawnManager::CreateObject(kClearingCanId, place, Vec3(3, kGroundY, 0)).Get<TevColorItem>();
    can.color = colour;
    gun.vessel->InVessel(can);
    StepFrames(2);
    return can;
  }
  // Picked up by its body, below the can.
  void PickUp() {
    gun.touchPos_W = gun.node().Position() + Vec3(0, 0.5f, 0);
    gun.TouchDown();
  }

  TevColorGun& gun = *SpawnManager::CreateObject(kGunId, place, Vec3(0, kGroundY, 0)).Get<TevColorGun>();
};

TEST_F(ColourGun, TheClearingCanTintsTheSprayWithItsOwnColourMadeOpaqueAndAColouredOneLeavesIt) {
  const Color before = gun.penqi->startColor;
  // Both cans come from the same id and differ in colour alone; this one leaves the start colour
  // as it was.
  TevColorItem& coral = LoadCan({0.95f, 0.45f, 0.54f, 1});
  PickUp();
  EXPECT_EQ(gun.penqi->startColor, before);
  gun.TouchUp();
  gun.vessel->OutVessel(coral);

  // Alpha 0 goes in, and the spray must still come out with alpha 1.
  LoadCan({0.2f, 0.4f, 0.6f, 0});
  PickUp();
  EXPECT_EQ(gun.penqi->startColor, Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(ColourGun, APickUpByTheCanTakesItOutAndLoadsTheLookOfAnEmptyGun) {
  TevColorItem& can = LoadCan({0.2f, 0.4f, 0.6f, 1});
  EXPECT_FALSE(can.this_Coll2D()->Enabled());
  gun.touchPos_W = gun.node().Position() + Vec3(0, 2.2f, 0);
  gun.TouchDown();
  EXPECT_FALSE(gun.Cartridge());
  EXPECT_TRUE(can.this_Coll2D()->Enabled());
  EXPECT_NEAR(gun.this_Coll2D().As<BoxCollider>()->size.y, 1.4f, 1e-4f);
}

}  // namespace
}  // namespace tt
