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
  /// The template that the board makes for each type: a row of the table that is the piece, or a listed row's
  /// `baseId`. 0 for none.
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
  OrderedMap<FurnitureType, int> furnBaseIdDic;
  OrderedMap<std::string, std::string> furnSprDataDic;
};

}  // namespace tt
