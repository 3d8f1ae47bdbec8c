#include "game/design/clothes/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/dont_destory.h"

namespace tt {

namespace {

/// The brush's edge fades over this share of its radius, so that strokes are soft rather than jagged.
constexpr float kSoftEdge = 0.2f;

uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

/// A colour as a pixel of the given coverage, premultiplied as the renderer keeps pixels.
Rgba Premultiplied(Color c, float coverage) {
  const float a = std::clamp(c.a, 0.f, 1.f) * coverage;
  return {Byte(c.r * a), Byte(c.g * a), Byte(c.b * a), Byte(a)};
}

Rgba Mix(Rgba from, Rgba to, float t) {
  const auto lerp = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t + 0.5f); };
  return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

/// `over` laid on `under`, both premultiplied.
Rgba Over(Rgba over, Rgba under) {
  const float keep = 1 - over.a / 255.f;
  const auto add = [keep](uint8_t o, uint8_t u) { return static_cast<uint8_t>(std::min(255.f, o + u * keep + 0.5f)); };
  return {add(over.r, under.r), add(over.g, under.g), add(over.b, under.b), add(over.a, under.a)};
}

Rgba Scaled(Rgba p, float share) {
  const auto s = [share](uint8_t v) { return static_cast<uint8_t>(v * share + 0.5f); };
  return {s(p.r), s(p.g), s(p.b), s(p.a)};
}

/// A gradient's colour at `t`, 0 being its top stop and 1 its bottom one.
Color GradientAt(const std::vector<Color>& stops, float t) {
  if (stops.empty()) return Color::White();
  if (stops.size() == 1) return stops[0];
  const float at = std::clamp(t, 0.f, 1.f) * static_cast<float>(stops.size() - 1);
  const size_t i = std::min(static_cast<size_t>(at), stops.size() - 2);
  const float f = at - static_cast<float>(i);
  return stops[i] + (stops[i + 1] - stops[i]) * Color{f, f, f, f};
}

/// Left, top, right and bottom (exclusive) of the pixels that a box covers, clipped to the picture.
glm::ivec4 Clip(glm::ivec4 box, const Pixels& p) {
  return {std::max(box.x, 0), std::max(box.y, 0), std::min(box.z, p.width), std::min(box.w, p.height)};
}

glm::ivec4 Union(glm::ivec4 a, glm::ivec4 b) {
  if (a.x >= a.z || a.y >= a.w) return b;
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

Pixels Crop(const Pixels& from, glm::ivec4 box) {
  Pixels out(box.z - box.x, box.w - box.y);
  for (int y = 0; y < out.height; ++y) std::copy_n(&from.At(box.x, box.y + y), out.width, &out.At(0, y));
  return out;
}

/// Halves a picture, or shrinks it to any smaller size, each pixel the mean of those it stands for.
Pixels Shrink(const Pixels& from, int width, int height) {
  Pixels out(std::max(width, 0), std::max(height, 0));
  if (from.width == 0 || from.height == 0) return out;
  for (int y = 0; y < out.height; ++y) {
    const int y0 = y * from.height / out.height, y1 = std::max(y0 + 1, (y + 1) * from.height / out.height);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = x * from.width / out.width, x1 = std::max(x0 + 1, (x + 1) * from.width / out.width);
      int sum[4] = {0, 0, 0, 0};
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          const Rgba p = from.At(xx, yy);
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
        }
      const int n = (x1 - x0) * (y1 - y0);
      out.At(x, y) = {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                      static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)};
    }
  }
  return out;
}

/// The smallest box that holds every pixel that is not wholly clear; empty for a clear picture.
glm::ivec4 OpaqueBox(const Pixels& p) {
  glm::ivec4 box{p.width, p.height, 0, 0};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (p.At(x, y).a == 0) continue;
      box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x + 1), std::max(box.w, y + 1)};
    }
  return box;
}

}  // namespace

// The brush

void StrokeSetting::SetColor(Color c) {
  strokeType = StrokeType::Color;
  fillColor = c;
}

void StrokeSetting::SetEraser() { SetColor(Color::White()); }

void StrokeSetting::SetGradient2(Color top, Color bottom) {
  colorList = {top, bottom};
  strokeType = StrokeType::Gradient;
}

void StrokeSetting::SetGradient3(Color top, Color center, Color bottom) {
  colorList = {top, center, bottom};
  strokeType = StrokeType::Gradient;
}

void StrokeSetting::SetTexture(Pixels pattern) {
  texture = std::move(pattern);
  strokeType = StrokeType::Texture;
}

void StrokeSetting::SetSticker(const std::vector<Pixels>& stickers) {
  textures.clear();
  strokeType = StrokeType::Sticker;
  for (const Pixels& sticker : stickers)
    if (sticker.width > 0 && sticker.height > 0) textures.push_back(sticker);
}

// Touches

DEFINE_TYPE(PainterTouches);

void PainterTouches::OnPointerDown(const PointerEvent& event) {
  if (painter) painter->CheckDown(event);
}

void PainterTouches::OnBeginDrag(const PointerEvent& event) { OnDrag(event); }

void PainterTouches::OnDrag(const PointerEvent& event) {
  if (!painter) return;
  // Two fingers pinch the view rather than paint it, and the stroke under way ends there.
  if (Touches::Count() >= 2) return painter->ReleaseAll();
  painter->CheckMove(event);
}

void PainterTouches::OnPointerUp(const PointerEvent& event) {
  if (painter) painter->CheckUp(event);
}

// The painter

PaintCloth4Spine::PaintCloth4Spine(Node& view, Ref<Camera> drawCam, Ref<RawImage> rawImage,
                                   StrokeSetting& strokeSetting, float viewPixelsPerUnit)
    : view(&view), drawCam(drawCam), rawImage(rawImage), strokeSetting(strokeSetting) {
  parts = view.Find("parts");
  if (parts)
    for (const Ref<Node>& part : parts->CopyOfChildren()) SetUpPart(*part);
  for (size_t i = 0; i < paintParts.size(); ++i)
    garment = i == 0 ? paintParts[i].renderer->Bounds() : CombineRect(garment, paintParts[i].renderer->Bounds());
  for (PaintPart& part : paintParts) {
    const Rect bounds = part.renderer->Bounds();
    if (garment.Height() > 0) {
      part.bottomShare = (bounds.min.y - garment.min.y) / garment.Height();
      part.heightShare = bounds.Height() / garment.Height();
    }
    part.patternOrigin = glm::ivec2((bounds.min.x - garment.min.x) * part.pixelsPerUnit,
                                    (garment.max.y - bounds.max.y) * part.pixelsPerUnit);
  }
  // The border and the shading stay sprites of their own, drawn over the parts by the painting camera, where a
  // shader would lay them over each part: our renderer draws them in the same order either way.

  rootCamSize = garment.Height() / 2;
  DontDestory::Instance().rootDiyCamSize = rootCamSize;
  if (drawCam) {
    drawCam->size = rootCamSize;
    drawCam->node().SetPosition(Vec3(garment.Center(), drawCam->node().Position().z));
    viewTarget = Texture::CreateTarget(std::max(1, static_cast<int>(garment.Width() * viewPixelsPerUnit)),
                                       std::max(1, static_cast<int>(garment.Height() * viewPixelsPerUnit)));
    drawCam->target = viewTarget;
  }
  if (rawImage) {
    if (drawCam) rawImage->texture = drawCam->Shown();
    rawImage->SetNativeSize();
    rawImage->node().GetOrAdd<PainterTouches>().painter = this;
  }
}

PaintCloth4Spine::~PaintCloth4Spine() { Destroy(); }

void PaintCloth4Spine::SetUpPart(Node& node) {
  const Ref<SpriteRenderer> renderer = node.Get<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  PaintPart part;
  part.name = node.Name();
  part.transform = &node;
  part.renderer = renderer;
  part.bare = renderer->sprite;
  part.mask = renderer->sprite->Read();
  // The cloth starts as it is drawn, unpainted: the mask over the clear colour is the mask itself.
  part.tex = part.mask;
  part.flipped = renderer->flipX;
  part.pivot = renderer->sprite->Pivot();
  part.pixelsPerUnit = renderer->sprite->pixelsPerUnit;
  part.renderTexture = Texture::Create(part.tex);
  renderer->sprite = Sprite::Create(part.renderTexture, part.pivot, renderer->sprite->pixelsPerUnit);
  paintParts.push_back(std::move(part));
}

void PaintCloth4Spine::Destroy() {
  if (destroyed) return;
  destroyed = true;
  for (PaintPart& part : paintParts)
    if (part.renderer) part.renderer->sprite = part.bare;
  paintParts.clear();
  dict.clear();
  if (drawCam && drawCam->target == viewTarget) drawCam->target = nullptr;
  viewTarget = nullptr;
  if (rawImage) {
    rawImage->texture = nullptr;
    if (const Ref<PainterTouches> touches = rawImage->node().Get<PainterTouches>(); touches && touches->painter == this)
      touches->painter = nullptr;
  }
}

std::vector<float> PaintCloth4Spine::GetPoint(float x, float y, const Pixels& tex, bool flipped) {
  const float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
  return {((flipped ? -x : x) * kPixelsPerUnit + w / 2) / w, (y * kPixelsPerUnit + h / 2) / h};
}

Rect PaintCloth4Spine::CombineRect(Rect rect, Rect other) {
  return {glm::min(rect.min, other.min), glm::max(rect.max, other.max)};
}

const Pixels* PaintCloth4Spine::GetTieZhiFun() {
  if (strokeSetting.textures.empty()) return nullptr;
  if (curTZIndex >= static_cast<int>(strokeSetting.textures.size())) curTZIndex = 0;
  return &strokeSetting.textures[curTZIndex++];
}

Vec3 PaintCloth4Spine::LocalOf(const PaintPart& part, Vec3 world) const {
  Vec3 local = part.transform->ToLocal(Vec3(Vec2(world), part.transform->Position().z));
  local.z = 0;
  return local;
}

Vec2 PaintCloth4Spine::UvOf(const PaintPart& part, Vec3 local) const {
  // GetPoint's formula, about the sprite's own pivot rather than its middle, so that a part drawn about its seam keeps
  // its place.
  const float w = static_cast<float>(part.tex.width), h = static_cast<float>(part.tex.height);
  const float x = part.flipped ? -local.x : local.x;
  const float ppu = part.pixelsPerUnit;
  return {(x * ppu + part.pivot.x * w) / w, (local.y * ppu + part.pivot.y * h) / h};
}

int PaintCloth4Spine::PartAt(Vec3 world) const {
  // The part's own picture stands for its collider: a touch counts where the cloth is, not in its bounding box.
  for (size_t i = paintParts.size(); i-- > 0;) {
    const PaintPart& part = paintParts[i];
    const Vec2 uv = UvOf(part, LocalOf(part, world));
    const int x = static_cast<int>(std::floor(uv.x * part.mask.width));
    const int row = static_cast<int>(std::floor((1 - uv.y) * part.mask.height));
    if (x < 0 || row < 0 || x >= part.mask.width || row >= part.mask.height) continue;
    if (part.mask.At(x, row).a > 0) return static_cast<int>(i);
  }
  return -1;
}

void PaintCloth4Spine::CheckDown(const PointerEvent& event) {
  if (const std::optional<Vec3> world = WorldOf(event.position)) Down(event.pointerId, *world);
}

void PaintCloth4Spine::CheckMove(const PointerEvent& event) {
  if (const std::optional<Vec3> world = WorldOf(event.position)) Move(event.pointerId, *world);
}

void PaintCloth4Spine::CheckUp(const PointerEvent& event) { Up(event.pointerId); }

std::optional<Vec3> PaintCloth4Spine::WorldOf(Vec2 screen) const {
  if (!rawImage || !drawCam) return std::nullopt;
  // The painting image shows what the painting camera sees, edge to edge.
  const Rect area = rawImage->rect().Area();
  const Vec2 uv = (rawImage->ScreenToLocal(screen) - area.min) / area.Size();
  Vec3 world = drawCam->ViewportToWorld(uv);
  world.z = 0;
  return world;
}

void PaintCloth4Spine::Down(int pointerId, Vec3 world) {
  if (destroyed) return;
  const int index = PartAt(world);
  if (index < 0) return;
  dict[pointerId] = index;
  if (strokeSetting.strokeType == StrokeType::Sticker) {
    PaintPart& part = paintParts[index];
    part.lastPos = LocalOf(part, world);
    if (const Pixels* sticker = GetTieZhiFun()) Stamp(part, *sticker, UvOf(part, part.lastPos));
    return;
  }
  // Nothing is painted yet: the first dab comes with the first drag, so a tap leaves the garment as it is.
  for (PaintPart& part : paintParts) part.lastPos = LocalOf(part, world);
}

void PaintCloth4Spine::Move(int pointerId, Vec3 world) {
  if (destroyed) return;
  const auto bound = dict.find(pointerId);
  if (bound == dict.end()) return;
  const float size = std::max(strokeSetting.strokeSize, 1.f);
  PaintPart& held = paintParts[bound->second];
  const float d = glm::length(LocalOf(held, world) - held.lastPos);

  if (strokeSetting.strokeType == StrokeType::Sticker) {
    if (d * held.pixelsPerUnit < kStickerSpacing * size) return;
    const int index = PartAt(world);
    if (index < 0) return;
    bound->second = index;
    PaintPart& part = paintParts[index];
    part.lastPos = LocalOf(part, world);
    if (const Pixels* sticker = GetTieZhiFun()) Stamp(part, *sticker, UvOf(part, part.lastPos));
    return;
  }

  // At 100 pixels to the unit this is a point for every size / 400 units of the finger's way.
  if (std::ceil(d * held.pixelsPerUnit * kPointsPerBrush / size) < 1) return;
  for (PaintPart& part : paintParts) {
    const Vec3 to = LocalOf(part, world);
    const Vec3 step = to - part.lastPos;
    const int k = static_cast<int>(std::ceil(glm::length(step) * part.pixelsPerUnit * kPointsPerBrush / size));
    std::vector<Vec2> uvs;
    uvs.reserve(std::max(k, 0));
    for (int j = 1; j <= k; ++j)
      uvs.push_back(UvOf(part, part.lastPos + step * (static_cast<float>(j) / static_cast<float>(k))));
    part.lastPos = to;
    // Every point is drawn, a pass of at most 20 at a time; a long, fast drag no longer leaves gaps.
    for (size_t first = 0; first < uvs.size(); first += kMaxPointsPerPass) {
      const size_t last = std::min(uvs.size(), first + kMaxPointsPerPass);
      Paint(part, std::vector<Vec2>(uvs.begin() + first, uvs.begin() + last));
    }
  }
}

void PaintCloth4Spine::Up(int pointerId) {
  curTZIndex = 0;
  dict.erase(pointerId);
}

void PaintCloth4Spine::ReleaseAll() {
  curTZIndex = 0;
  dict.clear();
}

Rgba PaintCloth4Spine::BrushColor(const PaintPart& part, int x, int row) const {
  switch (strokeSetting.strokeType) {
    case StrokeType::Gradient: {
      // How high the pixel stands in the whole garment, so that the stops run across every part alike.
      const float v = (static_cast<float>(part.tex.height - row) - 0.5f) / static_cast<float>(part.tex.height);
      const float height = part.bottomShare + v * part.heightShare;
      const Color c = GradientAt(strokeSetting.colorList, 1 - height);
      return Premultiplied(c, 1);
    }
    case StrokeType::Texture: {
      const Pixels& pattern = strokeSetting.texture;
      if (pattern.width == 0 || pattern.height == 0) return Premultiplied(strokeSetting.fillColor, 1);
      // Tiled from the garment's corner, so that a pattern runs on across the seams.
      const int px = (x + part.patternOrigin.x) % pattern.width, py = (row + part.patternOrigin.y) % pattern.height;
      return pattern.At(px, py);
    }
    default:
      return Premultiplied(strokeSetting.fillColor, 1);
  }
}

void PaintCloth4Spine::Paint(PaintPart& part, const std::vector<Vec2>& uvs) {
  if (uvs.empty()) return;
  Pixels& tex = part.tex;
  const float radius = std::max(strokeSetting.strokeSize, 1.f) / 2;
  const float edge = std::max(1.f, radius * kSoftEdge);
  glm::ivec4 dirty{0};
  for (const Vec2& uv : uvs) {
    const Vec2 centre{uv.x * tex.width, (1 - uv.y) * tex.height};
    const glm::ivec4 box =
        Clip({static_cast<int>(std::floor(centre.x - radius)), static_cast<int>(std::floor(centre.y - radius)),
              static_cast<int>(std::ceil(centre.x + radius)) + 1, static_cast<int>(std::ceil(centre.y + radius)) + 1},
             tex);
    if (box.x >= box.z || box.y >= box.w) continue;
    dirty = Union(dirty, box);
    for (int row = box.y; row < box.w; ++row)
      for (int x = box.x; x < box.z; ++x) {
        const Rgba mask = part.mask.At(x, row);
        if (mask.a == 0) continue;
        const float distance = glm::length(Vec2(x + 0.5f, row + 0.5f) - centre);
        const float coverage = std::clamp((radius - distance) / edge, 0.f, 1.f);
        if (coverage <= 0) continue;
        // The paint is cut to the cloth's own edge, which keeps its soft rim.
        const Rgba paint = Scaled(BrushColor(part, x, row), mask.a / 255.f);
        tex.At(x, row) = Mix(tex.At(x, row), paint, coverage);
      }
  }
  Show(part, dirty);
}

void PaintCloth4Spine::Stamp(PaintPart& part, const Pixels& sticker, Vec2 uv) {
  Pixels& tex = part.tex;
  const int left = static_cast<int>(std::round(uv.x * tex.width - sticker.width / 2.f));
  const int top = static_cast<int>(std::round((1 - uv.y) * tex.height - sticker.height / 2.f));
  const glm::ivec4 box = Clip({left, top, left + sticker.width, top + sticker.height}, tex);
  for (int row = box.y; row < box.w; ++row)
    for (int x = box.x; x < box.z; ++x) {
      const Rgba mask = part.mask.At(x, row);
      if (mask.a == 0) continue;
      tex.At(x, row) = Over(Scaled(sticker.At(x - left, row - top), mask.a / 255.f), tex.At(x, row));
    }
  Show(part, box);
}

void PaintCloth4Spine::Show(PaintPart& part, glm::ivec4 dirty) {
  if (dirty.x >= dirty.z || dirty.y >= dirty.w) return;
  // Only the pixels the stroke touched go up, not the whole picture.
  part.renderTexture->Write(dirty.x, dirty.y, Crop(part.tex, dirty));
}

Task PaintCloth4Spine::DoSave(std::string dir) {
  co_await EndOfFrame();
  if (destroyed) co_return;
  DataFolder& folder = DataFolder::Get();
  // One change: after a crash or a full disk the garment's folder holds all of its pictures or none of the new ones,
  // never a mix that would show some pieces painted and some bare.
  Transaction save;
  for (const PaintPart& part : paintParts) folder.Write(dir + "/" + part.name + ".png", EncodePng(part.tex));
  const Pixels whole = Picture();
  folder.Write(dir + "/icon.png", EncodePng(Shrink(whole, whole.width / 2, whole.height / 2)));
  folder.Write(dir + "/fold.png", EncodePng(Fold(whole)));
  save.Commit();
}

Pixels PaintCloth4Spine::Picture() const {
  if (!drawCam || !viewTarget) return {};
  return drawCam->Capture(viewTarget->Width(), viewTarget->Height());
}

Pixels PaintCloth4Spine::Fold(const Pixels& whole) {
  // The picture keeps the size of the top third at half size, but holds the whole garment laid flat rather than a
  // slice of its shoulders: a floor garment shows only the middle of it, where a slice of bare cloth was a white
  // block, and a pile of them a white column. Flat, the garment keeps its outline and seams and reads as clothes.
  Pixels fold(whole.width / 2, whole.height / 6);
  const glm::ivec4 box = OpaqueBox(whole);
  if (box.x >= box.z || fold.width == 0 || fold.height == 0) return fold;
  const float garmentWidth = static_cast<float>(box.z - box.x), flatHeight = (box.w - box.y) * kFlatHeight;
  const float roomWidth = std::min(fold.height * kPileShare, static_cast<float>(fold.width)) * kFoldEdge;
  const float fit = std::min(roomWidth / garmentWidth, fold.height / flatHeight);
  const int width = std::max(1, static_cast<int>(garmentWidth * fit));
  const int height = std::max(1, static_cast<int>(flatHeight * fit));
  const Pixels flat = Shrink(Crop(whole, box), width, height);
  // In the middle, lying on the bottom edge, as a floor garment stands on it.
  const int left = (fold.width - width) / 2, top = fold.height - height;
  for (int y = 0; y < height; ++y) std::copy_n(&flat.At(0, y), width, &fold.At(left, top + y));
  return fold;
}

}  // namespace tt
