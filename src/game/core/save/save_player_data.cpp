#include "game/core/save/save_manager.h"

#include <memory>

#include "game/core/save/id_registry.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager_parts.h"
#include "game/core/spawn/respawn_queue.h"

namespace tt {
namespace {

using namespace SaveStore;
using namespace SaveFiles;

struct PieceSet {
  std::string_view place;
  int count;
};

constexpr PieceSet kFurniturePieces[] = {
    {"BeautyShop", 12},  {"ClothingShop", 8}, {"FishBus", 12},     {"Home", 14},         {"MonsterRestaurant", 16},
    {"BabyRoom", 8},     {"Theater", 16},     {"CoffeeShop", 12},  {"SeabedMarket", 10}, {"HaiDi", 10},
    {"IceField", 8},     {"SeaHorse", 6},     {"TreasureCave", 4}, {"SeabedPalace", 6},  {"SeabedRestaurant", 4},
    {"MermaidHouse", 6}, {"WitchHouse", 6},   {"RescueCenter", 6}, {"BeautyShop2", 6},   {"ClothingShop2", 6}};

}  // namespace

// The player-wide records, which the manager owns

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

MyDataInfo& SaveManager::DataInfo() { return LoadOnce(Instance().dataInfo, dataKey); }

void SaveManager::SaveMyDataInfo() { MainFile().Set(dataKey, DataInfo()); }

void SaveManager::FrameSaveMyDataInfo() {
  SaveManager& self = Instance();
  if (!self.frameSaveCoro) self.frameSaveCoro = self.StartRoutine(self.SaveMyDataInfoAtEndOfFrame());
}

Task SaveManager::SaveMyDataInfoAtEndOfFrame() {
  co_await EndOfFrame();
  SaveMyDataInfo();
}

void SaveManager::InitFurniturePieceInfoDic() {
  for (const PieceSet& set : kFurniturePieces) {
    // Looking a key up adds it, as false, when it is missing.
    for (int number = 1; number <= set.count; ++number) {
      DataInfo().FurniturePieceInfoDic[fmt::format("{}Piece{}", set.place, number)];
    }
  }
}

}  // namespace tt
