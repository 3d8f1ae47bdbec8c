/*
 * Gives access to the player-wide record and writes it to the main file under `dataKey`, at once
 * or at the end of the frame. It also fills that record with an entry for each furniture piece.
 */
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

/// The keys of one book's pieces: its group name followed by 1 to `count`.
struct PieceSet {
  std::string_view group;
  int count;
};

// These names become keys in the saved record, so renaming a group leaves its old entries behind
// and starts its pieces again as false.
constexpr PieceSet kFurniturePieces[] = {
    {"BeautyShopPiece", 12},        {"ClothingShopPiece", 8}, {"FishBusPiece", 12},         {"HomePiece", 14},
    {"MonsterRestaurantPiece", 16}, {"BabyRoomPiece", 8},     {"TheaterPiece", 16},         {"CoffeeShopPiece", 12},
    {"SeabedMarketPiece", 10},      {"HaiDiPiece", 10},       {"IceFieldPiece", 8},         {"SeaHorsePiece", 6},
    {"TreasureCavePiece", 4},       {"SeabedPalacePiece", 6}, {"SeabedRestaurantPiece", 4}, {"MermaidHousePiece", 6},
    {"WitchHousePiece", 6},         {"RescueCenterPiece", 6}, {"BeautyShop2Piece", 6},      {"ClothingShop2Piece", 6}};

}  // namespace

// The player-wide records, which the manager owns

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

MyDataInfo& SaveManager::DataInfo() { return LoadOnce(Instance().dataInfo, dataKey); }

void SaveManager::SaveMyDataInfo() { MainFile().Set(dataKey, DataInfo()); }

void SaveManager::FrameSaveMyDataInfo() {
  SaveManager& self = Instance();
  // While a save is pending, further requests start nothing, so many changes in a frame cost one
  // write.
  if (!self.frameSaveCoro) self.frameSaveCoro = self.StartRoutine(self.SaveMyDataInfoAtEndOfFrame());
}

Task SaveManager::SaveMyDataInfoAtEndOfFrame() {
  // The record is fetched after this wait, so changes made later in the frame are written too.
  co_await EndOfFrame();
  SaveMyDataInfo();
}

// Entries already present keep their value, so this can be repeated on an old save. It changes
// memory only; a later save stores it.
void SaveManager::InitFurniturePieceInfoDic() {
  for (const PieceSet& set : kFurniturePieces) {
    // Looking a key up adds it, as false, when it is missing.
    for (int number = 1; number <= set.count; ++number) {
      DataInfo().FurniturePieceInfoDic[fmt::format("{}{}", set.group, number)];
    }
  }
}

}  // namespace tt
