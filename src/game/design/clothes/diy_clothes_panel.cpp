/*
 * Lets the player paint a garment and save it as a new record of the clothes store. Showing the
 * panel builds a stand of garment models in the world, and one frame later a routine creates the
 * painter for the chosen model. Choosing a brush family slides its list in and picks its first
 * card; a card's name leads to a config row, the row to a brush, and the brush to the stroke
 * settings given to the painter. Leaving and saving both raise the mask and reset the zoom before
 * they go on. A save then waits for the painter, adds the record, writes its pictures, refreshes
 * the store and only then sends the event.
 */
#include "game/design/clothes/diy_clothes_panel.h"

#include <charconv>
#include <ranges>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/sound.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/panel_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/design/clothes/diy_cloth_manager.h"
#include "game/design/clothes/painter_zoom.h"
#include "game/menus/alert_panel.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/localization.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(UI_DiyClothesPanel);
DEFINE_TYPE(BrushBtn);

namespace {

using Family = UI_DiyClothesPanel::BanShiContentType;

// Ties one brush family to the names of its nodes in the panel, to its analytics event and to its
// cards.
struct FamilyParts {
  const char* button;
  const char* content;  ///< Empty for the eraser, which has no list.
  const char* analytics;
  // With "01" added it names the card chosen when the family opens, as in "yfchunse01".
  const char* brushPrefix;
};

// Indexed by the value of the family's enum, so the rows must keep the enum's order, with one row
// for each of the `kFamilies`.
constexpr std::array<FamilyParts, UI_DiyClothesPanel::kFamilies> kFamilyParts{{
    {"EraserBtn", "", "", ""},
    {"CSBtn", "CSContent", "设计衣服纯色按钮的点击次数", "yfchunse"},
    {"JBBtn", "JBContent", "设计衣服渐变按钮的点击次数", "yfjianbian"},
    {"WLBtn", "WLContent", "设计衣服亮片按钮的点击次数", "yfwenli"},
    {"HWBtn", "HWContent", "设计衣服花纹按钮的点击次数", "yfhuawen"},
    {"TABtn", "TAContent", "设计衣服图案按钮的点击次数", "yftuan"},
    {"TZBtn", "TZContent", "设计衣服贴纸按钮的点击次数", "yftiezhi"},
}};

const FamilyParts& PartsOf(Family family) { return kFamilyParts[static_cast<size_t>(family)]; }

// Takes the first row whose id contains the card's name anywhere, so an id may carry more text
// than the name and the table's order decides between several matches. Null when none matches.
const DiyClothesConfigModel* RowOf(std::string_view buttonName) {
  for (const DiyClothesConfigModel& row : ConfigManager::GetConfigModels<DiyClothesConfigModel>()) {
    if (row.id.find(buttonName) != std::string::npos) return &row;
  }
  return nullptr;
}

// Accepts only a text that is a number from end to end: "12" gives 12, while "12a", an empty text
// and a number too large for an int give none.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                   : std::nullopt;
}

/// A colour of a row, or white, which is what a brush that cannot be read paints.
Color ColorOr(std::string_view text, std::string_view complaint) {
  if (const std::optional<Color> color = Color::FromHex(text)) return *color;
  Log::Warning("{}{}", complaint, text);
  return Color::White();
}

/// The three families that paint with a picture, and what each logs when it cannot.
struct TextureFamily {
  std::string_view prefix, noRow, noPicture;
};
constexpr TextureFamily kTextureFamilies[] = {
    {"yfwenli", "纹理笔刷获取图片失败，笔刷信息不存在：", "纹理笔刷获取图片失败："},
    {"yfhuawen", "花纹笔刷获取图片失败，笔刷信息不存在：", "花纹笔刷获取图片失败："},
    {"yftuan", "图案笔刷获取图片失败，笔刷信息不存在：", "图案笔刷获取图片失败："},
};

// Null for a name of the other families, which lets `BrushOf` go on to its sticker test.
const TextureFamily* TextureFamilyOf(std::string_view name) {
  for (const TextureFamily& family : kTextureFamilies) {
    if (name.find(family.prefix) != name.npos) return &family;
  }
  return nullptr;
}

// A missing sprite gives empty pixels instead of a failure; `SetPattern` recognises them by their
// width of 0.
Pixels PixelsOf(const SpritePtr& sprite) { return sprite ? sprite->Read() : Pixels(); }

/// The outline of a garment model's parts in the world, or none when it has no part to paint.
std::optional<Rect> PartsBounds(Node& model) {
  // Stays empty until a part with a sprite is met, so that a model without one is told apart from
  // a model of no size. Only direct children of "parts" count.
  std::optional<Rect> bounds;
  const Ref<Node> parts = model.Find("parts");
  if (!parts) return bounds;
  for (const Node* part : parts->Children()) {
    const Ref<SpriteRenderer> renderer = part->Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) continue;
    bounds = bounds ? PaintCloth4Spine::CombineRect(*bounds, renderer->Bounds()) : renderer->Bounds();
  }
  return bounds;
}

/// Shows on a brush's card what it paints, from its row: its colour, its gradient's stops, its tile or its sticker.
void DressBrushCard(Node& card, const std::vector<UI_DiyClothesPanel::tzInfo>& stickers) {
  // Reads the card through the same function as a tap does, so the card shows the brush that the
  // tap selects.
  const std::optional<DiyBrush> brush = UI_DiyClothesPanel::BrushOf(card.Name());
  if (!brush) return;
  const Ref<Image> dot = FindChild<Image>(card, "dot"), low = FindChild<Image>(card, "low");
  const Ref<Image> pic = FindChild<Image>(card, "pic");
  if (brush->kind == DiyBrush::Kind::Color && dot) dot->color = brush->colors[0];
  // Only the two ends of a gradient are shown: of three stops, the middle one does not appear on
  // the card.
  if (brush->kind == DiyBrush::Kind::Gradient && dot && low) {
    dot->color = brush->colors.front();
    low->color = brush->colors.back();
  }
  if (brush->kind == DiyBrush::Kind::Texture && pic) pic->sprite = Sprite::Load(brush->texture);
  // A negative set number turns into a huge unsigned one here, so the single comparison with the
  // size below rejects it as well.
  const auto set = static_cast<size_t>(brush->stickerSet);
  if (brush->kind == DiyBrush::Kind::Sticker && pic && set < stickers.size() && !stickers[set].tzArr.empty())
    pic->sprite = stickers[set].tzArr.front();
}

/// Counts of garments whose first reaching is worth knowing.
bool IsCountLogged(size_t count) { return count < 6 || count == 10; }

}  // namespace

void UI_DiyClothesPanel::InitAll() {
  Base::InitAll();
  BrushView = FindChild<ScrollView>(node(), "BrushView");
  BrushViewTran = BrushView ? BrushView->node().Get<UiRect>() : Ref<UiRect>();
  if (const Ref<Node> group = FindChild(node(), "BanShiGroup")) BanShiGroupTran = group->Get<UiRect>();
  if (const Ref<Node> highlight = FindChild(node(), "titlechoosepic")) titlechoosepic = highlight->Get<UiRect>();
  mask = FindChild<Image>(node(), "mask");
  BrushMask = FindChild<Image>(node(), "BrushMask");
  for (int index = 0; index < kFamilies; ++index) {
    const auto family = static_cast<Family>(index);
    const FamilyParts& parts = PartsOf(family);
    // An entry is added for the eraser too, though null, because `contents` and `familyButtons`
    // are indexed by the family's value.
    contents.push_back(*parts.content ? FindChild(node(), parts.content) : Ref<Node>());
    familyButtons.push_back(FindChild(node(), parts.button));
    if (const Ref<Button> button = FindChild<Button>(node(), parts.button)) {
      button->onClick.Add(this, [this, family] {
        PlayClickSound();
        if (*PartsOf(family).analytics) MyFlurry::LogEvent(PartsOf(family).analytics);
        TitleBtnClickFun(family);
      });
    }
  }
  // Each set gets its entry even when none of its pictures loads, since the config rows name a set
  // by its position in `tzList`. A picture that fails to load is left out of its set.
  for (const std::vector<std::string>& set : stickerSets) {
    tzInfo& info = tzList.emplace_back();
    for (const std::string& path : set) {
      if (SpritePtr sticker = Sprite::Load(path)) info.tzArr.push_back(std::move(sticker));
    }
  }
  // Must follow the loading of the stickers: a sticker's card shows the first picture of its set,
  // taken from `tzList`.
  for (const Ref<Node>& content : contents) {
    if (!content) continue;
    for (const Ref<Node>& card : content->CopyOfChildren()) DressBrushCard(*card, tzList);
  }
  diyClothesImg = FindChild<RawImage>(node(), "painting");
  if (const Ref<Node> zoom = FindChild(node(), "zoom")) theMoveTool = zoom->Get<UI_TouchScaleAndMoveTool>();
  scaleBtn = FindChild<Button>(node(), "scaleBtn");
  strokeSizeImg = FindChild<Image>(node(), "strokeSizeImg");
  if (const Ref<Slider> size = FindChild<Slider>(node(), "strokeSizeSlider")) {
    // Takes the slider's starting position without going through `OnStrokeSize`, so the size
    // preview does not flash when the panel is set up.
    strokeSize = size->GetValue() * kStrokeRange + kMinStroke;
    strokeSetting.strokeSize = strokeSize;
    size->onValueChanged.Add(this, [this](float value) {
      MyFlurry::LogEvent("设计衣服笔刷大小按钮的点击次数");
      SwitchScaleFun(false);
      OnStrokeSize(value);
    });
  }
}

// Maps the slider linearly: 0 gives `kMinStroke`, 0.5 adds half of `kStrokeRange`, and 1 adds all
// of it. The preview dot is sized from the same number, scaled by `kPreviewScale`.
void UI_DiyClothesPanel::OnStrokeSize(float value) {
  strokeSize = value * kStrokeRange + kMinStroke;
  strokeSetting.strokeSize = strokeSize;
  if (!strokeSizeImg) return;
  const Ref<UiRect> rect = strokeSizeImg->node().Get<UiRect>();
  if (rect) rect->SetSize(Vec2(kPreviewScale * strokeSize));
  // `previewFade` holds first the wait and then the fade, so one call ends whichever is running.
  // Otherwise an earlier fade would go on lowering the alpha set on the next line while the slider
  // is still moving.
  previewFade.Kill();
  strokeSizeImg->color.a = 0.5f;
  previewFade =
      Tweens::After(*this, kPreviewHold, [this] { previewFade = Tweens::Fade(*strokeSizeImg, 0, kPreviewFade); });
}

// Takes up to four arguments, in this order: the index of the model, the camera's position, the
// camera's size, and whether the maker opens after a save. The defaults are set first, so nothing
// is left over from an earlier showing.
void UI_DiyClothesPanel::OnShow(const Args& args) {
  Base::OnShow(args);
  SwitchScaleFun(false);
  SetMask(false);
  if (const Ref<MoveCam> cam = MoveCam::Existing()) cam->SetIsCanScaleUse(false);

  curYFIndex = 0;
  camPos = kDefaultCamPos;
  camSize = kDefaultCamSize;
  needShowNR = false;
  // Every argument may be left out; one of the wrong kind falls back, with a note in the log.
  const auto given = [&args](size_t index) { return args.size() > index && !args.IsNull(index); };
  if (given(0)) {
    if (args.Is<int>(0))
      curYFIndex = args.Get<int>(0);
    else
      Log::Warning("解析衣服索引失败：{}", 0);
  }
  if (given(1)) {
    if (args.Is<Vec3>(1))
      camPos = args.Get<Vec3>(1);
    else
      Log::Warning("转换相机位置失败：{}", 1);
  }
  if (given(2)) {
    if (args.Is<float>(2))
      camSize = args.Get<float>(2);
    else
      Log::Warning("转换相机尺寸失败：{}", 2);
  }
  if (given(3)) {
    if (args.Is<bool>(3))
      needShowNR = args.Get<bool>(3);
    else
      Log::Warning("转换needShowNR失败：{}", 3);
  }
  // Removes the stand and painter of an earlier showing before `standNode` is overwritten, or the
  // old stand would have no owner left to destroy it.
  FreePainter();
  standNode = &Instantiate(stand, {}, Placement{kStandPos});
  clothesArr.clear();
  // The child with a camera becomes the drawing camera and the others are the models, so the index
  // counts models only: with children camera, A, B, index 1 is B.
  for (const Ref<Node>& child : standNode->CopyOfChildren()) {
    if (const Ref<Camera> camera = child->Get<Camera>())
      drawCam = camera;
    else
      clothesArr.push_back(child);
  }
  // An index outside the stand shows the first model: 7 on a stand of three becomes 0. An empty
  // stand also ends at 0, which is why later uses check the size again.
  if (curYFIndex < 0 || curYFIndex >= static_cast<int>(clothesArr.size())) curYFIndex = 0;
  for (size_t index = 0; index < clothesArr.size(); ++index) {
    if (clothesArr[index]) clothesArr[index]->SetActive(static_cast<int>(index) == curYFIndex);
  }
  if (theMoveTool) theMoveTool->InitFun();
  // The handle is kept for two users: `DoSave` waits on it, and `FreePainter` stops it.
  initCor = StartRoutine(InitPaintFun());

  curBrushType = Family::eraser;  // so that choosing the patterns below is a change
  if (titlechoosepic) titlechoosepic->node().SetActive(true);
  TitleBtnClickFun(Family::hw);
  SlideIn();
}

Task UI_DiyClothesPanel::InitPaintFun() {
  // The garment is laid out in the world by the next frame, and only then has the outline the view is fitted to.
  co_await NextFrame();
  const auto index = static_cast<size_t>(curYFIndex);
  const Ref<Node> model = index < clothesArr.size() ? clothesArr[index] : Ref<Node>();
  const std::optional<Rect> bounds = model ? PartsBounds(*model) : std::nullopt;
  // Without a painter the panel still opens, and zooming is not switched on here; a save then
  // writes the model's plain look.
  if (!bounds) {
    Log::Error("no garment to paint: {}", ModelName());
    co_return;
  }
  // The longer side sets the scale, so the whole garment fits a square view: one of 2 by 4 units
  // gets `kViewSide / 4` pixels per unit, filling the height and half of the width. A side of 0
  // takes the default scale instead of dividing by zero.
  const float side = std::max(bounds->Width(), bounds->Height());
  const float viewPixelsPerUnit = side > 0 ? kViewSide / side : kPixelsPerUnit;
  paintCloth = std::make_unique<PaintCloth4Spine>(*model, drawCam, diyClothesImg, strokeSetting, viewPixelsPerUnit);
  // Zooming and moving are allowed only from here on, once there is a painter.
  DontDestory::Instance().canDiyScaleAndMove = true;
}

// Stops the start routine first, which could otherwise wake up and build a painter on a destroyed
// stand, then drops the painter before the nodes it was built from. Running it again finds nothing
// to free. With `clothesArr` empty, `ModelName` falls back to its default.
void UI_DiyClothesPanel::FreePainter() {
  initCor.Stop();
  paintCloth.reset();
  if (standNode) standNode->Destroy();
  standNode = {};
  drawCam = {};
  clothesArr.clear();
}

void UI_DiyClothesPanel::SlideIn() {
  if (!BanShiGroupTran || !BrushViewTran) return;
  // Keeps touches off the brush list while it moves; the last callback of the slide lets them
  // through again.
  if (BrushMask) BrushMask->raycastTarget = true;
  BanShiGroupTran->SetAnchoredX(BanShiGroupHideX);
  BrushViewTran->SetAnchoredX(BrushViewHideX);
  // The family buttons wait one `kSlideSeconds` and take another to come in, and the list starts
  // only when they have arrived, so this slide ends after three.
  slide = Tweens::AnchorMoveX(*BanShiGroupTran, BanShiGroupShowX, kSlideSeconds)
              .SetDelay(kSlideSeconds)
              .OnComplete(this, [this] {
                listSlide = Tweens::AnchorMoveX(*BrushViewTran, BrushViewShowX, kSlideSeconds).OnComplete(this, [this] {
                  if (BrushMask) BrushMask->raycastTarget = false;
                });
              });
}

// Changes the family in three steps: the list slides out, its content is swapped out of sight, and
// it slides back in. Tapping the family already shown only leaves zoom mode.
void UI_DiyClothesPanel::TitleBtnClickFun(BanShiContentType type) {
  SwitchScaleFun(false);
  if (type == curBrushType) return;
  curBrushType = type;
  const Ref<Node> button = familyButtons[static_cast<size_t>(type)];
  if (titlechoosepic && button) {
    if (const Ref<UiRect> rect = button->Get<UiRect>()) titlechoosepic->SetAnchoredY(rect->AnchoredPosition().y);
  }
  // With no list to slide, the content is swapped at once.
  if (!BrushViewTran) return SwitchBanShiContentFun(type);
  if (BrushMask) BrushMask->raycastTarget = true;
  // Ends the slide begun by an earlier tap, whose callback would otherwise still swap in that
  // tap's family after this one.
  listSlide.Kill();
  listSlide = Tweens::AnchorMoveX(*BrushViewTran, BrushViewHideX, kSwitchSeconds).OnComplete(this, [this, type] {
    SwitchBanShiContentFun(type);
    // The eraser has no list to bring back, so the view stays out and `BrushMask` stays on until
    // another family's list has slid in.
    if (type == Family::eraser) return;
    listSlide = Tweens::AnchorMoveX(*BrushViewTran, BrushViewShowX, kSwitchSeconds).OnComplete(this, [this] {
      if (BrushMask) BrushMask->raycastTarget = false;
    });
  });
}

void UI_DiyClothesPanel::SwitchBanShiContentFun(BanShiContentType type) {
  // The old card belongs to a list about to be hidden; it is unlit now so that it does not come
  // back lit beside the family's first card.
  if (curChooseBrushBtn) curChooseBrushBtn->SwitchBtnFun(false);
  curChooseBrushBtn = {};
  for (const Ref<Node>& content : contents) {
    if (content) content->SetActive(false);
  }
  const Ref<Node> shown = contents[static_cast<size_t>(type)];
  // A family without a content node, such as the eraser, ends here with the eraser in hand.
  if (!shown) return SetEraser();
  shown->SetActive(true);
  if (BrushView) {
    // The scroll view is one for all families, so it has to be pointed at the new content before
    // its position is reset.
    BrushView->content = shown->Get<UiRect>();
    BrushView->SetNormalizedY(1);
  }
  // When the first card is missing, no brush is chosen and the previous one stays in use.
  const Ref<Node> first = FindChild(*shown, fmt::format("{}01", PartsOf(type).brushPrefix));
  if (const Ref<BrushBtn> brush = first ? first->Get<BrushBtn>() : Ref<BrushBtn>()) BrushBtnClickFun(*brush);
}

// Runs on every tap of a card, including the one already chosen, so that tapping a card also
// returns from zooming to painting.
void UI_DiyClothesPanel::BrushBtnEvetyClick() { SwitchScaleFun(false); }

// Like the other brush setters, changes `curBrush`, the panel's record of the choice, together
// with `strokeSetting`, which the painter was given. Changing only one would leave them at odds.
void UI_DiyClothesPanel::SetEraser() {
  curBrush = {};
  strokeSetting.SetEraser();
}
void UI_DiyClothesPanel::SetColor(Color color) {
  curBrush = {DiyBrush::Kind::Color, {color}};
  strokeSetting.SetColor(color);
}
void UI_DiyClothesPanel::SetGradient2(Color top, Color bottom) {
  curBrush = {DiyBrush::Kind::Gradient, {top, bottom}};
  strokeSetting.SetGradient2(top, bottom);
}
void UI_DiyClothesPanel::SetGradient3(Color top, Color center, Color bottom) {
  curBrush = {DiyBrush::Kind::Gradient, {top, center, bottom}};
  strokeSetting.SetGradient3(top, center, bottom);
}
void UI_DiyClothesPanel::SetPattern(std::string texture) {
  Pixels tile = PixelsOf(Sprite::Load(texture));
  // Returns before anything is changed, so a tile that cannot be loaded leaves the previous brush
  // in use.
  if (tile.width == 0) return Log::Warning("no picture for the brush: {}", texture);
  curBrush = {DiyBrush::Kind::Texture, {}, std::move(texture)};
  strokeSetting.SetTexture(std::move(tile));
}
void UI_DiyClothesPanel::SetSticker(int tzIndex) {
  // An index that names no set leaves the brush as it was.
  if (tzIndex < 0 || tzIndex >= static_cast<int>(tzList.size())) return;
  curBrush = {DiyBrush::Kind::Sticker, {}, {}, tzIndex};
  std::vector<Pixels> stickers;
  for (const SpritePtr& sticker : tzList[static_cast<size_t>(tzIndex)].tzArr) stickers.push_back(PixelsOf(sticker));
  strokeSetting.SetSticker(stickers);
}

// Moves the highlight first and reads the brush afterwards. The old card is unlit before the new
// one is lit, so tapping the same card through here would still leave it lit.
void UI_DiyClothesPanel::BrushBtnClickFun(BrushBtn& button) {
  if (curChooseBrushBtn) curChooseBrushBtn->SwitchBtnFun(false);
  button.SwitchBtnFun(true);
  curChooseBrushBtn = &button;
  const std::optional<DiyBrush> brush = BrushOf(button.node().Name());
  if (!brush) return;
  switch (brush->kind) {
    case DiyBrush::Kind::Eraser:
      return SetEraser();
    case DiyBrush::Kind::Color:
      return SetColor(brush->colors[0]);
    case DiyBrush::Kind::Gradient:
      // `BrushOf` gives a gradient either two or three colours, so the first two can be read below
      // without a check.
      if (brush->colors.size() >= 3) return SetGradient3(brush->colors[0], brush->colors[1], brush->colors[2]);
      return SetGradient2(brush->colors[0], brush->colors[1]);
    case DiyBrush::Kind::Texture:
      return SetPattern(brush->texture);
    case DiyBrush::Kind::Sticker:
      return SetSticker(brush->stickerSet);
  }
}

// Works out a brush from the card's name, which tells the family, and from its config row, which
// holds the colour, stops, picture or set number. It changes nothing in the panel, so it serves
// both for drawing the cards and for taps. Without a row only a plain colour still gives a brush,
// in white.
std::optional<DiyBrush> UI_DiyClothesPanel::BrushOf(std::string_view name) {
  const DiyClothesConfigModel* row = RowOf(name);
  // The rows come with the painting's content; a brush without one paints as the family's fallback.
  DiyBrush brush;
  if (name.find("yfchunse") != name.npos) {
    brush.kind = DiyBrush::Kind::Color;
    brush.colors = {row ? ColorOr(row->infoStr, "纯色笔刷获取颜色失败：") : Color::White()};
  } else if (name.find("yfjianbian") != name.npos) {
    if (!row) return std::nullopt;
    brush.kind = DiyBrush::Kind::Gradient;
    std::vector<std::string_view> stops;
    for (const auto part : std::views::split(std::string_view(row->infoStr), ';'))
      stops.emplace_back(part.begin(), part.end());
    // Three or more stops make a gradient of three and fewer make one of two: "A;B;C;D" uses A, B
    // and C, and "A;B" uses both.
    const size_t count = stops.size() >= 3 ? 3 : 2;
    // Pads a short list so that the loop below can read `count` entries: a lone "A" gets an empty
    // second stop, which goes through `ColorOr` like any other. A longer list is not cut.
    stops.resize(std::max(stops.size(), count));
    for (size_t stop = 0; stop < count; ++stop) {
      brush.colors.push_back(ColorOr(stops[stop], fmt::format("渐变{}笔刷获取颜色{}失败：", count, stop + 1)));
    }
  } else if (const TextureFamily* family = TextureFamilyOf(name)) {
    if (!row) {
      Log::Warning("{}{}", family->noRow, name);
      return std::nullopt;
    }
    // Loaded only to learn whether the picture exists; the brush keeps the path, and `SetPattern`
    // loads it again when the card is chosen.
    if (!Sprite::Load(row->infoStr)) {
      Log::Warning("{}{}", family->noPicture, row->infoStr);
      return std::nullopt;
    }
    brush.kind = DiyBrush::Kind::Texture;
    brush.texture = row->infoStr;
  } else if (name.find("yftiezhi") != name.npos) {
    const std::optional<int> set = row ? ParseInt(row->infoStr) : std::nullopt;
    if (!set) {
      Log::Warning("贴纸笔刷获取图片失败，笔刷信息不存在：{}", name);
      return std::nullopt;
    }
    brush.kind = DiyBrush::Kind::Sticker;
    // Only known to be a number here. Whether such a set exists is checked where it is used, in
    // `DressBrushCard` and `SetSticker`.
    brush.stickerSet = *set;
  } else {
    Log::Error("笔刷按钮解析出错：{}", name);
    return std::nullopt;
  }
  return brush;
}

void BrushBtn::Start() {
  // The card finds its panel by looking up the tree; outside a panel its taps do nothing.
  thePanel = node().GetAbove<UI_DiyClothesPanel>();
  if (const Ref<Button> icon = FindChild<Button>(node(), "Icon")) {
    icon->onClick.Add(this, [this] {
      if (!thePanel) return;
      thePanel->BrushBtnEvetyClick();
      // The card already chosen is not chosen again, which spares reading its pictures a second
      // time.
      if (!isChoose) thePanel->BrushBtnClickFun(*this);
    });
  }
}

// Sets only the card's own flag and highlight. The brush itself is changed by the panel, which
// calls this for the old and the new card.
void BrushBtn::SwitchBtnFun(bool choose) {
  isChoose = choose;
  if (const Ref<Graphic> lit = FindChild<Graphic>(node(), "selectPic")) lit->color.a = choose ? 1 : 0;
}

void UI_DiyClothesPanel::SwitchScale() {
  MyFlurry::LogEvent("设计衣服点击缩放按钮的次数");
  SwitchScaleFun(!isScaling);
}

// Passes the touches to one of two images lying in the same panel. Both flags must change
// together, or a drag could paint and move the view at once. Choosing a family or card, resizing
// the stroke, saving and closing all call it with false.
void UI_DiyClothesPanel::SwitchScaleFun(bool on) {
  isScaling = on;
  if (scaleBtn) scaleBtn->node().Child("on").SetActive(on);
  // In zoom mode the zoom tool's image takes the touches, otherwise the painting does.
  if (diyClothesImg) diyClothesImg->raycastTarget = !on;
  if (theMoveTool) {
    if (const Ref<Image> zoomImage = theMoveTool->node().Get<Image>()) zoomImage->raycastTarget = on;
  }
}

void UI_DiyClothesPanel::SetMask(bool blocks) {
  if (mask) mask->node().SetActive(blocks);
}

// The mask doubles as the flag: while it is active a save or a close is under way, and `SaveFun`
// and `CloseFun` ignore further taps.
bool UI_DiyClothesPanel::IsBusy() const { return mask && mask->node().ActiveSelf(); }

// The model's node is named after the model, so `skinName` followed by this is the skin name that
// the store records.
std::string UI_DiyClothesPanel::ModelName() const {
  const auto index = static_cast<size_t>(curYFIndex);
  return index < clothesArr.size() && clothesArr[index] ? clothesArr[index]->Name() : "tuseyi1";
}

void UI_DiyClothesPanel::CloseFun() {
  if (IsBusy()) return;
  SwitchScaleFun(false);
  // Raised before the zoom reset, which may take time, so that a second tap cannot start another
  // close or a save. Only declining the question lowers it again.
  SetMask(true);
  DontDestory::Instance().canDiyScaleAndMove = false;
  AfterZoomReset([this] { AskToLeave(); });
}

void UI_DiyClothesPanel::AfterZoomReset(std::function<void()> then) {
  // With no zoom tool there is nothing to reset, and the next step runs at once.
  if (!theMoveTool) return then();
  // Both ways out show the garment whole again first: the alert over it, and the icon saved from it.
  theMoveTool->DoResetFun([self = Ref<UI_DiyClothesPanel>(this), then = std::move(then)] {
    // The panel may be gone by the time the reset ends; `then` uses the panel, so it must not run
    // in that case.
    if (self) then();
  });
}

void UI_DiyClothesPanel::AskToLeave() {
  const UI_AlertPanel::Callback answer = [self = Ref<UI_DiyClothesPanel>(this)](int button) {
    // The alert can outlive the panel, so the answer checks for it first.
    if (!self) return;
    if (button == UI_AlertPanel::kOk) return self->Close();
    // Any answer but OK undoes what `CloseFun` did: zooming is allowed again and the mask is
    // lowered.
    DontDestory::Instance().canDiyScaleAndMove = true;
    self->SetMask(false);
  };
  GameUI::ShowUI(UIPanelEnum::UI_AlertPanel,
                 Args(LocalizationConfig::Instance().Get(LocalizationKey::notsave_leave_confirm),
                      UI_AlertPanel::kOk | UI_AlertPanel::kCancel, answer));
}

void UI_DiyClothesPanel::SaveFun() {
  if (IsBusy()) return;
  SwitchScaleFun(false);
  SetMask(true);
  DontDestory::Instance().canDiyScaleAndMove = false;
  AfterZoomReset([this] { saveCor = StartRoutine(DoSave()); });
}

Task UI_DiyClothesPanel::DoSave() {
  // A save tapped in the panel's first frame waits for the painter rather than keep the plain look.
  if (initCor) co_await initCor;
  DIYClothManager& store = DIYClothManager::Instance();
  // The record comes before the pictures because its new id names their folder: id 7 gives
  // "diy_cloth/7".
  const DIYClothData record = store.Add(std::string(skinName) + ModelName());
  if (paintCloth)
    co_await paintCloth->DoSave(record.dir);
  else
    WritePlainLook(record.dir);
  // The store takes the pictures in, and forgets whatever it had made from the plain look, before anyone is told of
  // the garment: the maker and the hangers then show the painting from their first frame.
  store.UpdateDic();
  // `UpdateDic` passes over a garment already marked valid, so this one is made to forget its
  // looks in any case.
  store.DropPictures(record.id);
  FinishSave(record.floorClothesName());
}

void UI_DiyClothesPanel::FinishSave(const std::string& floorName) {
  // The new garment is already counted, so the first save gives 1.
  const size_t count = DIYClothManager::Instance().GetDiyClothes().size();
  if (IsCountLogged(count)) MyFlurry::LogEvent(fmt::format("设计{}件衣服的人数", count));
  EventManager::Send(EventID::saveDiyClothesCallBack, floorName);
  // Copied before `Close`, after which this method reads no member of the panel.
  const bool openMaker = needShowNR;
  Close();
  if (!openMaker) return;
  // The maker brings the place's characters in line as it closes; what she did in it there is kept in her play record.
  const Action onMakerClosed = [] { UploadDataModule::Instance().SavePlayData(); };
  GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid, Args(onMakerClosed, true));
}

void UI_DiyClothesPanel::WritePlainLook(const std::string& dir) const {
  // Without a painter (a model with no part to paint) the garment keeps its model's plain look.
  for (const std::string_view file : {DIYClothManager::kIconFile, DIYClothManager::kFoldFile}) {
    // Both files are written because the store takes a garment as valid only when its icon and its
    // fold exist; without them the next load would leave it out.
    if (const SpritePtr look = DIYClothManager::PlainLook(std::string(skinName) + ModelName(), file)) {
      DataFolder::Get().Write(fmt::format("{}/{}", dir, file), EncodePng(look->Read()));
    }
  }
}

void UI_DiyClothesPanel::Hide() {
  // The slides are ended before the rest is taken down, since their callbacks work on the panel's
  // nodes.
  slide.Kill();
  listSlide.Kill();
  // Gives back the scene camera's scaling, which `OnShow` took away.
  if (const Ref<MoveCam> cam = MoveCam::Existing()) cam->SetIsCanScaleUse(true);
  DontDestory::Instance().canDiyScaleAndMove = false;
  FreePainter();
  Base::Hide();
}

void UI_DiyClothesPanel::OnDestroy() {
  // Covers a panel destroyed without being hidden first; after `Hide` there is nothing left to
  // free.
  FreePainter();
  Base::OnDestroy();
}

}  // namespace tt
