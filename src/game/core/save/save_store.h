#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/entity/save_data.h"
#include "game/core/enums/room_name_type.h"

namespace tt {
class KeyValueFile;
}

/// Where records lie, stored and first-visit. See docs/saving.md.
namespace tt::SaveStore {

inline constexpr std::string_view kMainFile = "SaveFile.es3";
inline constexpr std::string_view kFurnRoomFolder = "furnRoom";
/// The pictures painted on the places' boards, which a reset wipes with the rest.
inline constexpr std::string_view kPaintingsFolder = "paintings";
/// The witch's sprayed boards, one picture to a board, named after it; a reset wipes them too.
inline constexpr std::string_view kSprayFolder = "NWJ";
/// The theatre's sprayed scenery and stencils, one picture to each, named after it; a reset wipes them too.
inline constexpr std::string_view kSprayedSceneryFolder = "Theater1";
inline constexpr std::string_view kNestGoodsPath = "general/initData/nestGoods.json";

inline constexpr std::string_view roomDataKey = "room-";
inline constexpr std::string_view commonDataKey = "common";
inline constexpr std::string_view renBanDataKey = "renBan";
inline constexpr std::string_view reDataKey = "re";
inline constexpr std::string_view dataKey = "data";
inline constexpr std::string_view dataKey_Room = "data_room";

// First-visit entities of the two buckets that belong to no place are numbered as if they were in these.
inline constexpr RoomNameType kCommonNumbering = RoomNameType::None;
inline constexpr RoomNameType kDrawerNumbering = RoomNameType::Loading;

std::string RoomKey(RoomNameType place, std::string_view extraName = {});
/// The content file with a key's first-visit records, and their key inside it.
std::string InitDataPath(std::string_view key);
std::string InitDataKey(std::string_view key);
std::string NestKey(int baseId);

/// A record that cannot be read is logged and left out; `onDamage` hears of it.
SaveDataDic ReadRecords(const Value& stored, const std::function<void(std::string_view reason)>& onDamage = {});
std::vector<Id> IdsOf(const SaveDataDic& records);

/// The main file. Each time that it is read from the disk, every key is checked before anything else reads it, and
/// what is damaged is mended from the backup and written back at once: a damaged key that is not read in a run would
/// otherwise be written unchanged over its good backup.
KeyValueFile& MainFile();

// Keys of the main file. Nothing when the key is absent or holds no records at all.
std::optional<SaveDataDic> ReadKey(std::string_view key);
std::vector<Id> ReadIdsOfKey(std::string_view key);

// A file of records of its own, compressed: a furnished room or a copy of one. Nothing when it is missing or
// unreadable.
std::optional<SaveDataDic> ReadRecordFile(std::string_view name);
void WriteRecordFile(std::string_view name, const SaveDataDic& records);
/// The bytes of such a file as they lie, for moving it whole: no record is read, so none is left out. They are those of
/// the first copy, unless it is no file of records or its checksum fails beside a second copy whose checksum holds:
/// then it is set aside under "damaged/" and the second copy's are given. Nothing when no copy can be read.
std::optional<std::string> ReadWholeRecordFileBytes(std::string_view name);

}  // namespace tt::SaveStore
