#include "game/travel/bus_routes.h"

#include "engine/scene/template.h"
#include "game/core/config/config_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/travel/fish_bus.h"

namespace tt {

namespace {

std::string TextOr(const Value& fields, std::string_view key, std::string fallback = {}) {
  const Value* found = fields.Find(key);
  return found && found->IsString() ? found->AsString() : fallback;
}

/// The fields of the bus itself, as its template gives them: the component that names a route.
const Value* BusFields(const Template& bus) {
  const Value* components = bus.Description().Find("components");
  if (!components || !components->IsList()) return nullptr;
  for (const Value& component : components->AsList()) {
    if (component.IsMap() && component.Find("goRoomType")) return &component;
  }
  return nullptr;
}

}  // namespace

std::vector<BusDestination> StopsWithABusTo(RoomNameType place) {
  std::vector<BusDestination> stops;
  for (const SmallFishBusType type : EnumValues<SmallFishBusType>()) {
    const int id = static_cast<int>(type);
    // Most of the buses are still to be made: a bus without content is no stop.
    if (!ConfigManager::FindConfigModelItem(id)) continue;
    const std::shared_ptr<Template> bus = SpawnManager::LoadAbSync(id);
    const Value* fields = bus ? BusFields(*bus) : nullptr;
    if (!fields || ParseEnum<RoomNameType>(TextOr(*fields, "goRoomType")) != place) continue;
    const std::optional<RoomNameType> home = ParseEnum<RoomNameType>(TextOr(*fields, "fromRoomType"));
    if (!home) continue;
    const std::string sign = TextOr(*fields, "homeSign");
    stops.push_back({*home, TextOr(*fields, "homePara"), sign.empty() ? nullptr : Sprite::Load(sign)});
  }
  return stops;
}

}  // namespace tt
