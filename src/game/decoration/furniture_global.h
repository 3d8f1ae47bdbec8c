#pragma once

#include "engine/core/event.h"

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

  bool isEditingFurniture = false;
  Event<bool> onOpenCloseFurnitureBanshi;

 private:
  void OnOpenCloseFurnBanshi(bool isOpen);
};

}  // namespace tt
