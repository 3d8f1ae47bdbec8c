/*
 * Plays through saving and loading with a small set of probes: entering a place builds its things
 * from stored or initial records, leaving it saves them, and PowerCycle makes the next visit start
 * from the disk. The tests then change what is stored, cut a save short or move things between
 * places, and compare ids, paths and charges. Things under the place's root belong to that place,
 * while those on the host node travel and are stored under "common". The fixture enters the cat
 * house first, so a test begins with its apple and tray alive.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/app.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/core/toy_town.h"

namespace tt {
namespace {

using enum RoomNameType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SaveTest : public ToyTownTest {
 protected:
  void SetUp() override {
    ToyTownTest::SetUp();
    Enter(kCatHouse);
  }
  static Probe& Part(const char* name) { return Root().Child(name).Require<Probe>(); }
  static KeyValueFile& File() { return KeyValueFile::Open(SaveStore::kMainFile); }
  static void Trash(Id id) {
    // Lists the thing for its return and then destroys it; it must be alive when this is called.
    SpawnManager::AddReData(id, false);
    SpawnManager::MyDestory(Live(id), false);
  }
  /// Leaves the cat house, changes what is stored of it, and comes back.
  static void Tamper(const std::function<void(Value& records)>& change) {
    // Leaving comes first because it saves the place, which would write over a change made while
    // still inside.
    Enter(SelectRoom);
    Value records = *File().Get<Value>("room-CatHouse");
    change(records);
    File().SetValue("room-CatHouse", records);
    Enter(kCatHouse);
  }
  static Value& First(Value& records, int baseId) { return records.Find(std::to_string(baseId))->AsList().front(); }
  bool HasDamagedCopy() const { return std::filesystem::exists(data.Path() / "damaged"); }
};

TEST_F(SaveTest, AFirstVisitBuildsTheInitialRecordsStepByStep) {
  const Ref<Probe> apple = Live(kFirstApple);
  EXPECT_EQ(apple->node().Path(), "CatHouse/Shelf/tray/Plate/apple");
  EXPECT_EQ(apple->pos(), Vec3(5, 5, 0));
  // The apple has an initial record and so gets Load, while the lamp has none and gets FirstRun in
  // its stead.
  EXPECT_THAT(*apple->story,
              ElementsAre("InitAll", "BeforeApplyData", "InitCycle", "Load", "InitInVessel", "DoneData"));
  EXPECT_THAT(*Part("Lamp").story, ElementsAre("InitAll", "InitCycle", "FirstRun", "InitInVessel", "DoneData"));
}

TEST_F(SaveTest, EventsComeInOrder) {
  std::vector<int> heard;
  for (const int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 38}) {
    EventManager::Register(static_cast<EventID>(id), &SaveManager::Instance(), [&, id] { heard.push_back(id); });
  }
  // Saving in place ends with 38. A change of place has no 38 but goes on with 3, and 9 comes
  // before 4 to 8.
  SaveAndStay();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(0, 1, 2, 38));
  Enter(SelectRoom);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(0, 1, 2, 3, 9, 4, 5, 6, 7, 8));
  // Saves and leaves the place without reading another, so the next save has nothing to do and
  // raises no event.
  Run(SaveManager::SaveData(true));
  heard.clear();
  SaveAndStay();
  EXPECT_THAT(heard, ElementsAre()) << "there is no place to save";
}

TEST_F(SaveTest, APlaceComesBackAsItWasLeftAndSavesTheSameAgain) {
  Live(kFirstApple)->charge = 9;
  Live(kFirstTray)->endlocalPos = {-2, 0, 0};  // on its way there
  Part("Fan").charge = 3;
  Enter(SelectRoom);
  EXPECT_EQ(Count(kApple), 0u);
  const Value before = *File().Get<Value>("room-CatHouse");

  PowerCycle();
  Enter(kCatHouse);
  EXPECT_EQ(Live(kFirstApple)->charge, 9);
  // The apple rides on the tray, so its move from (5, 5) to (2, 3) shows that the tray was saved
  // at its target and not where it was on the way.
  EXPECT_EQ(Live(kFirstApple)->pos(), Vec3(2, 3, 0));
  EXPECT_EQ(Part("Fan").charge, 3);
  EXPECT_THAT(*Part("Fan").story, Not(Contains("FirstRun")));
  SaveAndStay();
  // Comparing the whole text catches a value that drifts a little with each load and save.
  EXPECT_EQ(ToJson(*File().Get<Value>("room-CatHouse")), ToJson(before));
}

TEST_F(SaveTest, TravellersSurviveLaunchesThatNeverReadThem) {
  Live(kFirstTray)->node().SetParent(ActivePlace::Get().HostNode());
  Enter(SelectRoom);
  PowerCycle();
  // The travellers have not been read in this run, so the save on quitting must keep the stored
  // ones and not write an empty list over them.
  App::OnQuit()();  // closed on the title place
  PowerCycle();
  Enter(kCatHouse);
  Enter(SelectRoom);
  ASSERT_EQ(Count(kApple), 1u);
  EXPECT_EQ(Live(kFirstApple)->node().Path(), "Global/tray/Plate/apple");
}

TEST_F(SaveTest, ClosingAtAnyFrameOfAPlaceChangeLosesNothing) {
  // A change of place taken apart, so that the quit can fall during the save, between the two
  // halves or during the read.
  const auto change = []() -> Task {
    co_await SaveManager::SaveData(true);
    ActivePlace::Get().roomType = DontDestory::Instance().nextRoomName = kCatHouse;
    SaveManager::ReadData(false, true, {});
  };
  for (int frames = 0; frames < 20; ++frames) {
    // The charge differs from round to round, so a state left over from the round before would not
    // pass for the new one.
    Live(kFirstApple)->charge = Part("Lamp").charge = frames;
    Routines::Start(*Forever(), change());
    StepFrames(frames);
    App::OnQuit()();
    PowerCycle();
    Enter(kCatHouse);
    ASSERT_EQ(Count(kApple), 1u);
    ASSERT_EQ(Live(kFirstApple)->charge, frames);
    ASSERT_EQ(Part("Lamp").charge, frames);
  }
}

// The tray leaves a file of its own for the main file, so a save in two steps would lose or double it.
TEST_F(SaveTest, ASaveKilledAtAnyStepLeavesTheOldStateOrTheNew) {
  Enter(Furn_Home);
  const Id tray = SpawnManager::CreateObject(kTray, Root()).entityBase->saveEntity().id();
  int olds = 0, news = 0;
  // Each round lets the child die one storage step later. The loop ends when the child gets
  // through its save without reaching the fatal step and exits with 0.
  for (int fatalStep = 0, status = 1; status != 0; ++fatalStep) {
    // Back into the room and saved, so that the old state is the same in each round.
    Live(tray)->node().SetParent(Root());
    SaveAndStay();
    if (fork() == 0) {
      // Counts down over storage steps: with fatalStep 2, two steps pass and the third ends the
      // process at once, without any cleanup.
      SetStorageFaultHook([left = fatalStep](auto&&...) mutable {
        if (left-- == 0) _exit(1);
      });
      Live(tray)->node().SetParent(ActivePlace::Get().HostNode());
      SaveAndStay();
      _exit(0);
    }
    wait(&status);
    // The child's changes reached the disk but not this process, which has to forget its own state
    // and read the files again.
    PowerCycle();
    Enter(Furn_Home);
    ASSERT_EQ(Count(kTray), 1u) << "killed at step " << fatalStep;
    ++(Live(tray)->node().IsInside(Root()) ? olds : news);
  }
  EXPECT_GT(olds, 1);
  // The last round, which is not killed, counts as new too. More than one therefore means that a
  // kill also fell after the point where the new state holds.
  EXPECT_GT(news, 1);
  EXPECT_TRUE(DataFolder::Get().Exists("furnRoom/FurnRoomData0.data"));
}

TEST_F(SaveTest, ANumberInAStoredRecordIsNeverIssuedAgain) {
  // The apple travels to the hub and is laid down there, so back in the cat house it exists merely
  // as a record in another place's file. Its number must still count as taken.
  const auto spawnAndCarryToTheHub = [] {
    const GoData apple = SpawnManager::CreateObject(kApple, ActivePlace::Get().HostNode());
    const int number = apple.entityBase->saveEntity().id().insId;
    Enter(SelectRoom);
    apple.obj->SetParent(Root());
    Enter(kCatHouse);
    return number;
  };
  EXPECT_EQ(spawnAndCarryToTheHub(), 5201);
  EXPECT_EQ(spawnAndCarryToTheHub(), 5202);
  PowerCycle();
  Enter(kCatHouse);
  EXPECT_EQ(spawnAndCarryToTheHub(), 5203);

  Enter(SelectRoom);
  // With 5201 gone from the hub while 5202 and 5203 remain, the lowest free number is 5201 again.
  SpawnManager::MyDestory(Live({kApple, 5201}), true);
  Enter(kCatHouse);
  EXPECT_EQ(SpawnManager::GetInsId(kApple), 5201) << "a number that nothing has any more is free";
}

TEST_F(SaveTest, TrashedGoodsComeBackOnceWhenTheirFirstSpotIsBuiltInAPlaceThatIsLookedThrough) {
  constexpr Id kStoreApple{kApple, 6001}, kStoreTray{kTray, 6001};
  Trash(kFirstApple);
  Enter(kDressupStore);
  const Id copy = SpawnManager::CreateObject(kApple, Root()).entityBase->saveEntity().id();
  // The authored charge is 7, so a 7 later on proves that the apple was built from its first
  // record and not from its last state.
  Live(kStoreApple)->charge = 0;
  // Trash lists the same apple once more below, and still a single apple may come back.
  SpawnManager::AddReData(kStoreApple, false);
  for (const Id id : {kStoreApple, kStoreTray, copy}) Trash(id);
  Enter(SelectRoom);
  EXPECT_EQ(Count(kApple), 0u);
  PowerCycle();
  // The second visit checks that the return is not repeated. The list is empty after the first,
  // although the copy and the cat house's apple were not brought back.
  for (int visit = 0; visit < 2; ++visit) {
    Enter(kDressupStore);
    ASSERT_EQ(Count(kApple), 1u);
    EXPECT_EQ(Live(kStoreApple)->node().Path(), "DressupStore/Shelf/tray/Plate/apple");
    EXPECT_EQ(Live(kStoreApple)->charge, 7);
    EXPECT_TRUE(SpawnManager::reDataDic().entries.empty());
  }
  Enter(kCatHouse);
  EXPECT_EQ(Count(kApple), 0u) << "the cat house's first records are not looked through";
}

TEST_F(SaveTest, OnlyAForcedRespawnFollowsAnOwnerThatTravels) {
  constexpr Id kStoreApple{kApple, 6001}, kStoreTray{kTray, 6001};
  Enter(kDressupStore);
  Trash(kStoreApple);
  // The apple's first spot is on this tray, which is now no longer in the store, so the unforced
  // entry brings nothing back.
  Live(kStoreTray)->node().SetParent(ActivePlace::Get().HostNode());
  Enter(kDressupStore);
  EXPECT_EQ(Count(kApple), 0u);
  SpawnManager::AddReData(kStoreApple, true);
  SpawnManager::AddReData(kStoreTray, false);  // it exists, so this is dropped
  Enter(SelectRoom);
  EXPECT_EQ(Live(kStoreApple)->node().Path(), "Global/tray/Plate/apple");
  EXPECT_EQ(Count(kTray), 1u);
  EXPECT_TRUE(SpawnManager::reDataDic().entries.empty());
}

TEST_F(SaveTest, UnknownClassesAndKindsAreSkippedAndTheRestLoads) {
  const ExpectedError noRow("没这个键4400"), noTemplate("Asset for missing.prefab failed to load.");
  Part("Lamp").charge = Part("Fan").charge = 4;
  // The tray gets an unknown class, one part of the root a broken field, 4400 has no config row
  // and 4003 no prefab. The apple loses its tray and is dropped at the root, and the lamp starts
  // anew while the fan keeps its 4.
  Tamper([](Value& records) {
    First(records, kTray).Set("$type", "FromALaterVersion");
    First(records, kRoot).Find("saveDatas")->AsList()[0].Set("lPos", "noise");
    for (const char* kind : {"4400", "4003"}) records.Set(kind, Value(records["4001"]));
    records.Set("what", 3);
  });
  EXPECT_EQ(Live(kFirstApple)->node().Parent(), Ref<Node>(Root()));
  EXPECT_THAT(*Live(kFirstApple)->story, Contains("Dropped"));
  EXPECT_THAT(*Part("Lamp").story, Contains("FirstRun"));
  EXPECT_EQ(Part("Fan").charge, 4);
  EXPECT_TRUE(HasDamagedCopy());
}

TEST_F(SaveTest, ARecordStoredTwiceBuildsOneEntityWhichIsSavedOnce) {
  Tamper([](Value& records) {
    for (const int kind : {kApple, kTray}) {
      Value::List& list = records.Find(std::to_string(kind))->AsList();
      // An exact copy counts as the same thing stored twice, so it is merged; records that differ
      // are kept apart in the next test.
      list.push_back(list.front());
    }
  });
  EXPECT_EQ(Count(kApple), 1u);
  EXPECT_EQ(Count(kTray), 1u);
  SaveAndStay();
  EXPECT_EQ((*File().Get<Value>("room-CatHouse"))[std::to_string(kTray)].AsList().size(), 1u);
}

TEST_F(SaveTest, TwoThingsStoredUnderOneIdEachTakeANumberOfTheirOwnAndBothAreKept) {
  constexpr Id kCopyTray{kTray, 5201}, kCopyApple{kApple, 5201};
  Tamper([](Value& records) {
    for (const int kind : {kApple, kTray}) {
      Value::List& list = records.Find(std::to_string(kind))->AsList();
      Value other = list.front();
      // A different charge makes this a second thing under the same id, so it must be kept and
      // given 5201.
      other.Set("charge", 3);
      list.push_back(other);
    }
  });
  ASSERT_EQ(Count(kApple), 2u);
  ASSERT_EQ(Count(kTray), 2u);
  ASSERT_TRUE(Live(kCopyTray) && Live(kCopyApple));
  // Both apples' paths name the same tray, in the same file: they stay on the first, as they were built before.
  EXPECT_TRUE(Live(kCopyApple)->node().IsInside(Live(kFirstTray)->node()));
  EXPECT_TRUE(Live(kCopyTray)->node().IsInside(Root()));

  Enter(SelectRoom);
  Enter(kCatHouse);
  for (const Id id : {kFirstTray, kFirstApple, kCopyTray, kCopyApple}) EXPECT_TRUE(Live(id)) << id.insId;
  EXPECT_EQ(Live(kCopyApple)->charge, 3);
  EXPECT_EQ((*File().Get<Value>("room-CatHouse"))[std::to_string(kTray)].AsList().size(), 2u);
}

TEST_F(SaveTest, ATravellerThatSharesAnIdWithAThingOfThePlaceLeavesItWhatHangsOnIt) {
  Enter(SelectRoom);
  // The tray's record again, as one of the travellers: the two files hold one id.
  Value room = *File().Get<Value>("room-CatHouse");
  Value traveller = First(room, kTray);
  // The travellers are read before the place, so this tray keeps 5001 and the place's own tray
  // moves to 5201. The apple's stored path still says 5001 and has to be led to the new number.
  traveller.Set("parPath", "Global/tray");
  Value common;
  common.Set(std::to_string(kTray), Value::List{traveller});
  File().SetValue("common", common);
  PowerCycle();
  Enter(kCatHouse);
  ASSERT_EQ(Count(kTray), 2u);
  EXPECT_EQ(Live(kFirstTray)->node().Path(), "Global/tray") << "the first read keeps its number";
  const Ref<Probe> placeTray = Live({kTray, 5201});
  ASSERT_TRUE(placeTray);
  EXPECT_EQ(placeTray->node().Path(), "CatHouse/Shelf/tray");
  EXPECT_TRUE(Live(kFirstApple)->node().IsInside(placeTray->node())) << "the apple follows the tray of its own file";
}

TEST_F(SaveTest, APlaceThatLostItsRootRecordKeepsItsGoods) {
  Live(kFirstApple)->charge = 9;
  Tamper([](Value& records) { First(records, kRoot) = "noise"; });
  EXPECT_EQ(Live(kFirstApple)->node().Path(), "CatHouse/Shelf/tray/Plate/apple");
  EXPECT_EQ(Live(kFirstApple)->charge, 9);
}

TEST_F(SaveTest, ThingsStoredInsideEachOtherAreTakenApart) {
  ActivePlace::Get().host.As<ProbeHost>()->hasGround = false;
  // The tray now hangs on the apple, which itself hangs on the tray, so neither could wait for its
  // parent. The apple ends up in the room and the tray, with no ground to stand on, is trashed.
  Tamper([](Value& records) { First(records, kTray).Set("parPath", "4001-5001?tray"); });
  EXPECT_TRUE(Live(kFirstApple)->node().IsInside(Root()));
  EXPECT_THAT(*Live(kFirstTray)->story, Contains("Trashed"));
}

TEST_F(SaveTest, ARecordOfAnotherClassIsConvertedByFieldName) {
  Live(kFirstApple)->endlocalPos = Live(kFirstTray)->endlocalPos = {6, 0, 0};
  Tamper([](Value& records) {
    // Fields that both classes have are carried over by name, here the position (6, 0, 0), and the
    // next save writes the probe's own class again.
    First(records, kApple).Set("$type", "BasicSaveData");
    First(records, kTray).Set("$type", "MulSaveData");
  });
  EXPECT_THAT(*Live(kFirstApple)->story, Not(Contains("Load"))) << "a base record leaves the new state as authored";
  for (const Id id : {kFirstApple, kFirstTray}) {
    EXPECT_EQ(Live(id)->localPos(), Vec3(6, 0, 0));
    EXPECT_EQ(Live(id)->saveEntity().GenSaveData()->Type().name, "ProbeSaveData");
  }
}

TEST_F(SaveTest, AnExtraNameHasItsOwnKeyAndTheSameFirstVisit) {
  Live(kFirstApple)->charge = 9;
  Run(SaveManager::SaveData(true));
  // Nothing is stored under the longer key yet, so the apple comes from the initial records with
  // charge 7, and the 9 under the plain key is untouched.
  Run(SaveManager::ReadDataAsync({SavePathType::defRoom}, false, kCatHouse, "Upstairs"));
  EXPECT_EQ(Live(kFirstApple)->charge, 7);
  Enter(kCatHouse);
  EXPECT_EQ(Live(kFirstApple)->charge, 9);
  EXPECT_TRUE(File().Has("room-CatHouseUpstairs"));
}

TEST_F(SaveTest, AResetBringsBackTheFirstVisit) {
  // Fills the separate stores before the reset: a traveller, player data and, by the visit to
  // Furn_Home, a furnished room.
  Live(kFirstTray)->node().SetParent(ActivePlace::Get().HostNode());
  SaveManager::DataInfo().makedChraList.emplace_back();
  SaveManager::DataInfo().TicketIndex = 3;
  Enter(Furn_Home);
  Enter(StartRoom);
  SaveManager::ResetRoomData();
  EXPECT_EQ(Count(kTray), 0u);
  // The place where the reset happens keeps its key, while those of the other places and of the
  // travellers are gone.
  EXPECT_THAT(File().Keys(), ElementsAre("data", "data_room", "room-StartRoom"));
  EXPECT_THAT(DataFolder::Get().List("furnRoom"), ElementsAre());

  PowerCycle();
  Enter(kCatHouse);
  EXPECT_EQ(Live(kFirstApple)->node().Path(), "CatHouse/Shelf/tray/Plate/apple");
  EXPECT_TRUE(SaveManager::DataInfo().makedChraList.empty());
  // The tickets went with the places, and the machine must be able to issue again.
  EXPECT_EQ(SaveManager::DataInfo().TicketIndex, 0);
}

TEST_F(SaveTest, PlayerRecordsStartAsANewPlayersAndAreKept) {
  MyDataInfo& info = SaveManager::DataInfo();
  EXPECT_TRUE(info.firstInGame && SaveManager::DataInfo_Room().isDay);
  SaveManager::InitFurniturePieceInfoDic();
  info.FurniturePieceInfoDic["HomePiece14"] = true;
  // Filling the list a second time must not take back a piece that is already owned.
  SaveManager::InitFurniturePieceInfoDic();
  // 1003 has no name in the enum, so this entry has to survive as a bare number.
  info.floorNameDic[static_cast<RoomNameType>(1003)] = "Attic";
  // The save waits for the coming frame, so the change to firstInGame made after the request is
  // still part of it.
  SaveManager::FrameSaveMyDataInfo();
  info.firstInGame = false;
  StepFrames(1);

  PowerCycle();
  const MyDataInfo& kept = SaveManager::DataInfo();
  EXPECT_FALSE(kept.firstInGame);
  EXPECT_EQ(kept.FurniturePieceInfoDic.size(), 176u);
  EXPECT_TRUE(kept.FurniturePieceInfoDic.at("HomePiece14"));
  EXPECT_EQ(kept.floorNameDic.at(static_cast<RoomNameType>(1003)), "Attic");
}

}  // namespace
}  // namespace tt
