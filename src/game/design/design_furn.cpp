#include "game/design/design_furn.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/furniture_configs.h"
#include "game/menus/avatar_pictures.h"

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

/// The colouring with that id. The first row's colourings serve every kind.
const DF_TintageCM* TintageOf(int tintageId) {
  for (const DesignFurnConfigModel& row : ConfigManager::GetConfigModels<DesignFurnConfigModel>()) {
    for (const DF_TintageCM& tintage : row.tintageCM) {
      if (tintage.tintageId == tintageId) return &tintage;
    }
    break;
  }
  return nullptr;
}

}  // namespace

int UI_DesignFurn::designFurnCMDic(DesignFurnType kind) {
  for (const DesignFurnConfigModel& row : ConfigManager::GetConfigModels<DesignFurnConfigModel>()) {
    if (row.furnType == kind) return row.baseId_ui;
  }
  return 0;
}

std::string UI_DesignFurn::IconFileOf(int key) { return fmt::format("designFurnIcon/{}.png", key); }

bool Tex2DExists(int key) { return DataFolder::Get().Exists(UI_DesignFurn::IconFileOf(key)); }

void UI_DF_FurnItem::UpdateFurn(const PaintFurnSaveData& design) {
  // A piece's parts are its pictures, in the order that they are drawn.
  const std::vector<Ref<SpriteRenderer>> parts = node().GetAllBelow<SpriteRenderer>(Search::All);
  for (const FurnPartSaveData& part : design.partDatas) {
    const DF_TintageCM* tintage = TintageOf(part.tintageId);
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
