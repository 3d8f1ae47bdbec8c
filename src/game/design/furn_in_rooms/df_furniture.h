#pragma once

// A piece of furniture that she designed herself, standing in a room as any piece of its kind does. It knows the
// design it shows and keeps a copy of it in its own record, so that it keeps its look on every visit, also once the
// design has been deleted from her list. See docs/designed_furniture.md.

#include <vector>

#include "game/core/entity/basic_entity.h"
#include "game/design/design_furn_piece.h"
#include "game/menus/play_record.h"

namespace tt {

struct DF_FurnitureSaveData : BasicSaveData {
  RECORD(DF_FurnitureSaveData, BasicSaveData, DFKey, paintFurnSaveData)
  int DFKey = -1;
  PaintFurnSaveData paintFurnSaveData;
};

/// Beside the piece's `Furniture`: paints the piece's numbered parts from the design. A part is a child named by its
/// number, whose layers are named "<anything>_1" (fill) to "_4" (shine), as the designer's own pieces are.
class DF_Furniture : public BasicEntity {
 public:
  COMPONENT(DF_Furniture, BasicEntity)
  SAVED_AS(DF_Furniture, DF_FurnitureSaveData)

  void Init_DoneData() override;
  void OnDele() override;

  /// Paints every part from the design. A part that the design has no entry for, or whose colouring is missing or
  /// incomplete, goes back to its own unpainted look; a design of no kind changes nothing.
  void UpdateFurn();
  std::vector<FurnPartImg>& furnPartList();

  /// The design's key in her list; -1 before one is given.
  int DFKey = -1;
  /// The piece's own copy of the design.
  PaintFurnSaveData paintFurnSaveData;

 private:
  void SaveTo(DF_FurnitureSaveData& data) const;
  void LoadFrom(const DF_FurnitureSaveData& data);
  void FindParts();

  bool isFound = false;
  std::vector<FurnPartImg> parts;
};

}  // namespace tt
