/*
 * Keeps what the pieces of the salon share: rows picked from the nail table, paw colours worked
 * out from one skin colour, and hooks held as function statics. One piece adds a handler to a hook
 * and another calls the hook, so neither needs to know the other. The statics outlive a salon,
 * which is why NailGame calls Reset as it is destroyed.
 */
#include "game/minigames/nail/nail_data.h"

#include "game/core/config/config_manager.h"

namespace tt::NailData {

ConfigRows<NailPanelConfigModel> Configs() { return ConfigManager::GetConfigModels<NailPanelConfigModel>(); }

std::vector<const NailPanelConfigModel*> RowsOf(NailPaintType cate) {
  std::vector<const NailPanelConfigModel*> rows;
  for (const NailPanelConfigModel& row : Configs()) {
    // The list holds addresses of table rows, not copies, so one of them may be kept as
    // CurrentOil.
    if (row.cate == cate) rows.push_back(&row);
  }
  return rows;
}

const NailPanelConfigModel& RemoverRow() {
  static const NailPanelConfigModel remover = [] {
    NailPanelConfigModel row;
    row.Id = 0;
    row.cate = NailPaintType::Color;
    row.data = "FFFFFF";
    return row;
  }();
  return remover;
}

void SetPawColours(Color skin) {
  // The shade is the same colour a little darker; the pads are the skin warmed towards coral.
  constexpr float kShade = 0.85f, kWarmth = 0.35f;
  const Color coral{1.0f, 0.62f, 0.68f, 1};
  const auto darker = [](Color c) { return Color{c.r * kShade, c.g * kShade, c.b * kShade, c.a}; };
  CurFurColor = skin;
  CurFurDarkColor = darker(skin);
  // Each channel goes 35% of the way to coral: a red of 0.5 becomes 0.5 + (1 - 0.5) * 0.35 =
  // 0.675, and its shade about 0.574.
  CurSkinColor = {skin.r + (coral.r - skin.r) * kWarmth, skin.g + (coral.g - skin.g) * kWarmth,
                  skin.b + (coral.b - skin.b) * kWarmth, 1};
  CurSkinDarkColor = darker(CurSkinColor);
}

bool IsBrushKind(NailPaintType cate) {
  return cate == NailPaintType::Color || cate == NailPaintType::GradientColor || cate == NailPaintType::Pattern;
}

// The text must match exactly: the remover row passes, a lower-case ffffff does not.
bool IsWhite(const NailPanelConfigModel& row) { return row.cate == NailPaintType::Color && row.data == "FFFFFF"; }

Event<NailPaintType>& OnCateChanged() {
  static Event<NailPaintType> hook;
  return hook;
}
Event<const NailPanelConfigModel&, Vec3, int>& OnBeginDrag() {
  static Event<const NailPanelConfigModel&, Vec3, int> hook;
  return hook;
}
Event<Vec3>& OnDrag() {
  static Event<Vec3> hook;
  return hook;
}
Event<Vec3>& OnEndDrag() {
  static Event<Vec3> hook;
  return hook;
}
Event<>& OnListHidden() {
  static Event<> hook;
  return hook;
}
Event<bool>& ShowUI() {
  static Event<bool> hook;
  return hook;
}
Event<const NailPanelConfigModel&>& OnOilSelected() {
  static Event<const NailPanelConfigModel&> hook;
  return hook;
}
Event<>& CompleteBtnClicked() {
  static Event<> hook;
  return hook;
}

// The paw's colours stay as they are, since NailGame::OnCreate sets them again for each salon.
void Reset() {
  CurrentOil = nullptr;
  CurrentType = NailPaintType::Color;
  OnCateChanged().Clear();
  OnBeginDrag().Clear();
  OnDrag().Clear();
  OnEndDrag().Clear();
  OnListHidden().Clear();
  ShowUI().Clear();
  OnOilSelected().Clear();
  CompleteBtnClicked().Clear();
}

}  // namespace tt::NailData
