/*
 * Applies and undoes room layouts in the whole game and judges the outcome by counting the photo
 * booths in the room. Apply and Undo return whether the work has started; it then runs on over
 * later frames behind the loading overlay. A false return must leave the room, the overlay and the
 * input as they were. BlueprintRoad::steps() lets a test replace the rebuild step.
 */
#include "game/blueprint/blueprint_road.h"

#include "engine/storage/data_folder.h"
#include "game/core/active_place.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/home/photo_booth.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

/// A furnished room that the game does not have.
constexpr RoomNameType kUnbuiltFloor = static_cast<RoomNameType>(1009);
/// A piece that the home does not start with, so that it shows which furnishing stands.
constexpr int kBoothId = 130854;

class BlueprintRoadTest : public WholeGame {
 protected:
  void SetUp() override {
    Go(RoomNameType::Furn_Home);
    // Her own layout: the home as it first was.
    SaveManager::CheckDirectory(BlueprintModule::customBlueprint_folderName);
    // The file holds the home's initial records, so applying "plain" must bring the booth count
    // back to first.
    SaveStore::WriteRecordFile(BlueprintModule::CustomLayoutFile("plain"),
                               SaveManager::GetInitData(SaveStore::RoomKey(RoomNameType::Furn_Home)));
    plain.blueprintId = plain.nameKey = "plain";
    first = Booths();
  }
  void TearDown() override {
    // The steps and the undo offers outlast a test, so a replaced step or a leftover offer would
    // leak into the next one.
    BlueprintRoad::steps() = BlueprintRoad::DefaultSteps();
    Module().canUndoRoom.clear();
  }

  static BlueprintModule& Module() { return ModuleManager::Get<BlueprintModule>(); }
  static void PlaceBooth() { SpawnManager::CreateObject(kBoothId, *MyGlobal::activeRoom_Tf(), Vec3(-30, -3.1f, 0)); }
  static size_t Booths() { return MyGlobal::activeRoom_Tf()->GetAllBelow<TevPhotoFurn>().size(); }
  static void Apply(const BlueprintDetail& detail) {
    // A failed ASSERT returns from this helper only. It skips the wait, but the calling test goes
    // on.
    ASSERT_TRUE(BlueprintRoad::Apply(detail));
    // Waits for both the work and the overlay to end, so that the checks do not meet a half-built
    // room.
    StepUntil([] { return !BlueprintRoad::IsRunning() && !Loading::IsShown(); });
  }
  static void Undo() {
    ASSERT_TRUE(BlueprintRoad::Undo());
    StepUntil([] { return !BlueprintRoad::IsRunning() && !Loading::IsShown(); });
  }

  BlueprintDetail plain;
  /// How many the home starts with.
  size_t first = 0;
};

// The booths go from first + 1 to first, then up to first + 2 and back to first. Undo must give
// first + 1; a second Apply that overwrote the copy would give first + 2.
TEST_F(BlueprintRoadTest, UndoAfterTwoLayoutsBringsBackTheRoomFromBeforeTheFirst) {
  PlaceBooth();
  SaveManager::DataInfo_Room().usingBluePrint[RoomNameType::Furn_Home] = "bp_1";
  Apply(plain);
  EXPECT_EQ(Booths(), first);
  EXPECT_TRUE(IsTouchOn()) << "the sweep gives input back";
  EXPECT_TRUE(DataFolder::Get().Exists("bp_history/undo_Furn_Home"));
  EXPECT_EQ(*SaveManager::DataInfo_Room().usingBluePrint.Find(RoomNameType::Furn_Home), "bp_1")
      << "her own layout leaves the ready-made mark";

  PlaceBooth();
  PlaceBooth();
  Apply(plain);
  EXPECT_EQ(Booths(), first);
  EXPECT_TRUE(Module().CanUndo(RoomNameType::Furn_Home));

  Undo();
  EXPECT_EQ(Booths(), first + 1) << "the copy is of the first";
  EXPECT_FALSE(Module().CanUndo(RoomNameType::Furn_Home)) << "undo is offered once";
  // Undo removes the entry itself, so Find gives a null pointer and not an empty name.
  EXPECT_EQ(SaveManager::DataInfo_Room().usingBluePrint.Find(RoomNameType::Furn_Home), nullptr);
  EXPECT_TRUE(IsTouchOn());
}

TEST_F(BlueprintRoadTest, ALayoutThatCannotBeReadChangesNothing) {
  PlaceBooth();
  BlueprintDetail missing;
  missing.blueprintId = "nowhere";
  EXPECT_FALSE(BlueprintRoad::Apply(missing));
  StepFrames(5);
  EXPECT_FALSE(Loading::IsShown());
  EXPECT_EQ(Booths(), first + 1);
  EXPECT_TRUE(IsTouchOn());
}

TEST_F(BlueprintRoadTest, UndoWithNothingToGoBackToLeavesTheRoomStanding) {
  // A floor never built has no first-visit records, and no layout was put in it.
  ActivePlace::Get().roomType = kUnbuiltFloor;
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  // Offered by hand, so that Undo gets past the offer and fails for want of records.
  Module().canUndoRoom.push_back(kUnbuiltFloor);
  EXPECT_FALSE(BlueprintRoad::Undo());
  StepFrames(5);
  EXPECT_FALSE(Loading::IsShown());
  // Compares the node itself, so a room torn down and built again the same would fail.
  EXPECT_EQ(MyGlobal::activeRoom_Tf(), room);
  EXPECT_TRUE(Module().CanUndo(kUnbuiltFloor)) << "nothing changes, not even the offer";
  ActivePlace::Get().roomType = RoomNameType::Furn_Home;
}

TEST_F(BlueprintRoadTest, ARebuildThatFailsBuildsTheRoomAsItWasAndLetsTheOverlayClose) {
  PlaceBooth();
  BlueprintRoad::steps().rebuild = [](const BlueprintLayout&) -> Task {
    // Puts the real step back on the first call, so only one rebuild fails and the recovery can
    // succeed.
    BlueprintRoad::steps().rebuild = BlueprintRoad::DefaultSteps().rebuild;
    throw Error("the disk went away");
    // Cannot be reached, but it makes the lambda a coroutine, so the error comes out through the
    // Task and not from the call itself.
    co_return;
  };
  {
    // The error is expected only within this block, while Apply runs.
    const ExpectedError failure("the disk went away");
    Apply(plain);
  }
  EXPECT_FALSE(Loading::IsShown());
  EXPECT_TRUE(IsTouchOn());
  ASSERT_TRUE(MyGlobal::activeRoom_Tf());
  EXPECT_EQ(Booths(), first + 1) << "built again from the copy taken before";
}

}  // namespace
}  // namespace tt
