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

const FurnRows& FurnitureGlobal::furnData() {
  if (rows) return *rows;
  rows.emplace();
  for (const FurnBanConfigModel& table : ConfigManager::GetConfigModels<FurnBanConfigModel>()) {
    for (const FurnData& row : table.furnData) {
      if (!rows->Find(row.furnType)) (*rows)[row.furnType] = row;
    }
    break;  // Only the first row's lists count.
  }
  return *rows;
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
