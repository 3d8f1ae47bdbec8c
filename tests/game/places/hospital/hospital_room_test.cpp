/*
 * Checks how far the hospital widens its camera for a treatment on three screen widths.
 */
#include "game/places/hospital/hospital_room.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(HospitalRoom, TheTreatmentWidensTheCameraOnlyOnAScreenNarrowerThanItsOwn) {
  // At 1440 wide, 5.4 * 1920 / 1440 = 7.2; from 1920 on 5.4 is kept.
  for (const auto& [width, expanded] : {std::pair{1440, 7.2f}, {1920, 5.4f}, {2160, 5.4f}}) {
    Screen::FitTo(width, 1080);
    Camera& camera = Node::Create("camera").Add<Camera>();
    camera.size = 5.4f;
    EXPECT_NEAR(HospitalRoomBase::CamExpand(camera), expanded, 0.001) << width;
  }
}

}  // namespace
}  // namespace tt
