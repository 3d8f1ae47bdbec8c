#include "game/design/design_furn_records.h"

#include <algorithm>

#include "game/design/design_furn.h"

namespace tt {

FurnPartSaveData MakeFurnPart(int8_t partIndex, PaintType paintType, int tintageId) {
  FurnPartSaveData part;
  part.partIndex = partIndex;
  part.paintType = paintType;
  part.tintageId = tintageId;
  return part;
}

int NextDesignKey(const PlaySaveData& play) {
  int key = std::max(play.DFKey, 0);
  for (const auto& [kept, design] : play.designFurnSaveData) key = std::max(key, kept + 1);
  return key;
}

PaintFurnSaveData NewDesignOf(DesignFurnType kind) {
  PaintFurnSaveData design;
  design.furnType = kind;
  if (const DesignFurnConfigModel* row = UI_DesignFurn::RowOf(kind)) {
    for (const DF_PartCM& part : row->partCM)
      design.partDatas.push_back(MakeFurnPart(part.partIndex, PaintType::none, -1));
  }
  return design;
}

// The entries are values, so a copy owns its own: the default design of a piece is never painted through a design made
// from it.
PaintFurnSaveData DeepCopy(const PaintFurnSaveData& design) { return design; }

const FurnPartSaveData* FindPart(const PaintFurnSaveData& design, int8_t partIndex) {
  for (const FurnPartSaveData& part : design.partDatas) {
    if (part.partIndex == partIndex) return &part;
  }
  return nullptr;
}

FurnPartSaveData* FindPart(PaintFurnSaveData& design, int8_t partIndex) {
  return const_cast<FurnPartSaveData*>(FindPart(std::as_const(design), partIndex));
}

}  // namespace tt
