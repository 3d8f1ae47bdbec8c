#pragma once

// Room layouts, ready made and the player's own: a whole furnishing of a furnished room kept as that room's records,
// with a summary of what it holds so that a panel can show it without building it. See docs/blueprints.md.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/config/place_configs.h"
#include "game/core/entity/save_data.h"
#include "game/core/enums/furniture_enums.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/modules/module_manager.h"

namespace tt {

class TextBlock;

/// How the pieces of a layout are come by.
ENUM(AccessToFurnType, free, shop, collection);

/// A layout: configuration id to the records of every entity of that kind, the shape of a furnished room's records.
using BlueprintLayout = SaveDataDic;

/// One kind of piece, wallpaper or floor in a layout, and how many of it. A wall or floor kind (a roller entry) also
/// has the colour of the first surface painted with it.
struct FurnDetail {
  FIELDS(furnType, count, color)
  FurnitureType furnType = FurnitureType::none;
  int count = 0;
  std::optional<Color> color;

  bool IsRoller() const { return color.has_value(); }
  bool operator==(const FurnDetail&) const = default;
};

/// One layout's summary.
struct BlueprintDetail {
  FIELDS(isOfficial, blueprintId, nameKey, furnCount, furnDetailList)
  /// True for every entry of the ready-made list; false for one of her own.
  bool isOfficial = false;
  std::string blueprintId;
  /// The name, or "bp_" + it names a localised text.
  std::string nameKey;
  int furnCount = 0;
  /// Wall and floor kinds first, in the order of the root's surfaces, then the pieces in the layout's order.
  std::vector<FurnDetail> furnDetailList;
  /// The kinds of piece that each way gives.
  std::map<AccessToFurnType, std::vector<std::string>> accessToDic;
  /// A ready-made layout's row of the hub's table; none for one of her own. Not saved: looked up when read.
  std::optional<Se_Bp_official_Config> bp_official_config;

  BlueprintDetail() = default;
  /// Summarises `layout`.
  BlueprintDetail(const BlueprintLayout& layout, std::string blueprintId, std::string name, bool isOfficial);

  bool IsOfficial() const { return bp_official_config.has_value(); }
  void SetBpName_tmp(TextBlock& label) const;
  /// Fills `furnCount` and `furnDetailList` from a layout; an empty one changes nothing.
  void SaveDataParser(const BlueprintLayout& layout);
  /// The kind of piece that a configuration id makes; none when it makes no piece.
  static FurnitureType BaseId2FurnType(int baseId);
};

/// The one service of the layouts: the ready-made list, their pictures, and the rooms that can be put back.
class BlueprintModule : public IModule {
 public:
  MODULE(BlueprintModule)

  static constexpr std::string_view customBlueprint_folderName = "customBluePrint";
  static constexpr std::string_view blueprintHistoryFolderName = "bp_history";
  /// The ready-made list, a content file of `BlueprintDetail`s.
  static constexpr std::string_view kOfficialListPath = "general/blueprint/official.json";

  static constexpr std::string_view kPreviewAtlas = "general/blueprint/previews";

  /// Configuration ids that never belong to a layout: return points, character points and the made characters.
  static constexpr int kExcludedIds[] = {1002, 1003, 1051, 1052, 1053};

  void Start() override;

  /// None when the layout has no picture.
  SpritePtr GetSpr(const std::string& blueprintId);
  /// Reads the ready-made list again: each entry gets its row of the hub's table, and they are ordered by it.
  void LoadOfficial();
  /// The rows of the ready-made layouts, in the hub's row of lists; empty without it.
  static const std::vector<Se_Bp_official_Config>& OfficialRows();
  static constexpr int kHubListsRowId = 10002;
  /// Orders `details` by their rows' index, giving each official one its row first.
  static void SortByRows(std::vector<BlueprintDetail>& details, const std::vector<Se_Bp_official_Config>& rows);

  /// Removes what never belongs to a layout, and ties its root to `place`.
  static void CleanLayout(BlueprintLayout& layout, RoomNameType place);
  /// Gives each numbered piece of a layout going into `place` a number of its own, free in the place and of the ids
  /// `alsoTaken`, and what hangs on a piece follows it. A layout is kept with the numbers of the room that it was made
  /// of, which her home's own things still carry: a thing she carried off the one would otherwise share its id with
  /// the other, and a room built again would leave one out. The root keeps its id, which is the room's.
  static void GiveOwnNumbers(BlueprintLayout& layout, RoomNameType place, std::unordered_set<Id> alsoTaken);
  /// The layout of a summary: a ready-made one from its content file, one of her own from the data folder. Nothing
  /// when it cannot be read or is empty.
  static std::optional<BlueprintLayout> ReadLayout(const BlueprintDetail& detail);
  /// "customBluePrint/<id>.json", a file of records as a furnished room's is.
  static std::string CustomLayoutFile(std::string_view blueprintId);
  /// "bp_history/undo_<place>", a byte copy of the place's file taken before its first layout of the run.
  static std::string UndoCopyFile(RoomNameType place);
  static bool IsFurnPlace(RoomNameType place);

  std::vector<BlueprintDetail> bpDetails;
  /// By layout, once asked for; none where it has no picture.
  std::map<std::string, SpritePtr> previews;
  /// The rooms that took a layout in this run and can be put back. Never saved.
  std::vector<RoomNameType> canUndoRoom;

  bool CanUndo(RoomNameType place) const;
};

}  // namespace tt
