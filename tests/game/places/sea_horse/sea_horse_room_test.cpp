#include <gmock/gmock.h>

#include "engine/storage/key_value_file.h"
#include "game/core/save/save_store.h"
#include "game/core/toy_town.h"
#include "game/places/sea_horse/sea_horse_room.h"
#include "game/travel/bus_stop.h"
#include "game/travel/fish_bus.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using enum RoomNameType;

/// The toy town's house with the valley's root: its saved parts, "Lamp" and "Fan", are each given back their own
/// record, however many records the place was saved with.
class SeaHorseRoomTest : public ToyTownTest {
 protected:
  void SetUp() override {
    ToyTownTest::SetUp();
    // A place root needs the place's row and a camera.
    WriteContent("general/config/binary/RoomPropertyConfig.bytes", R"({"RoomPropertyConfigModelList": [
        {"roomType": "StartRoom", "roomName": "StartRoom"}, {"roomType": "SelectRoom", "roomName": "SelectRoom"},
        {"roomType": "CatHouse", "roomName": "CatHouse"}]})");
    WriteContent("place.prefab", R"({"components": [{"type": "SeaHorse_RoomBase", "toSaveEntityList": ["Lamp", "Fan"]}],
        "children": [{"name": "Shelf", "pos": [3, 1]}, {"name": "Lamp", "components": [{"type": "Probe"}]},
                     {"name": "Fan", "components": [{"type": "Probe"}]},
                     {"name": "Main Camera", "components": [{"type": "Camera"}]}]})");
    PowerCycle();
    Enter(kCatHouse);
    Part("Lamp").charge = 5;
    Part("Fan").charge = 6;
  }
  static Probe& Part(const char* name) { return Root().Child(name).Require<Probe>(); }

  /// Leaves the house, gives its root's record `extra` more child records of parts that it no longer has, after
  /// (or before) its own, and comes back.
  static void SaveWithOldParts(int extra, bool first) {
    Enter(SelectRoom);
    KeyValueFile& file = KeyValueFile::Open(SaveStore::kMainFile);
    Value records = *file.Get<Value>("room-CatHouse");
    Value& root = records.Find(std::to_string(kRoot))->AsList().front();
    Value::List& saved = root.Find("saveDatas")->AsList();
    Value::List& paths = root.Find("partPaths")->AsList();
    for (int i = 0; i < extra; ++i) {
      const auto at = first ? 0 : saved.size();
      saved.insert(saved.begin() + at, saved.front());
      paths.insert(paths.begin() + at, Value("Gone" + std::to_string(i)));
    }
    file.SetValue("room-CatHouse", records);
    Enter(kCatHouse);
  }
};

TEST_F(SeaHorseRoomTest, PartsKeepTheirRecordsWhenTheCountsDiffer) {
  for (const bool first : {false, true}) {
    SCOPED_TRACE(first ? "the old records first" : "the old records last");
    SaveWithOldParts(8, first);
    EXPECT_EQ(Part("Lamp").charge, 5);
    EXPECT_EQ(Part("Fan").charge, 6);
  }
}

TEST_F(SeaHorseRoomTest, EqualCountsKeepEveryRecord) {
  SaveWithOldParts(0, false);
  EXPECT_EQ(Part("Lamp").charge, 5);
  EXPECT_EQ(Part("Fan").charge, 6);
}

/// Two stops whose buses run where a test says, with the text that each gives the hub's sign.
class SeaHorseStops : public PlayStage {
 protected:
  Ref<SmallFishBusPos> Stop(RoomNameType goesTo, std::string homePara = "") {
    Node& stop = Node::Create("stop", *place);
    SmallFishBusPos& pos = stop.Add<SmallFishBusPos>();
    Qob_SmallFishBus& bus = Node::Create("bus", stop).Add<Qob_SmallFishBus>();
    bus.goRoomType = goesTo;
    bus.homePara = std::move(homePara);
    pos.theBus = bus;
    return pos;
  }
};

TEST_F(SeaHorseStops, TheStopWhoseBusRunsBackTakesTheBusAndTheSignsChoiceSettlesATie) {
  const auto take = &SeaHorse_RoomBase::StopFor;
  const Ref<SmallFishBusPos> toHub = Stop(SelectRoom), toHubToo = Stop(SelectRoom, "2");
  EXPECT_EQ(take(toHub, toHubToo, SelectRoom, ""), toHub) << "a tie goes to the left";
  EXPECT_EQ(take(toHub, toHubToo, SelectRoom, "2"), toHubToo) << "as the sign chose";
  EXPECT_EQ(take(toHub, toHubToo, SelectRoom, "7"), toHub) << "a text that neither gives";
  const Ref<SmallFishBusPos> toCats = Stop(ByName<RoomNameType>("CatHouse"));
  EXPECT_EQ(take(toCats, toHub, SelectRoom, ""), toHub) << "only the right runs back";
  EXPECT_FALSE(take(toHub, toHubToo, ByName<RoomNameType>("CatHouse"), "")) << "neither runs back: nobody gets off";
  EXPECT_FALSE(take({}, {}, SelectRoom, ""));
}

}  // namespace
}  // namespace tt
