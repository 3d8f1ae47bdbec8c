// The work of a place change without its fades and waits: save, destroy, read and rebuild.

#include <algorithm>
#include <chrono>

#include "bench.h"
#include "engine/render/camera.h"
#include "engine/storage/data_folder.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"

namespace tt::Bench {
namespace {

constexpr int kTray = 4100;
constexpr int kFirstToy = 4101;
constexpr int kToyKinds = 20;
constexpr int kRounds = 9;
/// A place numbers at most 794 things of one kind that it did not start with.
constexpr int kMostTrays = 700;

double MillisecondsOf(Task task) {
  const auto start = std::chrono::steady_clock::now();
  for (const Routine routine = Routines::Start(*Forever(), std::move(task)); routine;) World::Step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Task Rebuild() { return SaveManager::ReadDataAsync({SavePathType::common, SavePathType::defRoom}, true); }

void AddToys(int count) {
  const Ref<Node> root = ActivePlace::Get().root;
  Ref<Node> tray;
  int trays = 0;
  for (int i = 0; i < count; ++i) {
    // A tray, two toys on it, and one on the floor; past the trays that a place can number, toys on the floor.
    if (i % 4 == 0 && trays < kMostTrays) {
      tray = SpawnManager::CreateObject(kTray, root).obj->Child("inside");
      ++trays;
    } else {
      SpawnManager::CreateObject(kFirstToy + i % kToyKinds, i % 4 == 3 || trays == kMostTrays ? root : tray);
    }
  }
}

double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace

void TimePlaceChange(int count) {
  Node::Create("camera").Add<Camera>();
  MyGlobal::Instance();
  ActivePlace::Get().roomType = DontDestory::Instance().nextRoomName = RoomNameType::SCRoomTest;
  MillisecondsOf(Rebuild());
  AddToys(count);

  std::vector<double> saves, rebuilds;
  for (int round = 0; round < kRounds; ++round) {
    saves.push_back(MillisecondsOf(SaveManager::SaveData(true)));
    rebuilds.push_back(MillisecondsOf(Rebuild()));
  }
  fmt::print("{{\"entities\": {}, \"save_ms\": {:.1f}, \"rebuild_ms\": {:.1f}}}\n",
             SpawnManager::GetAllUsingEntity().size(), Median(saves), Median(rebuilds));
  World::Shutdown();
  DataFolder::Close();
}

}  // namespace tt::Bench
