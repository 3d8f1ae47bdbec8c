/*
 * Runs the garment painter on a model of the bench's own. Start builds the painter on the bench's
 * brush settings, which the painter keeps by reference, so what Use, Eraser and SetSize write
 * there reaches it without a further call. Save goes through the same painter, and OnDestroy frees
 * it and switches zooming off.
 */
#include "game/design/clothes/painter_bench.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/panel_configs.h"
#include "game/core/dont_destory.h"
#include "game/design/clothes/painter_zoom.h"

namespace tt {

DEFINE_TYPE(TestSpinePaint);

namespace {

/// The pixels of a picture by its path; empty when there is none.
Pixels PictureAt(const std::string& path) {
  const SpritePtr sprite = Sprite::Load(path);
  return sprite ? sprite->Read() : Pixels();
}

// Splits at semicolons; a piece that does not parse becomes white. For "a;b", from goes 0, 2, 4
// and stops past the size of 3. There is at least one piece, so front() on the result is valid.
std::vector<Color> ColoursOf(const std::string& text) {
  std::vector<Color> colours;
  for (size_t from = 0; from <= text.size();) {
    const size_t to = std::min(text.find(';', from), text.size());
    colours.push_back(Color::FromHex(text.substr(from, to - from)).value_or(Color::White()));
    from = to + 1;
  }
  return colours;
}

}  // namespace

void TestSpinePaint::Start() {
  if (!model) return;
  painter = std::make_unique<PaintCloth4Spine>(*model, drawCam, rawImage, strokeSetting, viewPixelsPerUnit);
  // The zoom tool ignores drags and the wheel until this is set.
  DontDestory::Instance().canDiyScaleAndMove = true;
  if (zoomTool) zoomTool->InitFun();
}

void TestSpinePaint::OnDestroy() {
  painter.reset();
  if (const Ref<DontDestory> keeper = DontDestory::Existing()) keeper->canDiyScaleAndMove = false;
}

// The first row whose id contains rowId is taken, but the kind of brush follows from how rowId
// itself begins.
void TestSpinePaint::Use(std::string rowId) {
  for (const DiyClothesConfigModel& row : ConfigManager::GetConfigModels<DiyClothesConfigModel>()) {
    if (row.id.find(rowId) == std::string::npos) continue;
    if (rowId.starts_with("yfchunse")) {
      strokeSetting.SetColor(ColoursOf(row.infoStr).front());
    } else if (rowId.starts_with("yfjianbian")) {
      const std::vector<Color> stops = ColoursOf(row.infoStr);
      // A single stop leaves the brush as it was, and stops past the third are dropped.
      if (stops.size() >= 3)
        strokeSetting.SetGradient3(stops[0], stops[1], stops[2]);
      else if (stops.size() == 2)
        strokeSetting.SetGradient2(stops[0], stops[1]);
    } else if (rowId.starts_with("yftiezhi")) {
      // A negative index turns into a huge size_t, so one test covers both ends.
      const size_t set = static_cast<size_t>(std::atoi(row.infoStr.c_str()));
      if (set >= stickerSets.size()) return;
      std::vector<Pixels> stickers;
      for (const std::string& path : stickerSets[set]) stickers.push_back(PictureAt(path));
      strokeSetting.SetSticker(stickers);
    } else if (Pixels tile = PictureAt(row.infoStr); tile.width > 0) {
      strokeSetting.SetTexture(std::move(tile));
    }
    return;
  }
  Log::Error("no brush row {}", rowId);
}

void TestSpinePaint::Eraser() { strokeSetting.SetEraser(); }

void TestSpinePaint::SetSize(float share) { strokeSetting.strokeSize = share * 40 + 10; }

void TestSpinePaint::Save() {
  if (painter) StartRoutine(painter->DoSave("paintBench"));
}

}  // namespace tt
