#include "drive/driver.h"
#include "drive/targets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/core/save/save_manager.h"
#include "game/goods/goods.h"
#include "game/vessels/moving_vessel.h"

namespace tt {
namespace {

constexpr std::string_view kLuggageKey = "script";

void Reset(Driver& driver, Words&) {
  SaveManager::ResetRoomData();
  driver.Step();
}
DRIVE_COMMAND("reset", Acts, Reset);

void Pack(Driver& driver, Words& words) {
  Goods& goods = FindTarget(driver, words.Next("a goods")).Require<Goods>();
  ModuleManager::Get<MovingVesselModule>().Add(kLuggageKey, {goods});
}
DRIVE_COMMAND("pack", Acts, Pack);

void Unpack(Driver& driver, Words& words) {
  const Vec2 point = Spot(driver, words.Next("a target")).InWorld();
  for (const Ref<Goods>& goods : ModuleManager::Get<MovingVesselModule>().Get(kLuggageKey)) {
    goods->SetPos(Vec3(point, 0));
    goods->HitVessel();
  }
}
DRIVE_COMMAND("unpack", Acts, Unpack);

/// `remove-file NAME`: takes one file out of the data folder, with its second copy, as if it had never been written,
/// for what the game must make again by itself. The name is relative to the folder; one that climbs out of it, or
/// names no file there, is refused.
void RemoveFile(Driver&, Words& words) {
  const std::string name = words.Next("a file in the data folder");
  if (!StaysInsideFolder(name) || name.find('\\') != std::string::npos) {
    throw Error("'{}' is not a name inside the data folder", name);
  }
  DataFolder& folder = DataFolder::Get();
  if (!folder.Exists(name)) throw Error("the data folder has no file '{}'", name);
  if (!folder.Remove(name)) throw Error("'{}' could not be removed", name);
}
DRIVE_COMMAND("remove-file", Acts, RemoveFile);

}  // namespace
}  // namespace tt
