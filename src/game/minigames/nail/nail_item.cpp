/*
 * Paints one nail in memory and shows it on the nail's sprite. A chosen row sets the canvas's
 * source, a colour or a picture; world points then pass through DoPaint to Paint, which stamps
 * squares along the stroke and rewrites the texture. Colours and gradients go straight into
 * `picture`, a pattern gathers in `patternLayer` until Blit merges it, and placed pieces stay
 * separate nodes until SaveStickers bakes them. DoSave writes `picture` alone, so Blit and then
 * SaveStickers must come before it for the file to hold the pattern and, above it, the pieces.
 */
#include "game/minigames/nail/nail_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folder.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/minigames/nail/nail_data.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(NailCanvas);
DEFINE_TYPE(NailItem);

// The pixel work. Every picture here is premultiplied, rows from the top; canvas points are from the bottom left.

namespace NailPaint {
namespace {

// Multiplies two bytes as fractions of 255, rounded to the nearest: 128 by 128 gives 16511 / 255,
// so 64. The product is an int, so 255 by 255 does not wrap.
uint8_t Scale(uint8_t value, uint8_t by) { return static_cast<uint8_t>((value * by + 127) / 255); }

Rgba Tinted(Rgba pixel, Rgba tint) {
  return {Scale(pixel.r, tint.r), Scale(pixel.g, tint.g), Scale(pixel.b, tint.b), Scale(pixel.a, tint.a)};
}

// Premultiplied channels already carry their alpha, so only `under` is scaled: red 128 at alpha
// 128 over white gives 128 + 127 = 255. The sum fits a byte only while no channel of `top` exceeds
// its alpha.
Rgba Over(Rgba top, Rgba under) {
  const uint8_t keep = 255 - top.a;
  return {static_cast<uint8_t>(top.r + Scale(under.r, keep)), static_cast<uint8_t>(top.g + Scale(under.g, keep)),
          static_cast<uint8_t>(top.b + Scale(under.b, keep)), static_cast<uint8_t>(top.a + Scale(under.a, keep))};
}

// The source's colour at a canvas pixel (from the bottom left).
Rgba SourceAt(const Source& source, int x, int y) {
  if (!source.picture) return source.color;
  const Pixels& picture = *source.picture;
  const int px = x - source.offset.x, py = y - source.offset.y;
  // Outside its picture a source is transparent: an Over stamp changes nothing there, a Replace
  // stamp clears the pixel.
  if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) return {};
  return Tinted(picture.At(px, picture.height - 1 - py), source.color);
}

}  // namespace

std::vector<Vec2> StrokeDots(std::optional<Vec2> last, Vec2 to, float halfSize) {
  std::vector<Vec2> dots;
  if (last && halfSize > 0) {
    const float d = glm::distance(*last, to) / halfSize;
    // A jump of 75 with half-side 30 spans 2.5, so n is 4 and dots fall at 1/4, 1/2 and 3/4 of the
    // way, 18.75 apart; a jump under 30 adds none. The step stays below one half-side, so
    // neighbouring squares overlap and leave no gap. A distance that is not finite has no int
    // value, hence the check.
    const int n = std::isfinite(d) ? 2 * static_cast<int>(d) : 0;
    if (n >= 2) {
      for (int k = 1; k < n; ++k) dots.push_back(*last + (to - *last) * (static_cast<float>(k) / n));
    }
  }
  dots.push_back(to);
  return dots;
}

std::optional<std::pair<int, int>> Stamp(Pixels& canvas, Vec2 centre, float half, const Source& source, Blend blend) {
  // Edges round outward, then are cut to the canvas; `right` and `top` are exclusive, so a square
  // wholly outside leaves an empty range.
  const int left = std::max(0, static_cast<int>(std::floor(centre.x - half)));
  const int right = std::min(canvas.width, static_cast<int>(std::ceil(centre.x + half)));
  const int bottom = std::max(0, static_cast<int>(std::floor(centre.y - half)));
  const int top = std::min(canvas.height, static_cast<int>(std::ceil(centre.y + half)));
  if (left >= right || bottom >= top) return std::nullopt;
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      Rgba& pixel = canvas.At(x, canvas.height - 1 - y);
      const Rgba paint = SourceAt(source, x, y);
      pixel = blend == Blend::Replace ? paint : Over(paint, pixel);
    }
  }
  // Rows are counted from the top here, the second exclusive: on a canvas 100 high, a stamp over
  // heights 0 to 50 gives 50 and 100.
  return std::pair{canvas.height - top, canvas.height - bottom};
}

void LayOver(Pixels& canvas, const Pixels& layer) {
  if (layer.width != canvas.width || layer.height != canvas.height) return;
  for (size_t i = 0; i < canvas.data.size(); ++i) canvas.data[i] = Over(layer.data[i], canvas.data[i]);
}

// One index walks all the pictures, so `colours` and `layer` must have the size of `shape`; only
// `shown` is made to fit.
void Show(const Pixels& shape, const Pixels& colours, const Pixels* layer, Pixels& shown) {
  if (shown.width != shape.width || shown.height != shape.height) shown = Pixels(shape.width, shape.height);
  for (size_t i = 0; i < shape.data.size(); ++i) {
    const Rgba colour = layer ? Over(layer->data[i], colours.data[i]) : colours.data[i];
    const Rgba form = shape.data[i];
    shown.data[i] = {Scale(form.r, colour.r), Scale(form.g, colour.g), Scale(form.b, colour.b), form.a};
  }
}

Pixels Saved(const Pixels& shape, const Pixels& colours) {
  Pixels saved(shape.width, shape.height);
  for (size_t i = 0; i < shape.data.size(); ++i) {
    // The painted colours are opaque, as the canvas starts white and Over keeps its alpha at 255,
    // so multiplying by the shape's alpha is all it takes to premultiply them. The shape's shading
    // is left out.
    const Rgba colour = colours.data[i];
    const uint8_t a = shape.data[i].a;
    saved.data[i] = {Scale(colour.r, a), Scale(colour.g, a), Scale(colour.b, a), a};
  }
  return saved;
}

void Bake(Pixels& canvas, const Pixels& piece, Vec2 centre, float degrees) {
  if (piece.width == 0 || piece.height == 0) return;
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  // Half the piece's diagonal: the box it gives holds the piece at any angle.
  const float reach = 0.5f * std::hypot(static_cast<float>(piece.width), static_cast<float>(piece.height));
  const int left = std::max(0, static_cast<int>(centre.x - reach)),
            right = std::min(canvas.width, int(centre.x + reach) + 1);
  const int bottom = std::max(0, static_cast<int>(centre.y - reach)),
            top = std::min(canvas.height, int(centre.y + reach) + 1);
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      // Back into the piece, unturned, from its middle.
      const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
      // Each canvas pixel looks up its piece pixel through the inverse turn, so a turned piece has
      // no holes. At 90 degrees, a pixel 10 to the right of the centre reads the piece 10 below
      // its middle.
      const float u = c * dx + s * dy + piece.width / 2.0f, v = -s * dx + c * dy + piece.height / 2.0f;
      if (u < 0 || v < 0 || u >= piece.width || v >= piece.height) continue;
      const Rgba top_ = piece.At(static_cast<int>(u), piece.height - 1 - static_cast<int>(v));
      Rgba& pixel = canvas.At(x, canvas.height - 1 - y);
      pixel = Over(top_, pixel);
    }
  }
}

}  // namespace NailPaint

// The canvas

void NailCanvas::SetUp(const Pixels& nailShape) {
  shape = nailShape;
  picture = Pixels(shape.width, shape.height, NailPaint::kWhite);
  patternLayer = Pixels(shape.width, shape.height);
  NailPaint::Show(shape, picture, nullptr, shown);
  MyTex = Texture::Create(shown);
}

// The size is ignored, since stamps use kBrushHalfSize. Resetting the source first drops the
// picture of an earlier gradient or pattern, which would otherwise still be used instead of the
// colour.
void NailCanvas::TakeBrush(float, Color color) {
  source = {};
  source.color = Premultiplied(color);
}

void NailCanvas::CheckPoint(Vec2 screenPos) {
  const Ref<Camera> cam = SceneProperty::MainCam();
  if (!cam) return;
  const Vec3 local = node().ToLocal(cam->ScreenToWorld(screenPos));
  // The node's origin stands for the middle of the canvas, so local (0, 0) becomes half the canvas
  // size.
  Paint(Vec2(local) * kPixelsPerUnit + Vec2(CanvasSize()) / 2.0f);
}

bool NailCanvas::Paint(Vec2 c) {
  if (c.x < 0 || c.y < 0 || c.x >= picture.width || c.y >= picture.height) {
    // Ending the stroke here keeps a finger that comes back on elsewhere from drawing a line
    // across from where it left.
    StopStroke();
    return false;
  }
  // A finger held still is fed every frame: what lies under it is painted already.
  if (startDraw && c == lastPos) return true;
  const std::optional<Vec2> last = startDraw ? std::optional(lastPos) : std::nullopt;
  if (toPatternLayer) isPatternDirty = true;
  Pixels& target = toPatternLayer ? patternLayer : picture;
  // Replace keeps a see-through pattern even where stamps overlap: laid over itself, alpha 128
  // would grow to 192.
  const NailPaint::Blend blend = toPatternLayer ? NailPaint::Blend::Replace : NailPaint::Blend::Over;
  for (const Vec2& dot : NailPaint::StrokeDots(last, c, NailPaint::kBrushHalfSize))
    NailPaint::Stamp(target, dot, NailPaint::kBrushHalfSize, source, blend);
  startDraw = true;
  lastPos = c;
  Refresh();
  return true;
}

void NailCanvas::StopStroke() { startDraw = false; }

void NailCanvas::Refresh() {
  if (!MyTex) return;
  NailPaint::Show(shape, picture, showPatternLayer ? &patternLayer : nullptr, shown);
  MyTex->Write(0, 0, shown);
}

// The nail

namespace {

constexpr float kHintPulse = 1.12f, kHintPulseTime = 0.6f;

// The gradient or pattern that a row names: its data counts from 1 among the nail's sources. None when it names none.
Ref<Node> SourceOf(const Ref<Node>& sources, const NailPanelConfigModel& row) {
  // Text that is not a number reads as 0 and so names nothing; "1" names the first child.
  const int number = std::atoi(row.data.c_str());
  if (!sources || number < 1 || number > sources->ChildCount()) return nullptr;
  return &sources->Child(number - 1);
}

}  // namespace

void NailItem::OnCreate() {
  canMove = false;
  if (node().ChildCount() > 0) spr = node().Child(0).Get<SpriteRenderer>();
  gradients = node().Find("nail/gradients");
  patterns = node().Find("nail/patterns");
  dragLayer = node().Find("nail/dragLayer");
  clickHint = node().Find("ClickHint");
  // The ring breathes, to ask for a tap.
  if (clickHint)
    Tweens::Scale(*clickHint, clickHint->LocalScale().x * kHintPulse, kHintPulseTime).SetLoops(-1, LoopType::Yoyo);
  if (const Ref<Node> sparkle = node().Find("BuLing")) buling = sparkle->Get<ParticleSystem>();
  if (const Ref<Node> parent = node().Parent()) pieceTemplate = parent->Find("sticker");
  if (spr && spr->sprite) {
    canvas = spr->node().GetOrAdd<NailCanvas>();
    const SpritePtr plain = spr->sprite;
    canvas->SetUp(plain->Read());
    // The canvas's texture takes the place of the drawn sprite, with the same pivot and pixels per
    // unit so that the nail keeps its place and size. SetUp has to run first, as it makes MyTex.
    spr->sprite = Sprite::Create(canvas->MyTex, plain->Pivot(), plain->pixelsPerUnit);
  } else {
    Log::Error("指甲缺少图片");
  }
  // Every nail listens to the same event; `isSelected` decides which one answers.
  NailData::OnOilSelected().Add(this, &NailItem::OnOilSelected);
}

void NailItem::OnDestroy() { NailData::OnOilSelected().Remove(this, &NailItem::OnOilSelected); }

const Pixels& NailItem::Colours() const {
  static const Pixels none;
  return canvas ? canvas->picture : none;
}

void NailItem::OnOilSelected(const NailPanelConfigModel& row) {
  if (!isSelected || !canvas) return;
  // What was in use is closed before the new row applies: pieces stop taking touches, and a
  // painted pattern is merged while its layer still holds it. The sticker kinds turn the touches
  // on again below.
  DrawAllStickers();
  Blit();
  canvas->toPatternLayer = false;
  canvas->showPatternLayer = false;
  switch (row.cate) {
    case NailPaintType::Color:
      canvas->TakeBrush(NailPaint::kBrushHalfSize, row.GetColor());
      break;
    case NailPaintType::GradientColor:
      if (const Ref<Node> source = SourceOf(gradients, row)) UsePicture(*source, NailPaint::kWhite);
      break;
    case NailPaintType::Pattern:
      if (const Ref<Node> source = SourceOf(patterns, row)) {
        UsePicture(*source, kPatternTint);
        canvas->toPatternLayer = true;
        canvas->showPatternLayer = true;
      }
      break;
    case NailPaintType::Sticker:
    case NailPaintType::Glitter:
      if (!dragLayer) break;
      EnableSticker();
      PlaySound(SoundType::nail_set_sticker);
      // A tapped piece starts at the layer's middle, so it is settled at once, as if let go there:
      // masked, ordered and kept.
      OnStickerStopDrag(MakePiece(row, dragLayer));
      break;
  }
  // Blit may have returned early, and the flag for showing the pattern layer may have changed
  // since, so the nail is drawn again.
  canvas->Refresh();
}

void NailItem::UsePicture(Node& source, Rgba tint) {
  const Pixels& picture = SourcePixels(source);
  // Where the picture lies over the nail: its bottom left corner in canvas pixels.
  const Vec2 middle = Vec2(node().ToLocal(source.Position())) * kPixelsPerUnit + Vec2(canvas->CanvasSize()) / 2.0f;
  // The source keeps a pointer into `sourceCache`, so that entry must outlive its use. A 100 by
  // 100 picture centred on a 200 by 200 canvas gets the offset (50, 50).
  canvas->source = {tint, &picture, glm::ivec2(glm::round(middle - Vec2(picture.width, picture.height) / 2.0f))};
}

const Pixels& NailItem::SourcePixels(Node& source) {
  const auto found = sourceCache.find(&source);
  if (found != sourceCache.end()) return found->second;
  const Ref<SpriteRenderer> picture = source.Get<SpriteRenderer>();
  // Adding to a std::map does not move its other entries, so references given out earlier stay
  // good. A source without a sprite is remembered as an empty picture.
  return sourceCache[&source] = picture && picture->sprite ? picture->sprite->Read() : Pixels();
}

void NailItem::OnStickerBeginDrag(const NailPanelConfigModel& row, Vec3 worldPos, int fingerId) {
  // Brush kinds have nothing to carry, so a drag on their row counts as choosing it.
  if (NailData::IsBrushKind(row.cate)) return OnOilSelected(row);
  if (!dragLayer) return;
  EnableSticker();
  Node& piece = MakePiece(row, dragLayer);
  piece.SetPosition({worldPos.x, worldPos.y, piece.Position().z});
  // The finger that began on the panel is handed to the new piece, whose touch-up then ends in
  // OnStickerStopDrag.
  if (const Ref<TouchItem> touch = piece.Get<TouchItem>()) TouchFrame::AddTouchItem_Down(*touch, fingerId);
}

Node& NailItem::MakePiece(const NailPanelConfigModel& row, Ref<Node> layer) {
  Node& piece = pieceTemplate ? Duplicate(*pieceTemplate, layer) : Node::Create("piece", layer);
  piece.SetActive(true);
  // DoSave reads the row's id back out of this name, so the two must change together.
  piece.SetName(fmt::format("a_{}", row.Id));
  piece.SetLocalPosition(Vec3(0));
  piece.SetLocalScale(Vec3(1));
  piece.SetLocalAngles(Vec3(0));
  SpriteRenderer& picture = piece.GetOrAdd<SpriteRenderer>();
  picture.sprite = row.GetSprite();
  // Carried, it is drawn over everything of the nail, the mask not yet applied.
  picture.maskInteraction = MaskInteraction::None;
  // The touch box follows the picture, since one template serves pieces of different sizes.
  if (const Ref<BoxCollider> box = piece.Get<BoxCollider>(); box && picture.sprite) box->size = picture.sprite->Size();
  allStickers.push_back(&piece);
  if (const Ref<TouchItem> touch = piece.Get<TouchItem>()) {
    const Ref<Node> held(&piece);
    touch->onTouchUp.Add(this, [this, held] {
      if (held) OnStickerStopDrag(*held);
    });
  }
  return piece;
}

void NailItem::OnStickerStopDrag(Node& piece) {
  PlaySound(SoundType::nail_set_sticker);
  // No mask marks a piece that has not been settled yet, so its drawing order is set once and
  // moving it later does not raise it. The layer already counts the piece itself: the third one
  // gets order 4.
  if (const Ref<SpriteRenderer> picture = piece.Get<SpriteRenderer>();
      picture && picture->maskInteraction == MaskInteraction::None) {
    picture->maskInteraction = MaskInteraction::VisibleInsideMask;
    picture->sortingOrder = (dragLayer ? dragLayer->ChildCount() : 0) + 1;
  }
  const Vec3 at = piece.LocalPosition();
  // Compared squared, without z: a piece at (3, 1) gives 10 and stays, one at (3, 1.5) gives 11.25
  // and goes.
  if (at.x * at.x + at.y * at.y <= kKeepPieceSq) return;
  // Taken off the list before it is destroyed, so that DoSave does not record it.
  std::erase(allStickers, Ref<Node>(&piece));
  piece.Destroy();
}

bool NailItem::DoPaint(Vec3 worldPos) {
  if (!canvas) return false;
  const Vec3 local = node().ToLocal(worldPos);
  // The point is measured in the nail's own space though the canvas sits on its first child, so
  // that child has to stay centred on the nail and unscaled.
  return canvas->Paint(Vec2(local) * kPixelsPerUnit + Vec2(canvas->CanvasSize()) / 2.0f);
}

void NailItem::EndStroke() {
  if (canvas) canvas->StopStroke();
}

void NailItem::Blit() {
  if (!canvas || !canvas->isPatternDirty) return;
  canvas->isPatternDirty = false;
  NailPaint::LayOver(canvas->picture, canvas->patternLayer);
  // Emptied after merging, or the next pattern's merge would lay these strokes down a second time.
  std::fill(canvas->patternLayer.data.begin(), canvas->patternLayer.data.end(), Rgba{});
  canvas->showPatternLayer = false;
  canvas->Refresh();
}

void NailItem::EnableSticker() {
  for (const Ref<Node>& piece : allStickers) {
    if (const Ref<TouchItem> touch = piece ? piece->Get<TouchItem>() : nullptr) touch->SetCanTouch(true);
  }
}

void NailItem::DrawAllStickers() {
  for (const Ref<Node>& piece : allStickers) {
    if (const Ref<TouchItem> touch = piece ? piece->Get<TouchItem>() : nullptr) touch->SetCanTouch(false);
  }
}

// The pieces stay in place after baking, so a second call would lay them down again. Positions are
// taken from the layer, whose middle must be the canvas's middle.
void NailItem::SaveStickers() {
  if (!canvas || !dragLayer) return;
  for (Node* piece : dragLayer->Children()) {
    const Ref<SpriteRenderer> picture = piece->Get<SpriteRenderer>();
    if (!picture || !picture->sprite) continue;
    // At its own size: the piece's scale is not applied.
    const Vec2 centre = Vec2(piece->LocalPosition()) * kPixelsPerUnit + Vec2(canvas->CanvasSize()) / 2.0f;
    NailPaint::Bake(canvas->picture, picture->sprite->Read(), centre, piece->LocalAngles().z);
  }
  canvas->Refresh();
}

NailItemData NailItem::DoSave(const std::string& file) {
  NailItemData record;
  for (const Ref<Node>& piece : allStickers) {
    if (!piece) continue;
    const std::string& name = piece->Name();
    const size_t cut = name.find('_');
    NailStickerData sticker;
    // "a_12" gives 12; a name without an underscore gives 0.
    sticker.id = cut == std::string::npos ? 0 : std::atoi(name.c_str() + cut + 1);
    sticker.pos = piece->LocalPosition();
    record.stickers.push_back(sticker);
  }
  // Without a canvas no file is written, but the record of the pieces is still returned.
  if (canvas) DataFolder::Get().Write(file, EncodePng(NailPaint::Saved(canvas->shape, canvas->picture)));
  return record;
}

// Meant to be called on each nail with the same `selected`: it marks that one, clears the mark on
// the others and stops them all taking touches.
void NailItem::HideClickHint(const NailItem& selected) {
  isSelected = this == &selected;
  SetCanTouch(false);
  if (!clickHint) return;
  // The ring's pulse loops without end, so it is stopped here and not left running on a hidden
  // node.
  Tweens::Kill(*clickHint);
  clickHint->SetActive(false);
}

void NailItem::PlayEffect() {
  if (buling) buling->Play();
}

}  // namespace tt
