#include "game/design/furn_in_rooms/df_furniture.h"

#include "game/core/events/event_manager.h"
#include "game/design/design_furn_records.h"

namespace tt {

DEFINE_TYPE(DF_FurnitureSaveData);
DEFINE_TYPE(DF_Furniture);

void DF_Furniture::FindParts() {
  if (isFound) return;
  isFound = true;
  parts = FindFurnParts(node());
}

std::vector<FurnPartImg>& DF_Furniture::furnPartList() {
  FindParts();
  return parts;
}

void DF_Furniture::UpdateFurn() {
  if (paintFurnSaveData.furnType == DesignFurnType::none) return;
  for (FurnPartImg& part : furnPartList()) {
    // Back to its own look first: a painting that cannot be read must not leave the one before in its place.
    part.ResetLook();
    if (const FurnPartSaveData* entry = FindPart(paintFurnSaveData, part.partIndex)) part.SetTintage(*entry);
  }
}

void DF_Furniture::Init_DoneData() {
  Base::Init_DoneData();
  UpdateFurn();
}

void DF_Furniture::OnDele() {
  for (FurnPartImg& part : parts) part.MyDestroy();
  // A piece that goes (also one that never left the board) may change what the board's design tab offers.
  EventManager::Send(EventID::updateDesignedFurnView);
  Base::OnDele();
}

void DF_Furniture::SaveTo(DF_FurnitureSaveData& data) const {
  data.DFKey = DFKey;
  data.paintFurnSaveData = paintFurnSaveData;
}

void DF_Furniture::LoadFrom(const DF_FurnitureSaveData& data) {
  DFKey = data.DFKey;
  paintFurnSaveData = data.paintFurnSaveData;
}

}  // namespace tt
