#include "game/design/design_furn.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/furniture_configs.h"
#include "game/core/events/event_manager.h"
#include "game/menus/alert_panel.h"
#include "game/menus/avatar_pictures.h"
#include "game/menus/profile.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"

namespace tt {

DEFINE_TYPE(UI_DF_FurnItem);
DEFINE_TYPE(UI_DF_CreateIcon);

namespace {

constexpr int kIconPixels = 256;
/// The margin around a piece, as a share of its longer side.
constexpr float kIconMargin = 1.1f;

/// What the piece's pictures cover; empty when it shows none.
std::optional<Rect> DrawnArea(const Node& piece) {
  std::optional<Rect> area;
  for (const Ref<Renderer>& renderer : piece.GetAllBelow<Renderer>()) {
    const Rect bounds = renderer->Bounds();
    area = area ? area->Including(bounds.min).Including(bounds.max) : bounds;
  }
  return area;
}

/// The designer's table as last read, and what it was read from: a table loaded anew has other rows.
struct ReadTables {
  const void* source = nullptr;
  size_t rows = 0;
  OrderedMap<DesignFurnType, DesignFurnConfigModel> byKind;
  std::vector<DF_TintageCM> tintages;
};

const ReadTables& ReadConfig() {
  static ReadTables read;
  const ConfigRows<DesignFurnConfigModel> rows = ConfigManager::GetConfigModels<DesignFurnConfigModel>();
  const void* source = rows.empty() ? nullptr : &rows[0];
  if (source == read.source && rows.size() == read.rows) return read;
  read = {source, rows.size(), {}, {}};
  for (const DesignFurnConfigModel& row : rows) {
    if (!read.byKind.contains(row.furnType)) read.byKind[row.furnType] = row;
  }
  if (!rows.empty()) read.tintages = rows[0].tintageCM;
  return read;
}

}  // namespace

const OrderedMap<DesignFurnType, DesignFurnConfigModel>& UI_DesignFurn::designFurnCMDic() {
  return ReadConfig().byKind;
}

const std::vector<DF_TintageCM>& UI_DesignFurn::tintageCMs() { return ReadConfig().tintages; }

const DesignFurnConfigModel* UI_DesignFurn::RowOf(DesignFurnType kind) { return designFurnCMDic().Find(kind); }

const DF_TintageCM* UI_DesignFurn::TintageOf(int tintageId) {
  for (const DF_TintageCM& tintage : tintageCMs()) {
    if (tintage.tintageId == tintageId) return &tintage;
  }
  return nullptr;
}

int UI_DesignFurn::UiTemplateOf(DesignFurnType kind) {
  const DesignFurnConfigModel* row = RowOf(kind);
  return row ? row->baseId_ui : 0;
}

std::string UI_DesignFurn::IconFileOf(int key) { return fmt::format("design_furn/icon/{}.mpng", key); }

TexturePtr UI_DesignFurn::GetFurnIcon(int key) { return UI_DF_CreateIcon::GetFurnIcon(key); }

void UI_DesignFurn::Loading2OpenDesignFurnPanel() {
  const auto progress = std::make_shared<float>(0);
  Loading::Load_ByProgress({
      .updateProgressHandle = [progress] { return *progress; },
      .startHandle = [progress] { *progress = 1; },
      .finishedHandle = [] { GameUI::ShowUI(UIPanelEnum::UI_DesignFurn); },
  });
}

bool UI_DesignFurn::OpenOrOfferRoom(const Object* asker) {
  if (UploadDataModule::Instance().playSaveData().designFurnSaveData.size() < kMaxFurnDesigns) {
    Loading2OpenDesignFurnPanel();
    return true;
  }
  UI_AlertPanel::Confirm(LocalizationKey::h_deleteMaxDiyFurn, asker, [] {
    const auto& designs = UploadDataModule::Instance().playSaveData().designFurnSaveData;
    // The newest is the last in the map's order, which is the order the designs were made in.
    if (!designs.empty()) DelFurnData(std::prev(designs.end())->first);
  });
  return false;
}

void UI_DesignFurn::DelFurnData(int key) {
  UI_DF_CreateIcon::DelFurnIcon(key);
  UploadDataModule& data = UploadDataModule::Instance();
  data.playSaveData().designFurnSaveData.erase(key);
  data.SavePlayData();
  EventManager::Send(EventID::updateDesignedFurnView);
}

bool Tex2DExists(int key) { return UI_DF_CreateIcon::Tex2DExists(key); }

bool UI_DF_CreateIcon::Tex2DExists(int key) { return DataFolder::Get().Exists(UI_DesignFurn::IconFileOf(key)); }

TexturePtr UI_DF_CreateIcon::GetFurnIcon(int key) {
  if (!Tex2DExists(key)) return nullptr;
  const std::optional<std::string> bytes = DataFolder::Get().Read(UI_DesignFurn::IconFileOf(key));
  if (!bytes || bytes->empty()) return nullptr;
  std::optional<Pixels> pixels = DecodePng(*bytes);
  if (!pixels) {
    // Shown as no icon; the file stays, to be looked at, until the design is deleted or its icon taken again.
    Log::Warning("the icon of design {} is not a picture", key);
    return nullptr;
  }
  return Texture::Create(std::move(*pixels));
}

void UI_DF_CreateIcon::DelFurnIcon(int key) {
  if (Tex2DExists(key)) DataFolder::Get().Remove(UI_DesignFurn::IconFileOf(key));
}

void UI_DF_FurnItem::UpdateFurn(const PaintFurnSaveData& design) {
  // A piece's parts are its pictures, in the order that they are drawn.
  const std::vector<Ref<SpriteRenderer>> parts = node().GetAllBelow<SpriteRenderer>(Search::All);
  for (const FurnPartSaveData& part : design.partDatas) {
    const DF_TintageCM* tintage = UI_DesignFurn::TintageOf(part.tintageId);
    if (!tintage || tintage->colorList.empty()) continue;
    if (part.partIndex < 0 || static_cast<size_t>(part.partIndex) >= parts.size()) continue;
    parts[part.partIndex]->color = tintage->colorList.front();
  }
}

Task UI_DF_CreateIcon::SaveFurnIcon(Ref<UI_DF_FurnItem> item, int key) {
  if (!item) co_return;
  // It poses far from any place; no finger should find it even so.
  for (const Ref<Collider>& collider : item->node().GetAllBelow<Collider>(Search::All)) collider->SetEnabled(false);
  co_await NextFrame();
  if (!item) co_return;
  const std::optional<Rect> area = DrawnArea(item->node());
  if (!area) {
    Log::Warning("no icon for design {}: its piece shows nothing", key);
    co_return;
  }
  // Any piece, tall or wide, fills its icon's square, in the middle.
  const float halfFrame = std::max(area->Width(), area->Height()) / 2 * kIconMargin;
  const Pixels icon = Photograph(Vec3(area->Center(), item->node().Position().z), halfFrame, kIconPixels);
  if (!DataFolder::Get().Write(UI_DesignFurn::IconFileOf(key), EncodePng(icon))) {
    Log::Warning("the icon of design {} could not be written", key);
  }
}

}  // namespace tt
