#include "game/decoration/furniture_global.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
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
  if (!rows) ReadTables();
  return *rows;
}

int FurnitureGlobal::BaseIdOf(FurnitureType type) {
  if (!rows) ReadTables();
  const int* id = furnBaseIdDic.Find(type);
  return id ? *id : 0;
}

void FurnitureGlobal::ReadTables() {
  rows.emplace();
  // Every row's lists, not the first row's alone: the pieces of each room kind come in a file of their own.
  for (const FurnBanConfigModel& table : ConfigManager::GetConfigModels<FurnBanConfigModel>()) {
    if (table.furnType != FurnitureType::none && !furnBaseIdDic.Find(table.furnType))
      furnBaseIdDic[table.furnType] = table.baseId;
    for (const FurnData& row : table.furnData) {
      if (!rows->Find(row.furnType)) (*rows)[row.furnType] = row;
      if (row.baseId != 0 && !furnBaseIdDic.Find(row.furnType)) furnBaseIdDic[row.furnType] = row.baseId;
    }
    for (const SprData& picture : table.sprData) {
      if (!picture.texName.empty() && !furnSprDataDic.Find(picture.texName))
        furnSprDataDic[picture.texName] = picture.loadPath;
    }
  }
}

SpritePtr FurnitureGlobal::LoadBanFurnSprite(FurnitureType type) {
  const std::string name(EnumName(type));
  return LoadBanFurnSprite(name.find("color") != std::string::npos ? std::string_view("color") : name);
}

SpritePtr FurnitureGlobal::LoadBanFurnSprite(std::string_view name) {
  if (!rows) ReadTables();
  const std::string* path = furnSprDataDic.Find(std::string(name));
  if (!path) {
    Log::Error("配置表里没这个图片【{}】加载路径数据", name);
    return nullptr;
  }
  return Assets::Load<Sprite>(*path);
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
