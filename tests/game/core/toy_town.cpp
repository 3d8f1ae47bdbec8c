/*
 * Builds a small game for each test out of JSON tables, prefabs and first-visit records in a
 * temporary content folder, and runs it on a temporary data folder. SetUp writes the content and
 * then starts the first run through PowerCycle, which other code may call again to restart on the
 * same data. Enter changes place by saving first and reading afterwards. Saving and reading take
 * several frames, so Run and Read step the world until they finish, for 60 frames at most.
 */
#include "game/core/toy_town.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/storage/data_folder.h"
#include "game/core/config/config_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/save/save_manager.h"

namespace tt {

DEFINE_TYPE(ProbeSaveData);
DEFINE_TYPE(Probe);
DEFINE_TYPE(ProbeHost);

namespace {

// Gives one key with its list, not a whole JSON object: callers add the braces and the commas
// between records. Doubled braces are fmt's escape for single ones.
std::string ProbeRecord(Id id, std::string_view path, int charge) {
  return fmt::format(
      R"("{}": [{{"$type": "ProbeSaveData", "parPath": "{}", "_id": {}, "lPos": [1, 2], "charge": {}}}])", id.baseId,
      path, ToJson(ToValue(id)), charge);
}

void Read(RoomNameType place, bool isReadAllData) {
  // ReadData is not told the place, so both fields must name it before the call.
  ActivePlace::Get().roomType = DontDestory::Instance().nextRoomName = place;
  bool done = false;
  SaveManager::ReadData(isReadAllData, true, [&] { done = true; });
  for (int frame = 0; frame < 60 && !done; ++frame) StepFrames(1);
  ASSERT_TRUE(done) << "the loading hangs";
}

}  // namespace

void ToyTownTest::SetUp() {
  // Kept before the root is switched, since TearDown puts it back.
  realContent = Assets::Root();
  Assets::SetRoot(content.Path());
  // Tables cached from other content would otherwise hide the ones written below.
  ConfigManager::CleanCacheConfigTable();
  // 4003 names a prefab that is deliberately absent, for the failing load.
  WriteContent("general/config/binary/OthersConfig.bytes", R"({"OthersConfigModelList": [
      {"baseId": 4001, "loadPath": "apple.prefab"}, {"baseId": 4002, "loadPath": "tray.prefab"},
      {"baseId": 4003, "loadPath": "missing.prefab"}, {"baseId": 4004, "loadPath": "plain.prefab"}]})");
  WriteContent("general/config/binary/SceneRoomConfig.bytes",
               R"({"SceneRoomConfigModelList": [{"baseId": 11000, "loadPath": "place.prefab"}]})");
  WriteContent("apple.prefab", R"({"name": "apple", "components": [{"type": "Probe"}]})");
  WriteContent("plain.prefab", R"({"name": "plain"})");
  // The plate carries a probe too, which gives tests a component below the entity's own node.
  WriteContent("tray.prefab", R"({"name": "tray", "components": [{"type": "Probe"}],
      "children": [{"name": "Plate", "components": [{"type": "Probe"}]}]})");
  WriteContent("place.prefab", R"({"components": [{"type": "MulEntity", "toSaveEntityList": ["Lamp", "Fan"]}],
      "children": [{"name": "Shelf", "pos": [3, 1]}, {"name": "Lamp", "components": [{"type": "Probe"}]},
                   {"name": "Fan", "components": [{"type": "Probe"}]}]})");

  using enum RoomNameType;
  // The cat house's first records are not looked through for what was thrown away, and the store's are.
  for (const RoomNameType place : {StartRoom, SelectRoom, kCatHouse, kDressupStore, Furn_Home}) {
    const std::string name = EnumName(place);
    // This gives 3001 for SelectRoom and 5001 for the cat house, the number that kFirstTray and
    // kFirstApple rely on.
    const int first = static_cast<int>(place) * kSlotsPerPlace + 1;
    // The root comes last, so that the rebuild has to put it first.
    const std::string goods = place != kCatHouse && place != kDressupStore
                                  ? ""
                                  : ProbeRecord({kApple, first}, fmt::format("4002-{}?Plate/apple", first), 7) + "," +
                                        ProbeRecord({kTray, first}, fmt::format("11000-{}?Shelf/tray", first), 0) + ",";
    // The goods, when there are any, end in a comma because the root's entry follows them; an
    // empty string leaves the JSON valid.
    WriteContent("general/initData/room-" + name + ".json",
                 fmt::format(R"({{"initroom-{0}": {{{1} "11000": [{{"$type": "MulSaveData", "parPath": "{0}",
                                 "_id": {{"baseId": 11000, "insId": {2}}}}}]}}}})",
                             name, goods, static_cast<int>(place) * kSlotsPerPlace + 1));
  }
  // The tray has the number of the cat house's first tray on purpose, and the apple names its
  // owner by it, so a nest spawned there has to be renumbered.
  WriteContent("general/initData/nestGoods.json", "{\"init-4002\": {" + ProbeRecord({kTray, 5001}, "tray", 1) + "," +
                                                      ProbeRecord({kApple, 1}, "4002-5001?Plate/apple", 2) + "}}");
  // Comes last because it reads the content written above.
  PowerCycle();
}

void ToyTownTest::TearDown() {
  // Cleared first, so that a disk fault set by a test does not strike during the clean-up or in
  // the next test.
  SetStorageFaultHook({});
  World::Shutdown();
  DataFolder::Close();
  ActivePlace::Get() = {};
  ConfigManager::CleanCacheConfigTable();
  Assets::SetRoot(realContent);
}

void ToyTownTest::WriteContent(const std::string& path, const std::string& text) const {
  std::filesystem::create_directories((content.Path() / path).parent_path());
  // The temporary stream closes at the end of the statement, so the text can be read as soon as
  // this returns.
  std::ofstream(content.Path() / path) << text;
}

void ToyTownTest::PowerCycle() {
  World::Shutdown();
  DataFolder::Open(data.Path());
  ActivePlace::Get() = {};
  // The host is set after the reset, which would wipe it, and before the place is read.
  ActivePlace::Get().host = &Node::Create("Global").Add<ProbeHost>();
  Read(RoomNameType::StartRoom, false);
}

void ToyTownTest::Enter(RoomNameType place) {
  Run(SaveManager::SaveData(true));
  // The title place is read with false, so the first Enter after a power cycle reads all the data,
  // and later ones only what the place needs.
  Read(place, !SaveManager::wasReadedCommonData());
}

void ToyTownTest::SaveAndStay() { Run(SaveManager::SaveData(false)); }

void ToyTownTest::Run(Task task) {
  const Routine routine = Routines::Start(*Forever(), std::move(task));
  for (int frame = 0; frame < 60 && routine; ++frame) StepFrames(1);
  // The assertion leaves only this function; the calling test goes on after a failure.
  ASSERT_FALSE(routine.IsRunning());
}

}  // namespace tt
