/*
 * Parks travelling goods in one vessel far out of view and finds them again by a key put before
 * their node names. Start creates that vessel, so it must run before Add or Get.
 */
#include "game/vessels/moving_vessel.h"

#include "game/core/active_place.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {

void MovingVesselModule::Start() {
  constexpr Vec3 kOutOfSight{100, 500, 0};
  Node& holder = Node::Create("movingVessel", ActivePlace::Get().HostNode());
  holder.SetLocalPosition(kOutOfSight);
  movingVessel = holder.Add<Vessel>();
}

void MovingVesselModule::Add(std::string_view key, std::vector<Ref<Goods>> inGoodsArray) {
  for (const Ref<Goods>& goods : inGoodsArray) {
    goods->OutVessel(true);
    movingVessel->InVessel_Rebuild(*goods);
    goods->KillMoveTweens();
    goods->SetLocalPos(Vec3(0));
    // With the key "bus", a goods named "red" becomes "bus-#-red".
    goods->node().SetName(fmt::format("{}{}{}", key, separatorStr, goods->node().Name()));
  }
}

std::vector<Ref<Goods>> MovingVesselModule::Get(std::string_view key) {
  std::vector<Ref<Goods>> taken = movingVessel->GoodsInside();
  // Matches by prefix, so "bus" also fetches what was parked under "bus2".
  std::erase_if(taken, [&](const Ref<Goods>& goods) { return !goods || !goods->node().Name().starts_with(key); });
  for (const Ref<Goods>& goods : taken) {
    const std::string& name = goods->node().Name();
    // Cutting at the last separator strips several keys at once: "a-#-b-#-cup" becomes "cup".
    const size_t separator = name.rfind(separatorStr);
    if (separator != std::string::npos) goods->node().SetName(name.substr(separator + separatorStr.size()));
    goods->OutVessel(true);
  }
  return taken;
}

}  // namespace tt
