/*
 * Lays spawned patients in a rescue bed and checks where each comes to rest. A grown-up lies at
 * the anchor node, a girl at childPos and a baby at badyPos, and the bed's interType changes with
 * the patient. A teddy is refused.
 */
#include "game/props/rescue/rescue_beds.h"

#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kMother = 1110, kGirl = 1114, kBaby = 1052;
const Vec3 kAnchor{1.6f, 1.65f, 0};

/// A bed with its anchor where a grown-up's feet go.
class RescueBed : public PlayStage {
 protected:
  RescueBed() : bed(AddBox("bed", {0, 0}, {5, 2}).Add<RC_BedVessel>()) {
    Node& feet = AddBox("feet", {0, 0}, Vec2(0.1f));
    feet.SetParent(bed.node(), Keep::Local);
    feet.SetLocalPosition(kAnchor);
    // Called once the anchor is in place under the bed, so that it is there when the bed sets
    // itself up.
    bed.InitAll();
    StepFrames(1);
  }

  Goods& LayDown(int id) {
    Goods& patient = *SpawnManager::CreateObject(id, place, Vec3(6, kGroundY, 0)).Get<Goods>();
    StepFrames(1);
    bed.InVessel(patient);
    // Waits out the lying down, as the position is still changing until then.
    StepSeconds(RC_BedVessel::kLieDownSeconds + 0.1);
    return patient;
  }

  RC_BedVessel& bed;
};

TEST_F(RescueBed, EachKindOfPatientLiesAtItsOwnSpot) {
  const struct {
    int id;
    Vec3 spot;
    InterType kind;
  } cases[] = {
      {kMother, kAnchor, InterType::bed},
      {kGirl, bed.childPos, InterType::bed},
      {kBaby, bed.badyPos, InterType::baby_bed},
  };
  for (const auto& patient : cases) {
    SCOPED_TRACE(patient.id);
    Goods& goods = LayDown(patient.id);
    ASSERT_EQ(goods.parentVessel.get(), &bed);
    EXPECT_NEAR(goods.node().LocalPosition().x, patient.spot.x, 1e-3);
    EXPECT_NEAR(goods.node().LocalPosition().y, patient.spot.y, 1e-3);
    EXPECT_EQ(bed.interType, patient.kind);
    // All cases share one bed, so each patient has to leave before the next lies down.
    goods.OutVessel(true);
    StepFrames(1);
  }
}

TEST_F(RescueBed, ATeddyIsRefused) { EXPECT_FALSE(bed.CanInVessel(SpawnTeddy({6, kGroundY}))); }

}  // namespace
}  // namespace tt
