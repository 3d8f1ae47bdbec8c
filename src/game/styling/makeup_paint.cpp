#include "game/styling/makeup_paint.h"

#include "engine/storage/data_folder.h"
#include "game/core/save/saved_picture.h"

namespace tt {
namespace {

// The brush tip, in pixels of the rig's pictures (100 to the unit); a stamp covers half of it.
constexpr int kTipSide = 24;
// How many pixels of curve each stamp stands for: the stroke draws 0.4 stamps a pixel.
constexpr float kPixelsPerStamps = 50.0f / UIMakeupPaint::num;
// The curve bends past the sampled points by these factors, which rounds off a stroke drawn in few samples.
constexpr float kFirstPull = 1.5f, kSecondPull = 2.1f;
// The mask lets paint through fully wherever the picture's ink is at least half opaque.
constexpr float kMaskGain = 2;

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(Clamp(value, 0, 1) * 255)); }

Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

std::shared_ptr<MakeupBrush> MakeupBrush::Soft() {
  auto brush = std::make_shared<MakeupBrush>();
  brush->tip = Pixels(kTipSide, kTipSide);
  const float half = kTipSide / 2.0f;
  for (int y = 0; y < kTipSide; ++y) {
    for (int x = 0; x < kTipSide; ++x) {
      const float distance = glm::length(Vec2(x + 0.5f - half, y + 0.5f - half)) / half;
      // Solid in the middle, feathered over the outer third.
      brush->tip.At(x, y).a = ToByte((1 - distance) * 3);
    }
  }
  return brush;
}

UIMakeupPaint::UIMakeupPaint(std::string name, Pixels mask, Pixels start, ToLayer toLayer,
                             std::shared_ptr<const MakeupBrush> brush)
    : name(std::move(name)),
      mask(std::move(mask)),
      paint(std::move(start)),
      shownPixels(this->mask.width, this->mask.height),
      toLayer(std::move(toLayer)),
      brush(std::move(brush)) {
  if (paint.width != this->mask.width || paint.height != this->mask.height) paint = Pixels(shownPixels);
  dirtyRight = paint.width;
  dirtyBottom = paint.height;
  Flush();
  shown = Texture::Create(shownPixels);
}

void UIMakeupPaint::HandleMove(Vec2 worldPos) {
  const Vec2 point = WorldPos2Texture(worldPos);
  const Vec2 size(mask.width, mask.height);
  if (glm::any(glm::lessThan(point, Vec2(-kMargin))) || glm::any(glm::greaterThan(point, size + kMargin))) {
    touchInfo.dots.clear();
    return;
  }
  touchInfo.dots.push_back(point);
  touchInfo.brushScale = kBrushScale;
  ThreeOrderBezierCurse(4.5f, touchInfo);
  Flush();
}

void UIMakeupPaint::EndStroke() { touchInfo.dots.clear(); }

void UIMakeupPaint::ThreeOrderBezierCurse(float, TouchInfo& touchData) {
  std::vector<Vec2>& dots = touchData.dots;
  if (dots.size() != 4) {
    DrawBrush(static_cast<int>(dots.back().x), static_cast<int>(dots.back().y), touchData.brushScale);
    return;
  }
  const Vec2 sampled1 = dots[1], sampled2 = dots[2];
  const Vec2 middle = (dots[0] + dots[2]) / 2.0f;
  const Vec2 control1 = middle + kFirstPull * (dots[1] - middle);
  const Vec2 middle2 = (sampled1 + dots[3]) / 2.0f;
  const Vec2 control2 = middle2 + kSecondPull * (dots[2] - middle2);
  // The face is seen several times larger than its pictures are drawn, so a slow finger moves less than a layer pixel
  // a sample: each segment stamps at least its start, or a slow stroke would stop painting after its third sample.
  const int count = std::max(1, static_cast<int>(glm::length(dots[0] - control2) / kPixelsPerStamps));
  for (int i = 0; i < count; ++i) {
    const Vec2 point = Bezier(dots[0], control1, control2, dots[3], static_cast<float>(i) / count);
    DrawBrush(static_cast<int>(point.x), static_cast<int>(point.y), kBrushScale);
  }
  dots = {sampled1, sampled2, dots[3]};
}

void UIMakeupPaint::DrawBrush(int x, int y, float scale) {
  ++stamps;
  const Pixels& tip = brush->tip;
  const int width = std::max(1, static_cast<int>(tip.width * scale));
  const int height = std::max(1, static_cast<int>(tip.height * scale));
  // Layer rows count up from the bottom, and picture rows down from the top.
  const int left = x - width / 2, top = (paint.height - 1 - y) - height / 2;
  const int x0 = std::max(left, 0), x1 = std::min(left + width, paint.width);
  const int y0 = std::max(top, 0), y1 = std::min(top + height, paint.height);
  if (x0 >= x1 || y0 >= y1) return;
  const Rgba ink{ToByte(brush->color.r * brush->color.a), ToByte(brush->color.g * brush->color.a),
                 ToByte(brush->color.b * brush->color.a), ToByte(brush->color.a)};
  for (int row = y0; row < y1; ++row) {
    const int tipRow = (row - top) * tip.height / height;
    for (int column = x0; column < x1; ++column) {
      const int cover = tip.At((column - left) * tip.width / width, tipRow).a;
      if (cover == 0) continue;
      Rgba& pixel = paint.At(column, row);
      const auto mix = [cover](uint8_t under, uint8_t over) {
        return static_cast<uint8_t>((over * cover + under * (255 - cover) + 127) / 255);
      };
      pixel = UIMakeupData::isPaint
                  ? Rgba{mix(pixel.r, ink.r), mix(pixel.g, ink.g), mix(pixel.b, ink.b), mix(pixel.a, ink.a)}
                  : Rgba{mix(pixel.r, 0), mix(pixel.g, 0), mix(pixel.b, 0), mix(pixel.a, 0)};
    }
  }
  dirtyLeft = std::min(dirtyLeft, x0);
  dirtyRight = std::max(dirtyRight, x1);
  dirtyTop = std::min(dirtyTop, y0);
  dirtyBottom = std::max(dirtyBottom, y1);
}

void UIMakeupPaint::Flush() {
  if (dirtyLeft >= dirtyRight || dirtyTop >= dirtyBottom) return;
  // The patch keeps its storage from one sample to the next, so that painting allocates nothing once under way.
  patch.width = dirtyRight - dirtyLeft;
  patch.height = dirtyBottom - dirtyTop;
  patch.data.resize(static_cast<size_t>(patch.width) * patch.height);
  for (int row = dirtyTop; row < dirtyBottom; ++row) {
    for (int column = dirtyLeft; column < dirtyRight; ++column) {
      const float through = std::min(1.0f, kMaskGain * mask.At(column, row).a / 255.0f);
      const Rgba& pixel = paint.At(column, row);
      const auto keep = [through](uint8_t value) { return static_cast<uint8_t>(std::lround(value * through)); };
      const Rgba result{keep(pixel.r), keep(pixel.g), keep(pixel.b), keep(pixel.a)};
      shownPixels.At(column, row) = result;
      patch.At(column - dirtyLeft, row - dirtyTop) = result;
    }
  }
  if (shown) shown->Write(dirtyLeft, dirtyTop, patch);
  dirtyLeft = paint.width;
  dirtyTop = paint.height;
  dirtyRight = dirtyBottom = 0;
}

bool UIMakeupPaint::SaveTo(std::string_view folder) const {
  return DataFolder::Get().Write(fmt::format("{}/{}.png", folder, name), EncodePng(shownPixels));
}

Pixels LoadLayerStart(std::string_view file, Pixels fallback) {
  std::optional<Pixels> saved = ReadSavedPicture(file);
  const bool fits = saved && saved->width == fallback.width && saved->height == fallback.height;
  return fits ? std::move(*saved) : std::move(fallback);
}

Pixels Spread(const Pixels& picture, int spread) {
  const int width = picture.width + 2 * spread, height = picture.height + 2 * spread;
  // Distance to the nearest ink, in pixels, by two sweeps of a 3-4 chamfer.
  constexpr int kStraight = 3, kDiagonal = 4, kFar = 1 << 20;
  std::vector<int> distance(static_cast<size_t>(width) * height, kFar);
  const auto at = [&](int x, int y) -> int& { return distance[static_cast<size_t>(y) * width + x]; };
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y).a > 0) at(x + spread, y + spread) = 0;
    }
  }
  const auto relax = [&](int x, int y, int dx, int dy, int cost) {
    const int nx = x + dx, ny = y + dy;
    if (nx >= 0 && ny >= 0 && nx < width && ny < height) at(x, y) = std::min(at(x, y), at(nx, ny) + cost);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      relax(x, y, -1, 0, kStraight), relax(x, y, 0, -1, kStraight);
      relax(x, y, -1, -1, kDiagonal), relax(x, y, 1, -1, kDiagonal);
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      relax(x, y, 1, 0, kStraight), relax(x, y, 0, 1, kStraight);
      relax(x, y, 1, 1, kDiagonal), relax(x, y, -1, 1, kDiagonal);
    }
  }
  Pixels grown(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float reach = static_cast<float>(at(x, y)) / kStraight;
      // Full inside, fading out over the outer third of the rim.
      grown.At(x, y) = {255, 255, 255, ToByte((spread - reach) / std::max(1.0f, spread / 3.0f))};
    }
  }
  return grown;
}

Pixels Tinted(Pixels picture, Color tint) {
  for (Rgba& pixel : picture.data) {
    pixel = {ToByte(pixel.r / 255.0f * tint.r), ToByte(pixel.g / 255.0f * tint.g), ToByte(pixel.b / 255.0f * tint.b),
             ToByte(pixel.a / 255.0f * tint.a)};
  }
  return picture;
}

Pixels PaintedOver(const Pixels& picture, Color color, int spread) {
  Pixels layer(picture.width + 2 * spread, picture.height + 2 * spread);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // As a layer shows its paint: through its mask, with the colour carried by its cover.
      const float through = std::min(1.0f, kMaskGain * picture.At(x, y).a / 255.0f) * color.a;
      layer.At(x + spread, y + spread) = {ToByte(color.r * through), ToByte(color.g * through),
                                          ToByte(color.b * through), ToByte(through)};
    }
  }
  return layer;
}

}  // namespace tt
