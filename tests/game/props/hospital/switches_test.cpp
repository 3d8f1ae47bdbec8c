/*
 * Checks that a wash basin's water sound follows both its tap and the opening and closing of a
 * treatment screen. The tests call the shared screen callback directly and compare audioNum, under
 * a hospital room and under another one.
 */
#include "game/props/hospital/switches.h"

#include "game/characters/request_routes.h"
#include "game/core/enums/room_name_type.h"
#include "game/touch/my_global.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class WashBasinTest : public PlayStage {
 protected:
  Qob_XiShouChiTool& AddBasin() {
    auto& basin = AddBox("basin", {0, 0}, Vec2(1)).Add<Qob_XiShouChiTool>();
    basin.InitAll();
    StepFrames(1);
    return basin;
  }
  static void Tap(Qob_XiShouChiTool& basin) { basin.onTouchClick(); }
  static void TreatmentScreen(bool isOpen) { MiNiEvent::MiNiGameCallback()(isOpen); }
};

TEST_F(WashBasinTest, ATreatmentScreenSilencesTheRunningWaterUntilItClosesButNotOnceTheTapIsShut) {
  MyGlobal::SetActiveRoomType(RoomNameType::Hospital);
  Qob_XiShouChiTool& basin = AddBasin();
  Tap(basin);
  ASSERT_TRUE(basin.isOpen);
  EXPECT_NE(basin.audioNum, kNoSound);

  TreatmentScreen(true);
  EXPECT_EQ(basin.audioNum, kNoSound);
  TreatmentScreen(false);
  EXPECT_NE(basin.audioNum, kNoSound);

  TreatmentScreen(true);
  // The tap is shut while the sound is already silenced, so closing the screen must look at isOpen
  // and not simply resume what it stopped.
  Tap(basin);
  TreatmentScreen(false);
  EXPECT_FALSE(basin.isOpen);
  EXPECT_EQ(basin.audioNum, kNoSound);
}

TEST_F(WashBasinTest, ScreensElsewhereLeaveItAlone) {
  MyGlobal::SetActiveRoomType(RoomNameType::SelectRoom);
  Qob_XiShouChiTool& basin = AddBasin();
  Tap(basin);
  // Kept to show that the same sound goes on, not a new one started in its place.
  const int running = basin.audioNum;
  TreatmentScreen(true);
  EXPECT_EQ(basin.audioNum, running);
}

}  // namespace
}  // namespace tt
