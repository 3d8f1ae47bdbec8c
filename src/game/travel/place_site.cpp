/*
 * Puts a place's entrance on its site when both the template and a config row for the node's name
 * exist.
 */
#include "game/travel/place_site.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "game/core/config/place_configs.h"

namespace tt {

DEFINE_TYPE(PlaceSite);

void PlaceSite::OnLoaded() {
  const std::string& place = node().Name();
  const std::string path = fmt::format("room/{}/{}.prefab", place, entrance);
  const auto isItsRow = [&](const RoomPropertyConfigModel& row) { return EnumName(row.roomType) == place; };
  if (!Assets::Exists(path) || !ConfigManager::GetConfigModels<RoomPropertyConfigModel>().Find(isItsRow)) return;
  // The scenery is only put to sleep, so it remains the node's first child.
  node().Child(0).SetActive(false);
  Instantiate(path, node());
}

}  // namespace tt
