#include "drive/driver.h"
#include "drive/targets.h"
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

}  // namespace
}  // namespace tt
