/*
 * Turns a node with numbered children into a list of parts and paints those parts from colourings.
 * UpdateFurn matches a design's entries to the parts by number, SetTintage looks the colouring up,
 * and Paint applies it. A flat colour tints the part's own fill, while a gradient or pattern swaps
 * in a picture baked from that fill and kept by colouring id. The own fill is remembered before
 * the first swap, because later paints, bakes and resets start from it.
 */
#include "game/design/design_furn_piece.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "game/design/design_furn.h"

namespace tt {

DEFINE_TYPE(UI_DF_FurnItem);

namespace {

/// The layers of a part, by the text after the first "_" of their names.
constexpr std::string_view kFillLayer = "1", kShadowLayer = "2", kOutlineLayer = "3", kShineLayer = "4";

// The whole name must be a number that fits the part index: "12" gives 12, while "12a", an empty
// name and "200" give nothing.
std::optional<int8_t> PartIndexOf(std::string_view name) {
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error != std::errc{} || end != name.data() + name.size() || value < -128 || value > 127) return std::nullopt;
  return static_cast<int8_t>(value);
}

// Needs at least one colour, since the size minus one would wrap on an empty list; BakeFurnFill
// calls it only for a gradient that has some.
Color Between(const std::vector<Color>& colours, float along) {
  if (colours.size() == 1) return colours.front();
  const float at = std::clamp(along, 0.f, 1.f) * static_cast<float>(colours.size() - 1);
  // Stops one short of the last colour so that low + 1 exists. With three colours, 0.75 gives at =
  // 1.5, halfway from the second to the third; 1 gives low = 1 and t = 1, exactly the third.
  const size_t low = std::min(static_cast<size_t>(at), colours.size() - 2);
  const float t = at - static_cast<float>(low);
  const Color& a = colours[low];
  const Color& b = colours[low + 1];
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value * 255.f), 0L, 255L)); }

}  // namespace

Pixels BakeFurnFill(const Pixels& shape, const FurnFill& fill) {
  Pixels baked(shape.width, shape.height);
  const bool isGradient = !fill.gradient.empty();
  if (!isGradient && (!fill.pattern || fill.pattern->width == 0 || fill.pattern->height == 0)) return shape;
  // The tile's side in pixels, used for both directions. A shape 200 wide with 4 repeats gets
  // tiles of 50, so x = 60 falls 0.2 into the second tile and reads column 12 of a pattern 64
  // wide. The lower limit keeps the division away from zero.
  const float tile = isGradient ? 1 : static_cast<float>(shape.width) / std::max(fill.patternRepeats, 0.01f);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const Rgba own = shape.At(x, y);
      if (own.a == 0) continue;
      float r, g, b, a;
      if (isGradient) {
        // The last column reaches exactly 1, hence the width minus one; a shape one pixel wide
        // takes the first colour instead of dividing by zero.
        const Color c = Between(fill.gradient, shape.width > 1 ? static_cast<float>(x) / (shape.width - 1) : 0);
        r = c.r * c.a, g = c.g * c.a, b = c.b * c.a, a = c.a;
      } else {
        // Square tiles, as many across as the colouring asks, laid from the top left.
        const int px = static_cast<int>(std::fmod(x / tile, 1.f) * fill.pattern->width) % fill.pattern->width;
        const int py = static_cast<int>(std::fmod(y / tile, 1.f) * fill.pattern->height) % fill.pattern->height;
        const Rgba p = fill.pattern->At(px, py);
        // Pattern pixels are premultiplied already, so they are only scaled to 0..1, unlike the
        // gradient's colours above.
        r = p.r / 255.f, g = p.g / 255.f, b = p.b / 255.f, a = p.a / 255.f;
      }
      // The part's own shading (premultiplied by its alpha) darkens the paint as it darkens white.
      baked.At(x, y) = {ToByte(r * own.r / 255.f), ToByte(g * own.g / 255.f), ToByte(b * own.b / 255.f),
                        ToByte(a * own.a / 255.f)};
    }
  }
  return baked;
}

// ---- a part

const Pixels& FurnPartImg::Shape() {
  if (!shape) shape = ownFill ? ownFill->Read() : Pixels();
  return *shape;
}

// Needs ownFill, which Paint checks first. The id alone is the key, so a colouring altered under
// the same id shows its earlier bake until MyDestroy. A picture that fails to load is not
// remembered and is tried again next time.
SpritePtr FurnPartImg::Baked(const DF_TintageCM& tintage) {
  if (const auto found = baked.find(tintage.tintageId); found != baked.end()) return found->second;
  FurnFill fill;
  Pixels pattern;
  if (tintage.paintType == PaintType::gradient) {
    fill.gradient = tintage.colorList;
  } else {
    const SpritePtr picture = tintage.texPath.empty() ? nullptr : Sprite::Load(tintage.texPath);
    if (!picture) return nullptr;
    pattern = picture->Read();
    // The fill only borrows these pixels, so they are declared outside the branch to live until
    // the bake.
    fill.pattern = &pattern;
    fill.patternRepeats = tintage.texRatio > 0 ? tintage.texRatio : 1;
  }
  // Takes the own fill's pivot and scale, so that swapping the sprite neither moves nor resizes
  // the part.
  SpritePtr painted =
      Sprite::Create(Texture::Create(BakeFurnFill(Shape(), fill)), ownFill->Pivot(), ownFill->pixelsPerUnit);
  painted->name = ownFill->name;
  return baked[tintage.tintageId] = std::move(painted);
}

void FurnPartImg::SetLayerShades(std::optional<Color> shadow, std::optional<Color> outline) {
  if (shadowImg) shadowImg->color = shadow.value_or(kShadow);
  if (lineImg) lineImg->color = outline.value_or(kOutline);
  if (highlightImg) highlightImg->color = Color::White();
}

void FurnPartImg::ResetLook() {
  if (!mainImg) return;
  if (ownFill) mainImg->sprite = ownFill;
  mainImg->color = Color::White();
  SetLayerShades(std::nullopt, std::nullopt);
}

void FurnPartImg::SetTintage(const FurnPartSaveData& partSaveData) {
  if (!mainImg) return;
  // Must come before any baked sprite is set, or a painted picture would become the base of later
  // paints.
  if (!ownFill) ownFill = mainImg->sprite;
  if (const DF_TintageCM* tintage = UI_DesignFurn::TintageOf(partSaveData.tintageId)) Paint(*tintage);
}

void FurnPartImg::Paint(const DF_TintageCM& colouring) {
  if (!mainImg) return;
  if (!ownFill) ownFill = mainImg->sprite;
  if (!ownFill) return;
  const DF_TintageCM* tintage = &colouring;
  // The colouring's own kind decides, not the paint type last chosen for the part.
  switch (tintage->paintType) {
    case PaintType::color:
      // Fill, shadow and outline each take one of the three.
      if (tintage->colorList.size() < 3) return;
      // An earlier gradient or pattern may have left its baked sprite here, and the flat colour
      // has to tint the plain fill.
      mainImg->sprite = ownFill;
      mainImg->color = tintage->colorList[0];
      SetLayerShades(tintage->colorList[1], tintage->colorList[2]);
      return;
    case PaintType::gradient:
      if (tintage->colorList.empty()) return;
      break;
    case PaintType::shine:
    case PaintType::pattern1:
    case PaintType::pattern2:
      if (tintage->texPath.empty()) return;
      break;
    default:
      return;
  }
  const SpritePtr painted = Baked(*tintage);
  if (!painted) return;
  mainImg->sprite = painted;
  // A flat colour left from before would tint the baked picture.
  mainImg->color = Color::White();
  SetLayerShades(std::nullopt, std::nullopt);
}

// Puts the own fill back before dropping the bakes. ownFill itself is kept, so the part can be
// painted again.
void FurnPartImg::MyDestroy() {
  ResetLook();
  baked.clear();
  shape.reset();
}

std::vector<FurnPartImg> FindFurnParts(Node& piece) {
  std::vector<FurnPartImg> parts;
  for (Node* child : piece.Children()) {
    const std::optional<int8_t> index = PartIndexOf(child->Name());
    if (!index) continue;
    FurnPartImg& part = parts.emplace_back();
    part.partIndex = *index;
    for (Node* layer : child->Children()) {
      const std::string& name = layer->Name();
      const size_t cut = name.find('_');
      // A child without any layers still becomes a part; its empty mainImg makes the paint methods
      // return early.
      if (cut == std::string::npos) continue;
      const std::string_view kind = std::string_view(name).substr(cut + 1);
      const Ref<SpriteRenderer> renderer = layer->Get<SpriteRenderer>();
      if (kind == kFillLayer) part.mainImg = renderer;
      if (kind == kShadowLayer) part.shadowImg = renderer;
      if (kind == kOutlineLayer) part.lineImg = renderer;
      if (kind == kShineLayer) part.highlightImg = renderer;
    }
    part.ResetLook();
  }
  return parts;
}

// ---- the piece

void UI_DF_FurnItem::FindParts() {
  // Searches once, even if nothing is found, so children added later are not noticed.
  if (isFound) return;
  isFound = true;
  parts = FindFurnParts(node());
  // "designFurn_sofa_ui": the kind is the second word.
  const std::string& name = node().Name();
  const size_t first = name.find('_');
  const size_t second = first == std::string::npos ? first : name.find('_', first + 1);
  if (first != std::string::npos) {
    // In "designFurn_sofa_ui" the underscores are at 10 and 15, so this takes 4 letters from 11:
    // "sofa". Without a second underscore it takes the rest of the name, and an unknown word gives
    // none.
    const std::string kind = name.substr(first + 1, second == std::string::npos ? second : second - first - 1);
    byDefault.furnType = ParseEnum<DesignFurnType>(kind).value_or(DesignFurnType::none);
  }
  for (const FurnPartImg& part : parts)
    byDefault.partDatas.push_back(MakeFurnPart(part.partIndex, PaintType::color, 0));
  // Sorted by part number, while parts keeps the order of the children, so the same position in
  // the two lists may mean different parts.
  std::sort(byDefault.partDatas.begin(), byDefault.partDatas.end(),
            [](const FurnPartSaveData& a, const FurnPartSaveData& b) { return a.partIndex < b.partIndex; });
}

std::vector<FurnPartImg>& UI_DF_FurnItem::furnPartList() {
  FindParts();
  return parts;
}

const PaintFurnSaveData& UI_DF_FurnItem::defPaintFurnSaveData() {
  FindParts();
  return byDefault;
}

void UI_DF_FurnItem::OnDestroy() {
  // Goes through parts directly, so a piece that was never used is not searched while being
  // destroyed.
  for (FurnPartImg& part : parts) part.MyDestroy();
}

void UI_DF_FurnItem::UpdateFurn() {
  if (const Ref<UI_DesignFurn> designer = UI_DesignFurn::instance) UpdateFurn(designer->paintFurnSaveData);
}

void UI_DF_FurnItem::UpdateFurn(const PaintFurnSaveData& saveData) {
  for (FurnPartImg& part : furnPartList()) {
    // Nothing is reset first: a part without an entry keeps the paint of the design drawn before.
    if (const FurnPartSaveData* entry = FindPart(saveData, part.partIndex)) part.SetTintage(*entry);
  }
}

Rect UI_DF_FurnItem::LocalArea() {
  std::optional<Rect> area;
  for (const Ref<SpriteRenderer>& renderer : node().GetAllBelow<SpriteRenderer>(Search::All)) {
    const Rect bounds = renderer->Bounds();
    for (const Vec2& corner : {bounds.min, bounds.max}) {
      const Vec2 local(node().ToLocal(Vec3(corner, node().Position().z)));
      // Begins at the first corner found, since growing an empty rectangle would pull the origin
      // into the area.
      area = area ? area->Including(local) : Rect{local, local};
    }
  }
  return area.value_or(Rect{});
}

}  // namespace tt
