/*
 * Keeps the list of the player's characters in memory and in its own file. The first call of
 * dataDict() runs Load, which reads the file, adds the ids that are missing, brings older records
 * up to date and writes the list back if something needs it. Get, the scene queries and Save share
 * that one map, and an empty map stands for "not read yet". A list that starts out empty also
 * triggers the unpacking of the painted make-up. The two Find methods look up rows of the
 * attachment table and do not touch the list.
 */
#include "game/characters/character_data.h"

#include "engine/assets/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "game/core/active_place.h"
#include "game/core/config/look_configs.h"
#include "game/core/util/zip_helper.h"

namespace tt {
namespace {

using Characters = std::map<int, CharacterData>;

constexpr std::string_view kFile = "orcs.es3", kKey = "orcs";
/// In the content, and copied as it is into the data folder; unpacked beside it.
constexpr std::string_view kPackedMakeup = "makeup.zip", kMakeupFolder = "makeup";

/// Empty until it has been read.
Characters& Loaded() {
  static Characters characters;
  return characters;
}

CharacterData Newcomer(int id) {
  CharacterData data;
  // Character 1 starts in the selection room and the others in no room. The id itself is filled in
  // by Load.
  data.room = id == 1 ? RoomNameType::SelectRoom : RoomNameType::None;
  data.ver = CharacterData::VER;
  data.makeData = CharacterMakeData::Role(id).Clone();
  return data;
}

/// Brings an older record up to date. True when that is worth writing at once.
bool CheckUpdate(CharacterData& data) {
  if (data.ver >= CharacterData::VER) return false;
  // The exchange raises the version and yields the old one. Version 1 gives lacksGradient; version
  // 2 gives lacksSocks for id 4 and nothing for id 1, whose raised version then waits for the next
  // save.
  const bool lacksGradient = std::exchange(data.ver, CharacterData::VER) < 2;
  const bool lacksSocks = !lacksGradient && data.id == 4;
  if (lacksGradient) data.makeData.hairGradientColor = data.makeData.hairColor;
  if (lacksSocks) data.makeData.skinDict[CharacterPartType::Socks] = "wazi/wazi8";
  return lacksGradient || lacksSocks;
}

void Load() {
  Characters& characters = Loaded();
  characters = KeyValueFile::Open(kFile).Get<Characters>(kKey).value_or(Characters());
  // The map is still empty here, so CheckForFirst must not go through dataDict(), which would
  // start Load again.
  if (characters.empty()) CharacterData::CheckForFirst();
  bool hasChanged = false;
  // Existing entries stay untouched, as try_emplace adds only missing ids. The |= has no short
  // circuit, so the loop goes on adding after the first newcomer.
  for (int id = 1; id <= CharacterData::kCount; ++id) hasChanged |= characters.try_emplace(id, Newcomer(id)).second;
  for (auto& [id, data] : characters) {
    // The key decides the id, whatever the record says. It has to be set before CheckUpdate, which
    // tests it.
    data.id = data.propData.id = id;
    hasChanged |= CheckUpdate(data);
  }
  if (hasChanged) CharacterData::Save();
}

ConfigRows<CharaAttachConfigModel> Attachments() { return ConfigManager::GetConfigModels<CharaAttachConfigModel>(); }

}  // namespace

Characters& CharacterData::dataDict() {
  if (Loaded().empty()) Load();
  return Loaded();
}

CharacterData& CharacterData::Get(int id) {
  const auto found = dataDict().find(id);
  if (found == dataDict().end()) throw Error("there is no character {}", id);
  return found->second;
}

void CharacterData::Save() {
  if (!Loaded().empty()) KeyValueFile::Open(kFile).Set(kKey, Loaded());
}

void CharacterData::Unload() {
  // Destroys the entries, so references obtained from Get before this must not be used afterwards.
  Loaded().clear();
  currentId = 0;
}

void CharacterData::CheckForFirst() {
  namespace fs = std::filesystem;
  const DataFolder& folder = DataFolder::Get();
  const fs::path unpacked = folder.PathOf(kMakeupFolder), archive = folder.PathOf(kPackedMakeup);
  if (fs::is_directory(unpacked)) return;
  const std::optional<std::string> packed = Assets::ReadFile(kPackedMakeup);
  if (!packed) return;
  try {
    // A copy of the game's own, which needs none of the player's data's care.
    WriteFileAtomically(archive, *packed);
    Log::Info("File copyed to {} {}", archive.string(), packed->size());
    Log::Info("file size {}", fs::file_size(archive));
    MakeFolders(unpacked);
    ZipHelper2::UnZip(archive, unpacked);
  } catch (const std::exception& error) {
    // Half a folder would stop every later try.
    Log::Error("the painted make-up could not be unpacked: {}", error.what());
    // With an error code, a failed clean-up does not throw out of this handler.
    std::error_code ignored;
    fs::remove_all(unpacked, ignored);
  }
}

bool CharacterData::IsHere() const { return room == ActivePlace::Get().roomType; }

int CharacterData::TotalOrcInScene() {
  return static_cast<int>(std::ranges::count_if(dataDict(), [](const auto& entry) { return entry.second.IsHere(); }));
}

CharacterData* CharacterData::GetInCurrentScene() {
  // The map is ordered by id, so if several characters are here the lowest id wins.
  for (auto& [id, data] : dataDict()) {
    if (data.IsHere()) return &data;
  }
  return nullptr;
}

const CharaAttachConfigModel* CharacterData::Find(std::string_view name, ClothesPartType cate) {
  // Matches the column for town clothes; the overload below matches the column for the player's
  // characters. The same name may thus lead to different rows.
  return Attachments().Find([&](const auto& row) { return row.Name == name && row.charaCate == cate; });
}

const CharaAttachConfigModel* CharacterData::Find(std::string_view name, CharacterPartType part) {
  return Attachments().Find([&](const auto& row) { return row.Name == name && row.cate == part; });
}

}  // namespace tt
