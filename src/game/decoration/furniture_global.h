#pragma once

#include "engine/core/event.h"
#include "game/decoration/furniture_marks.h"

namespace tt {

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

  /// The furniture rows by type, from the first row of the board's table; a type listed twice keeps its first.
  const FurnRows& furnData();
  /// The id that a piece of each kind is made from: the first row of the board's table that names the kind.
  const OrderedMap<FurnitureType, int>& furnBaseIdDic();
  /// The board's pictures by name; a piece's own is named after its kind.
  const OrderedMap<std::string, SprData>& furnSprDataDic();
  /// Marks new furniture on the board, and saves the player's record.
  void AddFunrType(std::string_view fragment);
  void AddFunrType(const std::vector<FurnitureType>& types);

  bool isEditingFurniture = false;
  Event<bool> onOpenCloseFurnitureBanshi;

 private:
  void OnOpenCloseFurnBanshi(bool isOpen);

  std::optional<FurnRows> rows;
  std::optional<OrderedMap<FurnitureType, int>> baseIds;
  std::optional<OrderedMap<std::string, SprData>> sprites;
};

}  // namespace tt
