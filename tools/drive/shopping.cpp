// Fills a home's fridge as a purchase at the supermarket's checkout does, for the journeys of what a home does with
// its shopping rather than of the shopping itself.

#include "drive/driver.h"
#include "drive/words.h"
#include "game/core/save/save_manager.h"
#include "game/menus/supermarket/purchase.h"

namespace tt {
namespace {

/// `bought HOME GOOD...`: each good once, as though paid for by the one who lives there.
void Bought(Driver& driver, Words& words) {
  const std::string home = words.Next("a home");
  const std::optional<RoomNameType> place = ParseEnum<RoomNameType>(home);
  if (!place) throw Error("there is no place '{}'", home);
  std::vector<GoodsPrefabName> goods;
  while (!words.IsDone()) {
    const std::string name = words.Next("a good");
    const std::optional<GoodsPrefabName> good = ParseEnum<GoodsPrefabName>(name);
    if (!good) throw Error("there is no good '{}'", name);
    goods.push_back(*good);
  }
  purchase::FileInStock(SaveManager::DataInfo().iceBoxGoodsDic, *place, goods);
  SaveManager::SaveMyDataInfo();
  driver.Step();
}
DRIVE_COMMAND("bought", Acts, Bought);

}  // namespace
}  // namespace tt
