#include "game/decoration/furniture_global.h"

#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/decoration/furn_room.h"

namespace tt {

FurnitureGlobal& FurnitureGlobal::Instance() {
  static FurnitureGlobal global;
  return global;
}

void FurnitureGlobal::SetEditing(bool editing) {
  if (isEditingFurniture == editing) return;
  isEditingFurniture = editing;
  onOpenCloseFurnitureBanshi(editing);
  OnOpenCloseFurnBanshi(editing);
  EventManager::Send(EventID::ToggleFurnPanel, editing);
}

// Each piece brings its own row, with its kind's entry in its lists, so that a new piece touches no central list. A
// table whose first row holds every list, as the board's table once did, reads the same.
const FurnRows& FurnitureGlobal::furnData() {
  if (rows) return *rows;
  rows.emplace();
  for (const FurnBanConfigModel& table : ConfigManager::GetConfigModels<FurnBanConfigModel>()) {
    for (const FurnData& row : table.furnData) {
      if (!rows->Find(row.furnType)) (*rows)[row.furnType] = row;
    }
  }
  return *rows;
}

const OrderedMap<FurnitureType, int>& FurnitureGlobal::furnBaseIdDic() {
  if (baseIds) return *baseIds;
  baseIds.emplace();
  for (const FurnBanConfigModel& row : ConfigManager::GetConfigModels<FurnBanConfigModel>()) {
    if (row.furnType != FurnitureType::none && !baseIds->Find(row.furnType)) (*baseIds)[row.furnType] = row.baseId;
  }
  return *baseIds;
}

const OrderedMap<std::string, SprData>& FurnitureGlobal::furnSprDataDic() {
  if (sprites) return *sprites;
  sprites.emplace();
  for (const FurnBanConfigModel& table : ConfigManager::GetConfigModels<FurnBanConfigModel>()) {
    for (const SprData& sprite : table.sprData) {
      if (!sprite.texName.empty() && !sprites->Find(sprite.texName)) (*sprites)[sprite.texName] = sprite;
    }
  }
  return *sprites;
}

void FurnitureGlobal::AddFunrType(std::string_view fragment) {
  FurnMarks::AddFunrType(SaveManager::DataInfo().funrHintItem, furnData(), fragment);
  SaveManager::SaveMyDataInfo();
}

void FurnitureGlobal::AddFunrType(const std::vector<FurnitureType>& types) {
  FurnMarks::AddFunrType(SaveManager::DataInfo().funrHintItem, furnData(), types);
  SaveManager::SaveMyDataInfo();
}

void FurnitureGlobal::OnOpenCloseFurnBanshi(bool isOpen) {
  if (isOpen) return;
  if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->RemoveUnsettledPieces();
}

}  // namespace tt
