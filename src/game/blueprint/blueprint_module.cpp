#include "game/blueprint/blueprint_module.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/assets/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/label.h"
#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/core/config/config_manager.h"
#include "game/core/my_addressables.h"
#include "game/core/save/save_store.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/roller/scene_roller.h"
#include "game/shell/localization.h"
#include "game/shell/localization_key.h"

namespace tt {

// ---- a summary

BlueprintDetail::BlueprintDetail(const BlueprintLayout& layout, std::string id, std::string name, bool official)
    : isOfficial(official), blueprintId(std::move(id)), nameKey(std::move(name)) {
  SaveDataParser(layout);
}

void BlueprintDetail::SetBpName_tmp(TextBlock& label) const {
  // Only an exact key names a text: "1fa" stays "1fa" though "bp_1Fa" is one.
  const std::string key = "bp_" + nameKey;
  if (const std::optional<LocalizationKey> text = ParseEnum<LocalizationKey>(key))
    return LocaleUtil::SetTextEx(label, *text);
  label.SetText(nameKey);
}

FurnitureType BlueprintDetail::BaseId2FurnType(int baseId) {
  FurnitureType found = FurnitureType::none;
  // A later kind made from the same id replaces an earlier one.
  for (const auto& [type, id] : FurnitureGlobal::Instance().furnBaseIdDic()) {
    if (id == baseId) found = type;
  }
  return found;
}

namespace {

/// The root's record: the first list that starts with one.
const banshiSaveData* RootOf(const BlueprintLayout& layout) {
  for (const auto& entry : layout) {
    const std::vector<SaveDataPtr>& list = entry.second;
    if (list.empty()) continue;
    if (const auto* root = dynamic_cast<const banshiSaveData*>(list.front().get())) return root;
  }
  return nullptr;
}

}  // namespace

void BlueprintDetail::SaveDataParser(const BlueprintLayout& layout) {
  if (layout.empty()) return;
  furnCount = 0;
  furnDetailList.clear();
  if (const banshiSaveData* root = RootOf(layout)) {
    for (const SaveDataPtr& part : root->saveDatas) {
      const auto* roller = dynamic_cast<const SceneRollerSaveData*>(part.get());
      if (!roller || roller->rollerSaveData.furnitureType == FurnitureType::none) continue;
      const FurnitureType type = roller->rollerSaveData.furnitureType;
      const auto same = std::ranges::find_if(
          furnDetailList, [&](const FurnDetail& each) { return each.IsRoller() && each.furnType == type; });
      if (same != furnDetailList.end()) {
        ++same->count;
        continue;
      }
      furnDetailList.push_back(
          {type, 1, Color::FromHex("#" + roller->rollerSaveData.colorHex).value_or(Color(1, 1, 1, 1))});
    }
  }
  // Then the pieces, a kind to an id, in the layout's order.
  for (const auto& [baseId, records] : layout) {
    const FurnitureType type = BaseId2FurnType(baseId);
    if (type == FurnitureType::none) continue;
    furnDetailList.push_back({type, static_cast<int>(records.size()), std::nullopt});
  }
  furnCount = static_cast<int>(furnDetailList.size());
}

// ---- the module

void BlueprintModule::Start() { LoadOfficial(); }

void BlueprintModule::LoadOfficial() {
  bpDetails.clear();
  const std::shared_ptr<TextAsset> asset = MyAddressables::Load<TextAsset>(std::string(kOfficialListPath));
  if (!asset || asset->text.empty()) return;
  try {
    bpDetails = FromValue<std::vector<BlueprintDetail>>(ParseJson(asset->text));
  } catch (const std::exception& error) {
    Log::Error("The ready-made room layouts cannot be read: {}", error.what());
    return;
  }
  SortByRows(bpDetails, OfficialRows());
}

void BlueprintModule::SortByRows(std::vector<BlueprintDetail>& details,
                                 const std::vector<Se_Bp_official_Config>& rows) {
  for (BlueprintDetail& detail : details) {
    detail.bp_official_config.reset();
    if (!detail.isOfficial) continue;
    const auto row = std::ranges::find(rows, detail.blueprintId, &Se_Bp_official_Config::blueprintId);
    if (row != rows.end()) detail.bp_official_config = *row;
  }
  // An entry without its row cannot be stepped to or marked; it goes last, where it is least in the way.
  const auto rank = [](const BlueprintDetail& detail) {
    return detail.bp_official_config ? detail.bp_official_config->index : std::numeric_limits<int>::max();
  };
  std::ranges::stable_sort(details, {}, rank);
}

SpritePtr BlueprintModule::GetSpr(const std::string& blueprintId) {
  // On first use, so that the pictures are read only when a panel shows them.
  auto found = previews.find(blueprintId);
  if (found == previews.end()) {
    found =
        previews.emplace(blueprintId, Assets::TryLoad<Sprite>(fmt::format("{}#preview_{}", kPreviewAtlas, blueprintId)))
            .first;
  }
  return found->second;
}

const std::vector<Se_Bp_official_Config>& BlueprintModule::OfficialRows() {
  static const std::vector<Se_Bp_official_Config> kNone;
  const SelectRoomConfigModel* hub =
      ConfigManager::GetConfigModels<SelectRoomConfigModel>().Find(&SelectRoomConfigModel::baseId, kHubListsRowId);
  return hub ? hub->bp_official_configModel : kNone;
}

bool BlueprintModule::CanUndo(RoomNameType place) const {
  return std::ranges::find(canUndoRoom, place) != canUndoRoom.end();
}

bool BlueprintModule::IsFurnPlace(RoomNameType place) { return EnumName(place).starts_with("Furn_"); }

std::string BlueprintModule::CustomLayoutFile(std::string_view blueprintId) {
  return fmt::format("{}/{}.json", customBlueprint_folderName, blueprintId);
}

std::string BlueprintModule::UndoCopyFile(RoomNameType place) {
  // A number without a name is written as its digits.
  const std::string name(EnumName(place));
  return fmt::format("{}/undo_{}", blueprintHistoryFolderName,
                     name.empty() ? std::to_string(static_cast<int>(place)) : name);
}

namespace {

/// Whoever lives in a room, baby or grown, that a layout was made of stays out of it, and so does all that she holds or
/// wears: the room's own people go into the drawer and keep theirs, and a copy would stand beside them.
void DropCharacters(BlueprintLayout& layout) {
  std::set<std::string> gone;
  const auto isGone = [&](const SaveDataPtr& record) {
    if (!record) return false;
    // Babies are people too: the drawer takes them with the rest, and a copy left in would stand twice.
    if (dynamic_cast<const HumanoidSaveData*>(record.get()) || dynamic_cast<const BabySaveData*>(record.get()))
      return true;
    const std::string_view owner = std::string_view(record->parPath).substr(0, record->parPath.find('?'));
    return record->parPath.find('?') != std::string::npos && gone.contains(std::string(owner));
  };
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (auto& entry : layout) {
      std::erase_if(entry.second, [&](const SaveDataPtr& record) {
        if (!isGone(record)) return false;
        gone.insert(fmt::format("{}-{}", record->id().baseId, record->id().insId));
        dropped = true;
        return true;
      });
    }
  }
  std::vector<int> empty;
  for (const auto& entry : layout) {
    if (entry.second.empty()) empty.push_back(entry.first);
  }
  for (const int baseId : empty) layout.erase(baseId);
}

}  // namespace

void BlueprintModule::CleanLayout(BlueprintLayout& layout, RoomNameType place) {
  for (auto& entry : layout) {
    std::vector<SaveDataPtr>& list = entry.second;
    if (!list.empty() && dynamic_cast<banshiSaveData*>(list.front().get())) {
      list.front()->parPath = std::string(EnumName(place));
    }
  }
  for (const int excluded : kExcludedIds) layout.erase(excluded);
  DropCharacters(layout);
}

void BlueprintModule::GiveOwnNumbers(BlueprintLayout& layout, RoomNameType place, std::unordered_set<Id> alsoTaken) {
  const std::string rootPath(EnumName(place));
  std::vector<SaveDataPtr> records;
  for (const auto& [baseId, list] : layout) {
    for (const SaveDataPtr& record : list) {
      if (!record) continue;
      records.push_back(record);
      alsoTaken.insert(record->id());
    }
  }
  for (const SaveDataPtr& record : records) {
    const Id was = record->id();
    if (was.insId <= 0 || record->parPath == rootPath) continue;
    const std::optional<int> number = SpawnManager::FreeInsId(was.baseId, alsoTaken);
    if (!number) {
      Log::Warning("{}-{} keeps its number in the layout, as no other is free", was.baseId, was.insId);
      continue;
    }
    const Id now{was.baseId, *number};
    alsoTaken.insert(now);
    record->SetId(now);
    for (const SaveDataPtr& each : records) SaveCtrl::Reown(each->parPath, was, now);
  }
}

std::optional<BlueprintLayout> BlueprintModule::ReadLayout(const BlueprintDetail& detail) {
  std::optional<BlueprintLayout> layout;
  if (detail.IsOfficial()) {
    // A ready-made layout is the same document as a room's file, uncompressed, since content is text.
    const std::shared_ptr<TextAsset> asset = MyAddressables::Load<TextAsset>(detail.bp_official_config->loadPath);
    if (!asset || asset->text.empty()) return std::nullopt;
    try {
      layout = SaveStore::ReadRecords(ParseJson(asset->text)["records"]);
    } catch (const std::exception& error) {
      Log::Error("The room layout {} cannot be read: {}", detail.blueprintId, error.what());
      return std::nullopt;
    }
  } else {
    layout = SaveStore::ReadRecordFile(CustomLayoutFile(detail.blueprintId));
  }
  if (!layout || layout->empty()) return std::nullopt;
  return layout;
}

}  // namespace tt
