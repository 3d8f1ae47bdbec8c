#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "game/decoration/furniture_marks.h"

namespace tt {

class Furniture;

/// Decorating mode, which the decoration board switches, and the room's limit of pieces.
class FurnitureGlobal {
 public:
  /// The most pieces that a furnished room holds, counting those held and those floating.
  static constexpr int maxFurnitureCountEachScene = 200;

  static FurnitureGlobal& Instance();

  /// Switches decorating mode: pieces become touchable and show their outlines, or settle again. Leaving it takes
  /// away whatever piece is still held or floating, once each.
  void SetEditing(bool editing);
  bool IsEditing() const { return isEditingFurniture; }

  /// The furniture rows by type, from the lists of every row of the board's table in order; a type listed twice keeps
  /// its first. Each file of pieces brings a row of its own, so that no list is shared between them.
  const FurnRows& furnData();
  /// The id that a piece of each kind is made from: the first row of the board's table that names the kind, or else
  /// the `baseId` of its entry in a row's lists.
  const OrderedMap<FurnitureType, int>& furnBaseIdDic();
  /// The board's pictures by name; a piece's own is named after its kind.
  const OrderedMap<std::string, SprData>& furnSprDataDic();
  /// 0 for a kind that nothing makes.
  int BaseIdOf(FurnitureType type);
  /// The board picture of a type, by its name in the tables' picture lists; a type whose name holds "color" shows
  /// "color". Logged and empty when no list names it.
  SpritePtr LoadBanFurnSprite(FurnitureType type);
  SpritePtr LoadBanFurnSprite(std::string_view name);
  /// Marks new furniture on the board, and saves the player's record.
  void AddFunrType(std::string_view fragment);
  void AddFunrType(const std::vector<FurnitureType>& types);

  bool isEditingFurniture = false;
  Event<bool> onOpenCloseFurnitureBanshi;
  /// A piece was touched while decorating: the board's flip button comes to it.
  Event<Furniture&> onTouchFurniture;
  /// A piece that folded the board as it left it has been let go: the board unfolds.
  Event<> onReleaseFromBoard;

 private:
  void OnOpenCloseFurnBanshi(bool isOpen);

  void ReadTables();

  std::optional<FurnRows> rows;
  OrderedMap<FurnitureType, int> baseIds;
  OrderedMap<std::string, SprData> sprites;
};

}  // namespace tt
