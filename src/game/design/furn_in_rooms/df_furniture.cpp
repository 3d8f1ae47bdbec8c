#include "game/design/furn_in_rooms/df_furniture.h"

#include <charconv>
#include <optional>

#include "game/core/events/event_manager.h"
#include "game/design/design_furn_records.h"

namespace tt {

DEFINE_TYPE(DF_FurnitureSaveData);
DEFINE_TYPE(DF_Furniture);

namespace {

std::optional<int8_t> PartNumberOf(std::string_view name) {
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error != std::errc{} || end != name.data() + name.size() || value < -128 || value > 127) return std::nullopt;
  return static_cast<int8_t>(value);
}

}  // namespace

void DF_Furniture::FindParts() {
  if (isFound) return;
  isFound = true;
  for (Node* child : node().Children()) {
    const std::optional<int8_t> number = PartNumberOf(child->Name());
    if (!number) continue;
    FurnPartImg& part = parts.emplace_back();
    part.partIndex = *number;
    for (Node* layer : child->Children()) {
      const std::string& name = layer->Name();
      const size_t cut = name.find('_');
      if (cut == std::string::npos) continue;
      const std::string_view kind = std::string_view(name).substr(cut + 1);
      const Ref<SpriteRenderer> renderer = layer->Get<SpriteRenderer>();
      if (kind == "1") part.mainImg = renderer;
      if (kind == "2") part.shadowImg = renderer;
      if (kind == "3") part.lineImg = renderer;
      if (kind == "4") part.highlightImg = renderer;
    }
    part.ResetLook();
  }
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
