#include <gmock/gmock.h>

#include <set>

#include "engine/core/text.h"
#include "game/characters/character.h"
#include "game/characters/character_point.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_manager_parts.h"

namespace tt {
namespace {

/// A townsperson among some records: who she is (her kind, whose look she takes unless she is named for another) and
/// the key under which the drawer fetches her back.
struct Townsperson {
  int kind;
  std::string key;
};

std::vector<Townsperson> TownsfolkIn(const SaveDataDic& records) {
  std::vector<Townsperson> found;
  for (const auto& [baseId, list] : records) {
    for (const SaveDataPtr& record : list) {
      if (!dynamic_cast<const CharaSaveData*>(record.get())) continue;
      // The name is what follows the last separator of where she hangs.
      const std::string_view path = record->parPath;
      const std::string_view name = path.substr(path.find_last_of("/?") + 1);
      found.push_back({baseId, CharacterPoint::NameKey(name)});
    }
  }
  return found;
}

// Somebody who waits in the drawer and stands in a place too is a twin: under a name of her own she is still the same
// face beside herself, and under the same name a save that takes the drawer's one home can fetch back the place's own.
TEST(EveryPlace, StandsNobodyWhoWaitsInTheDrawer) {
  std::set<int> kinds;
  std::set<std::string> keys;
  for (const Townsperson& each : TownsfolkIn(SaveManager::GetInitData(SaveStore::renBanDataKey))) {
    kinds.insert(each.kind);
    keys.insert(each.key);
  }
  ASSERT_THAT(keys, testing::Contains("c15")) << "the drawer starts with the boy in a football shirt";

  std::vector<std::string> twins;
  for (const RoomNameType place : SaveFiles::Places()) {
    for (const Townsperson& each : TownsfolkIn(SaveManager::GetInitData(SaveStore::RoomKey(place)))) {
      if (kinds.contains(each.kind) || keys.contains(each.key))
        twins.push_back(fmt::format("{} ({}) in {}", each.key, each.kind, EnumName(place)));
    }
  }
  EXPECT_THAT(twins, testing::IsEmpty());
}

}  // namespace
}  // namespace tt
