#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/core/config/furniture_configs.h"
#include "game/core/enums/furniture_enums.h"
#include "game/core/enums/room_name_type.h"
#include "game/menus/play_record.h"

namespace tt {

/// How the picture of a furniture of a book is backed.
struct CollectedFurnItemBgConfig {
  Color color = Color::White();
  /// The image below the book's folder.
  std::string bg;
};

/// One furniture of a book: its row, its saved progress, and the pictures of it that the book shows.
class CollectedFurnItemData {
 public:
  CollectedFurnItemData(std::string bookId, int index, CollectFurnsConfigModel cfg);

  /// Its entry of the play record, looked up each time, since a reset of the profile replaces that record.
  SavedCollectFurnitureData& saved() const;
  /// Pieces shown in the book.
  int pieces() const { return std::min(saved().collected, total); }

  CollectFurnsConfigModel cfg;
  int total = 0;
  /// Bound by the book's pages, each once.
  std::vector<Ref<Node>> views;
  /// From a picture to the owned marker of its page.
  std::map<Ref<Node>, Ref<Node>> ownedObjs;

 private:
  std::string bookId;
  int index = 0;
};

/// One book: the furnitures of one place, in the order of their table.
class FurnitureBookData {
 public:
  explicit FurnitureBookData(CollectFurnitureConfigModel config) : config(std::move(config)) {}

  /// Credits found pieces and writes the play record.
  void OnGotPieces(int count);
  SavedFurnitureBookData& savedData() const;

  CollectFurnitureConfigModel config;
  std::vector<CollectedFurnItemData> furns;
  /// By a row's `furns` text; of two rows with the same text the later.
  std::map<std::string, CollectedFurnItemData*> furnitures;
};

/// The books, built once a run from the three tables and joined with the play record.
class EBookData {
 public:
  /// Where the book's own pictures lie.
  static constexpr std::string_view PATH = "general/ui/images/collectedfurns/";

  /// Later calls do nothing.
  static void DoInit();
  static const std::vector<FurnitureBookData>& Books();
  /// The first book of the place; null when it has none.
  static FurnitureBookData* GetByScene(RoomNameType place);
  static FurnitureBookData* GetBook(std::string_view id);
  /// White and without an image for a key that has no row.
  static CollectedFurnItemBgConfig GetItemBgCfg(const std::string& id);

  /// The furniture that the furnished home opens its board on; none until the book chooses one.
  static inline FurnitureType furniture2Show = FurnitureType::none;
  /// Set as the book sends her home, which then opens its board on that furniture, once.
  static inline bool boardPending = false;

  /// Forgets the books, so that a test can build them again from other tables.
  static void ResetForTest();

 private:
  static EBookData& Get();

  bool inited = false;
  std::vector<FurnitureBookData> books;
  std::map<std::string, size_t, std::less<>> dict;
  std::map<std::string, CollectedFurnItemBgConfig> itemBgConfigs;
};

/// Credits a found piece to the book of the place on show, at once, and writes the play record; then tells the
/// collection button where the piece was, for its icon to fly from. A place without a book credits nothing.
void CreditFoundPiece(const std::string& piece, Vec3 where);

}  // namespace tt
