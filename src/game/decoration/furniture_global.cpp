/*
 * Holds the decorating switch and the furniture tables behind one shared instance. The tables are
 * read on first use, and the three lookups and the sprite loader all take `rows` being set as the
 * sign that everything is filled. Switching the mode tells the listeners in a fixed order, and
 * new-marks go straight into the player's record, which is then saved.
 */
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
  // Set before anyone is told, so that a listener that asks IsEditing gets the new state, and one
  // that sets the same mode again returns at once.
  isEditingFurniture = editing;
  onOpenCloseFurnitureBanshi(editing);
  OnOpenCloseFurnBanshi(editing);
  EventManager::Send(EventID::ToggleFurnPanel, editing);
}

const FurnRows& FurnitureGlobal::furnData() {
  if (!rows) ReadTables();
  return *rows;
}

const OrderedMap<FurnitureType, int>& FurnitureGlobal::furnBaseIdDic() {
  if (!rows) ReadTables();
  return baseIds;
}

const OrderedMap<std::string, SprData>& FurnitureGlobal::furnSprDataDic() {
  if (!rows) ReadTables();
  return sprites;
}

int FurnitureGlobal::BaseIdOf(FurnitureType type) {
  const int* id = furnBaseIdDic().Find(type);
  return id ? *id : 0;
}

void FurnitureGlobal::ReadTables() {
  rows.emplace();
  // Every row's lists, not the first row's alone: the pieces of each room kind come in a file of their own.
  for (const FurnBanConfigModel& table : ConfigManager::GetConfigModels<FurnBanConfigModel>()) {
    if (table.furnType != FurnitureType::none && !baseIds.Find(table.furnType)) baseIds[table.furnType] = table.baseId;
    for (const FurnData& row : table.furnData) {
      if (!rows->Find(row.furnType)) (*rows)[row.furnType] = row;
    }
    for (const SprData& picture : table.sprData) {
      if (!picture.texName.empty() && !sprites.Find(picture.texName)) sprites[picture.texName] = picture;
    }
  }
  // A piece whose template is of another table is named by its entry.
  for (const auto& [type, row] : *rows) {
    // Runs after all tables are read, so that a table naming the kind wins wherever it comes. If
    // an entry gives 7 and a later table names the kind with 12, the id stays 12.
    if (row.baseId != 0 && !baseIds.Find(type)) baseIds[type] = row.baseId;
  }
}

SpritePtr FurnitureGlobal::LoadBanFurnSprite(FurnitureType type) {
  const std::string name(EnumName(type));
  // The view may point into the local `name`, which outlives the call.
  return LoadBanFurnSprite(name.find("color") != std::string::npos ? std::string_view("color") : name);
}

SpritePtr FurnitureGlobal::LoadBanFurnSprite(std::string_view name) {
  if (!rows) ReadTables();
  const SprData* picture = sprites.Find(std::string(name));
  if (!picture) {
    Log::Error("配置表里没这个图片【{}】加载路径数据", name);
    return nullptr;
  }
  return Assets::Load<Sprite>(picture->loadPath);
}

void FurnitureGlobal::AddFunrType(std::string_view fragment) {
  // furnData() may read the tables first. The save follows even when nothing matched.
  FurnMarks::AddFunrType(SaveManager::DataInfo().funrHintItem, furnData(), fragment);
  SaveManager::SaveMyDataInfo();
}

void FurnitureGlobal::AddFunrType(const std::vector<FurnitureType>& types) {
  FurnMarks::AddFunrType(SaveManager::DataInfo().funrHintItem, furnData(), types);
  SaveManager::SaveMyDataInfo();
}

void FurnitureGlobal::OnOpenCloseFurnBanshi(bool isOpen) {
  if (isOpen) return;
  // There may be no furnished room when the mode ends.
  if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->RemoveUnsettledPieces();
}

}  // namespace tt
