/*
 * Paints into a copy of a sprite's pixels in memory and shows that copy on a child node in place
 * of the root's own renderer. OnMove turns the points of a stroke into brush stamps, DrawBrush
 * mixes them in through the subclass's Blend, and Show uploads the changed rectangle. SetPixel
 * keeps a running count of opaque pixels, from which ProgressOf works out the share done. Points
 * measure y upward from the picture's bottom, while pixel rows run downward from its top, hence
 * the repeated `height - 1 - y`.
 */
#include "game/props/paint_reveal.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/storage/data_folder.h"
#include "engine/tween/tween.h"
#include "game/core/save/saved_picture.h"

namespace tt {

namespace {

constexpr float kFadeSeconds = 1;
/// The curve is drawn wider than the points: its inner control points are pulled out past the chords.
constexpr float kPullB = 1.5f, kPullC = 2.1f;
// A curve gets `num` stamps for this many picture pixels between its first point and its pulled
// third one.
constexpr float kSegmentLength = 200;

bool Opaque(Rgba pixel) { return pixel.a >= RevealSurface::kOpaque; }

// Adding 127 rounds to the nearest value: from 200 to 0 by 100 is 121.57 and gives 122, where
// plain division would give 121. Amounts 0 and 255 return `from` and `to` exactly.
Rgba Lerp(Rgba from, Rgba to, uint8_t amount) {
  const auto mix = [amount](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * (255 - amount) + b * amount + 127) / 255);
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Both pictures must have the same size, as one index serves both. Paint that lies where the
// picture itself is not opaque is not counted.
int CountOpaque(const Pixels& shown, const Pixels& picture) {
  int count = 0;
  for (size_t i = 0; i < shown.data.size(); ++i) count += Opaque(shown.data[i]) && Opaque(picture.data[i]);
  return count;
}

Pixels ReadPicture(const Ref<SpriteRenderer>& renderer) {
  return renderer && renderer->sprite ? renderer->sprite->Read() : Pixels();
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// `from` drawn over a picture of `width` by `height`, nearest pixel to nearest pixel.
Pixels Stretched(const Pixels& from, int width, int height) {
  // Whole-number division picks the source pixel: from 2 columns to 4, columns 0 to 3 read 0, 0, 1
  // and 1.
  Pixels to(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      to.At(x, y) = from.At(std::min(x * from.width / width, from.width - 1),
                            std::min(y * from.height / height, from.height - 1));
  return to;
}

Vec2 Truncated(Vec2 point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

// The stroke

RevealSurface::RevealSurface(Node& view, const SpritePtr& paintPattern, float completePercent, bool startWhole)
    : completeThershold(completePercent), rootView(view), rootRenderer(view.Get<SpriteRenderer>()) {
  picture = ReadPicture(rootRenderer);
  painted = startWhole ? picture : Pixels(picture.width, picture.height);
  brush = paintPattern ? paintPattern->Read() : Pixels();
  // Each surface counts against its own picture, so that one built after it cannot change its mark.
  totalPixels = CountOpaque(picture, picture);
  opaquePixelCount = CountOpaque(painted, picture);
  // Without a picture there is no child and the root's renderer stays as it was; DrawBrush then
  // does nothing, because `painted` is empty.
  if (!rootRenderer || !rootRenderer->sprite || picture.data.empty()) return;

  const Sprite& sprite = *rootRenderer->sprite;
  frame = sprite.frame;
  pixelsPerUnit = sprite.pixelsPerUnit;
  tex4Render = Texture::Create(painted);
  // Drawn in the root's own space at the picture's own size, so it lines up without a scale of its own.
  Node& child = Node::Create("child4paint", view);
  SpriteRenderer& shown = child.Add<SpriteRenderer>();
  shown.sprite = Sprite::Create(tex4Render, sprite.Pivot(), pixelsPerUnit);
  // The child copies how the root is drawn, so that it takes the same place among the other
  // sprites with the same tint and flips.
  shown.color = rootRenderer->color;
  shown.sortingLayer = rootRenderer->sortingLayer;
  shown.sortingOrder = rootRenderer->sortingOrder;
  shown.lit = rootRenderer->lit;
  shown.flipX = rootRenderer->flipX;
  shown.flipY = rootRenderer->flipY;
  childNode = &child;
  // Left on, the root would draw the whole picture along with the copy, and what was rubbed away
  // would still be seen.
  rootRenderer->SetEnabled(false);
}

RevealSurface::~RevealSurface() { Release(); }

// May be called again, as SetComplete and then the destructor do. It leaves the root's renderer
// alone; a subclass that wants the picture back must turn it on itself.
void RevealSurface::Release() {
  if (childNode) childNode->Destroy();
  childNode = nullptr;
  tex4Render = nullptr;
}

float RevealSurface::SetScale(float distance) {
  constexpr float kFloor = 0.05f;
  const float scale = distance < 100 ? 0.5f - 0.005f * distance : 0.425f - 0.00125f * distance;
  return std::max(scale, kFloor);
}

// At 100 pixels per unit with `frame.min` at (-1, -1), the local point (0, 0.5) becomes (100,
// 150). The result is not clamped, so a point beside the picture lies outside its pixel range.
Vec2 RevealSurface::WorldPos2Texture(Vec3 position) const {
  if (!rootView) return Vec2(0);
  // In the picture's own pixels, whatever density it was baked at and however its root is scaled.
  return (Vec2(rootView->ToLocal(position)) - frame.min) * pixelsPerUnit;
}

// A picture without opaque pixels counts as done, which also spares the ProgressOf methods a
// division by zero.
float RevealSurface::Progress() const { return totalPixels == 0 ? 1.0f : ProgressOf(opaquePixelCount); }

// Replaces whatever stroke there was and draws nothing, so a press without a move leaves no mark.
// `speeds` begins with a 0 so that it has one entry for each dot.
void RevealSurface::StartPaint(Vec3 worldPos) {
  TouchInfo touch;
  touch.dots = {WorldPos2Texture(worldPos)};
  touch.worlds = {worldPos};
  touch.speeds = {0};
  touch.handledDots = 3;
  touchInfos = {std::move(touch)};
  _started = true;
}

void RevealSurface::OnMove(Vec3 worldPos) {
  // A move without a stroke begins one, rather than reading a stroke that is not there.
  if (!_started || touchInfos.empty()) return StartPaint(worldPos);
  TouchInfo& touch = touchInfos.front();
  const Vec2 point = WorldPos2Texture(worldPos);
  const float step = glm::distance(touch.dots.back(), point);
  touch.dots.push_back(point);
  touch.worlds.push_back(worldPos);
  touch.speeds.push_back(step);
  touch.brushScale = SetScale(step);
  ThreeOrderBezierCurse(touch);
  Show();

  const float progress = Progress();
  // The surface must outlive this call, since the threshold and OnComplete are read after it. The
  // threshold is tested on each move, so OnComplete can be called more than once.
  if (OnProgress) OnProgress(progress);
  if (progress >= completeThershold && OnComplete) OnComplete();
}

// Measured in picture pixels from the last dot taken. Without a stroke it answers true, so that
// the first point is let through.
bool RevealSurface::FarEnough(Vec3 worldPos) const {
  if (!_started || touchInfos.empty() || touchInfos.front().dots.empty()) return true;
  return glm::distance(touchInfos.front().dots.back(), WorldPos2Texture(worldPos)) >= kFeedPixels;
}

void RevealSurface::StopPaint() {
  touchInfos.clear();
  _started = false;
}

// Until four points are known, the newest one gets a single stamp. From then on a cubic curve runs
// from the oldest of the four to the newest, and the window moves on by one point, so neighbouring
// curves overlap.
void RevealSurface::ThreeOrderBezierCurse(TouchInfo& touch) {
  std::vector<Vec2>& dots = touch.dots;
  if (dots.size() < 4) return DrawBrush(Truncated(dots.back()), touch.brushScale);

  ++touch.handledDots;
  const Vec2 a = dots[0], b = dots[1], c = dots[2], d = dots[3];
  const Vec2 midAC = (a + c) / 2.0f, midBD = (b + d) / 2.0f;
  // With a at (0, 0), b at (10, 10) and c at (20, 0), the middle of a and c is (10, 0) and b is
  // pulled from (10, 10) to (10, 15).
  const Vec2 pulledB = midAC + (b - midAC) * kPullB, pulledC = midBD + (c - midBD) * kPullC;
  // A very short curve can give 0 stamps; the loop is then skipped, and with it the division by
  // `stamps`.
  const int stamps = static_cast<int>(glm::distance(a, pulledC) / kSegmentLength * static_cast<float>(num));
  const std::vector<float>& speeds = touch.speeds;
  for (int i = 0; i < stamps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(stamps), u = 1 - t;
    const Vec2 point = u * u * u * a + 3 * u * u * t * pulledB + 3 * u * t * t * pulledC + t * t * t * d;
    // The brush size follows the speed between the first and the fourth point, so that it changes
    // along the curve and not in one jump.
    const float speed = speeds[0] + (speeds[3] - speeds[0]) * t;
    DrawBrush(Truncated(point), SetScale(speed));
  }
  // Dots and speeds lose their oldest entry together, which keeps `speeds[i]` the speed at
  // `dots[i]`.
  dots = {b, c, d};
  touch.speeds.erase(touch.speeds.begin());
}

// Centres the brush on `at` and takes its alpha as the strength of the mix; its colours play no
// part. A stamp 5 pixels wide at x 20 has its left edge at 17.5 and visits columns 17 to 22;
// column 22 is then dropped because its centre gives u = 1, which leaves 17 to 21.
void RevealSurface::DrawBrush(Vec2 at, float scale) {
  if (brush.data.empty() || painted.data.empty()) return;
  scale *= brushFactor;
  const float width = static_cast<float>(brush.width) * scale, height = static_cast<float>(brush.height) * scale;
  if (width <= 0 || height <= 0) return;
  // Listeners hear of the stamp before the clipping, so even one that misses the picture is
  // reported, with `brushFactor` already in its scale.
  if (OnStamp && rootView) OnStamp(rootView->ToWorld(Vec3(at / pixelsPerUnit + frame.min, 0)), scale);
  const float left = at.x - width / 2, bottom = at.y - height / 2;
  const int x0 = std::max(static_cast<int>(std::floor(left)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(left + width)), painted.width);
  const int y0 = std::max(static_cast<int>(std::floor(bottom)), 0);
  const int y1 = std::min(static_cast<int>(std::ceil(bottom + height)), painted.height);
  bool changed = false;
  for (int y = y0; y < y1; ++y) {
    const float v = (static_cast<float>(y) + 0.5f - bottom) / height;
    if (v < 0 || v >= 1) continue;
    const int brushRow = brush.height - 1 - std::min(static_cast<int>(v * brush.height), brush.height - 1);
    const int row = painted.height - 1 - y;
    for (int x = x0; x < x1; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - left) / width;
      if (u < 0 || u >= 1) continue;
      const uint8_t shape = brush.At(std::min(static_cast<int>(u * brush.width), brush.width - 1), brushRow).a;
      if (shape == 0) continue;
      // An empty `paintable` means that there is no limit.
      if (!paintable.data.empty() && !Opaque(paintable.At(x, row))) continue;
      Rgba shown = painted.At(x, row);
      Blend(shown, picture.At(x, row), shape);
      SetPixel(x, row, shown);
      changed = true;
    }
  }
  // Turns the upward range into rows from the top: in a picture 100 high, y from 10 up to 20
  // becomes rows 80 up to 90, the end not included.
  if (changed) Touched({x0, painted.height - y1, x1, painted.height - y0});
}

void RevealSurface::StampAt(Vec3 worldPos) {
  // DrawBrush scales by the factor; a stamp of its own is at the brush's own size.
  if (brushFactor > 0) DrawBrush(WorldPos2Texture(worldPos), 1 / brushFactor);
  Show();
}

// Does not upload: the stamp waits in the dirty area until the next Show, so that several can go
// up together.
void RevealSurface::StampAt(Vec3 worldPos, float scale) {
  if (brushFactor > 0) DrawBrush(WorldPos2Texture(worldPos), scale / brushFactor);
}

void RevealSurface::SetBrush(const SpritePtr& shape) { brush = shape ? shape->Read() : Pixels(); }

// Changes to `painted` after construction go through here, or the count would drift. A pixel that
// turns opaque adds 1 and one that stops being opaque takes 1 away, provided the picture is opaque
// there.
void RevealSurface::SetPixel(int x, int row, Rgba to) {
  Rgba& shown = painted.At(x, row);
  const bool under = Opaque(picture.At(x, row));
  opaquePixelCount += static_cast<int>(under && Opaque(to)) - static_cast<int>(under && Opaque(shown));
  shown = to;
}

// Grows the dirty area to hold both rectangles: (2, 2, 5, 5) and (4, 1, 9, 3) make (2, 1, 9, 5). A
// right edge not beyond the left one marks it as empty.
void RevealSurface::Touched(glm::ivec4 area) {
  dirty = dirty.z <= dirty.x ? area
                             : glm::ivec4(glm::min(dirty.x, area.x), glm::min(dirty.y, area.y),
                                          glm::max(dirty.z, area.z), glm::max(dirty.w, area.w));
}

void RevealSurface::Show() {
  if (dirty.z <= dirty.x || dirty.w <= dirty.y) return;
  // Only what this move stamped goes up to the screen, once for all its stamps.
  if (tex4Render) {
    // Into the same buffer each time, which soon holds the largest patch of a stroke: a stroke allocates nothing.
    patch.width = dirty.z - dirty.x;
    patch.height = dirty.w - dirty.y;
    patch.data.resize(static_cast<size_t>(patch.width) * patch.height);
    for (int y = 0; y < patch.height; ++y) std::copy_n(&painted.At(dirty.x, dirty.y + y), patch.width, &patch.At(0, y));
    // The shape masks the uploaded patch but not `painted`, so pixels hidden by it still count
    // towards the progress.
    if (!meshShape.data.empty()) {
      for (int y = 0; y < patch.height; ++y)
        for (int x = 0; x < patch.width; ++x)
          if (!Opaque(meshShape.At(dirty.x + x, dirty.y + y))) patch.At(x, y) = Rgba{};
    }
    tex4Render->Write(dirty.x, dirty.y, patch);
  }
  dirty = glm::ivec4(0);
}

// Uncovering

Paint2Show::Paint2Show(Node& view, const SpritePtr& paintPattern, float completePercent, const SpritePtr& meshTpl)
    : RevealSurface(view, paintPattern, completePercent, false) {
  if (!meshTpl) return;
  // Read at the picture's size, so that each of its pixels has one of the shape's.
  Pixels shape = meshTpl->Read();
  meshShape = Pixels(painted.width, painted.height);
  if (shape.data.empty()) return;
  for (int y = 0; y < painted.height; ++y)
    for (int x = 0; x < painted.width; ++x)
      meshShape.At(x, y) = shape.At(x * shape.width / painted.width, y * shape.height / painted.height);
}

Paint2Show::~Paint2Show() = default;

// Soft brushes build up over several stamps: at strength 128 an alpha of 0 goes towards 255 by way
// of 128 and then 192.
void Paint2Show::Blend(Rgba& shown, Rgba picture, uint8_t brush) const { shown = Lerp(shown, picture, brush); }

float Paint2Show::ProgressOf(int opaque) const { return static_cast<float>(opaque) / static_cast<float>(totalPixels); }

// Drops the painted copy and shows the whole picture, however much of it had been painted.
void Paint2Show::SetComplete() {
  Release();
  if (rootRenderer) rootRenderer->SetEnabled(true);
}

// The root's renderer takes over from the child before the fade, so the whole picture fades out,
// not just the painted part.
void Paint2Show::DoHideFun() {
  if (childNode) childNode->SetActive(false);
  if (!rootRenderer) return;
  rootRenderer->SetEnabled(true);
  Tweens::Fade(*rootRenderer, 0, kFadeSeconds);
}

// Rubbing away

PaintAndErase::PaintAndErase(Node& view, const SpritePtr& paintPattern, float completePercent)
    : RevealSurface(view, paintPattern, completePercent, true) {}

PaintAndErase::~PaintAndErase() = default;

// All four channels fall together, which keeps the colour in step with the alpha in premultiplied
// pixels.
void PaintAndErase::Blend(Rgba& shown, Rgba, uint8_t brush) const { shown = Lerp(shown, Rgba{}, brush); }

float PaintAndErase::ProgressOf(int opaque) const {
  // With 1000 opaque pixels in the picture and 50 of them left, the share done is 0.95.
  return 1 - static_cast<float>(opaque) / static_cast<float>(totalPixels);
}

// The count falls to 0 and Progress becomes 1, but neither OnProgress nor OnComplete is called
// from here.
void PaintAndErase::ClearAll() {
  for (int row = 0; row < painted.height; ++row)
    for (int x = 0; x < painted.width; ++x) SetPixel(x, row, Rgba{});
  Touched({0, 0, painted.width, painted.height});
  Show();
}

// `pos` is the centre in picture pixels, and `rotation` is in degrees, counterclockwise. It pays
// no heed to `paintable`, and opaque pixels laid over rubbed ones raise the count again, which
// lowers the progress.
void PaintAndErase::DrawTexture(const Pixels& tex, Vec2 pos, float rotation, float scale) {
  if (tex.data.empty() || painted.data.empty() || scale <= 0) return;
  const Vec2 half = Vec2(tex.width, tex.height) * scale / 2.0f;
  const float radians = glm::radians(rotation), cosine = std::cos(radians), sine = std::sin(radians);
  // The box round the turned picture, and for each pixel in it the picture's own pixel under it, turned back.
  const float reach = glm::length(half);
  // Half the diagonal reaches the corners at any angle: for 60 by 80 pixels at scale 1 it is 50.
  const int x0 = std::max(static_cast<int>(std::floor(pos.x - reach)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(pos.x + reach)), painted.width);
  const int y0 = std::max(static_cast<int>(std::floor(pos.y - reach)), 0);
  const int y1 = std::min(static_cast<int>(std::ceil(pos.y + reach)), painted.height);
  if (x0 >= x1 || y0 >= y1) return;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 d = Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - pos;
      // Adding `half` moves the origin from the centre of the drawn picture to its lower left
      // corner.
      const Vec2 local = Vec2(cosine * d.x + sine * d.y, -sine * d.x + cosine * d.y) + half;
      if (local.x < 0 || local.y < 0 || local.x >= half.x * 2 || local.y >= half.y * 2) continue;
      const int u = std::min(static_cast<int>(local.x / scale), tex.width - 1);
      const int v = std::min(static_cast<int>(local.y / scale), tex.height - 1);
      const Rgba drawn = tex.At(u, tex.height - 1 - v);
      if (drawn.a == 0) continue;
      const int row = painted.height - 1 - y;
      // Over what is there, as premultiplied pixels are laid one over another.
      const Rgba under = painted.At(x, row);
      const auto over = [&drawn](uint8_t top, uint8_t below) {
        // The drawn colour already carries its alpha, so only what lies below is weakened: 128 at
        // alpha 128 over 255 gives 128 + 127 = 255.
        return static_cast<uint8_t>(top + (below * (255 - drawn.a) + 127) / 255);
      };
      SetPixel(x, row,
               {over(drawn.r, under.r), over(drawn.g, under.g), over(drawn.b, under.b), over(drawn.a, under.a)});
    }
  }
  Touched({x0, painted.height - y1, x1, painted.height - y0});
  Show();
}

// Once completed, the stroke is kept and `_started` stays as it is.
void PaintAndErase::StopPaint() {
  if (!completed) RevealSurface::StopPaint();
}

// Unlike Paint2Show, this leaves the root's renderer off, so the picture is gone for good.
void PaintAndErase::SetComplete() {
  Release();
  completed = true;
}

// Spraying

SprayPaint::SprayPaint(Node& view, const SpritePtr& paintPattern) : RevealSurface(view, paintPattern, 1, true) {}

SprayPaint::~SprayPaint() = default;

// An alpha of 0 selects the eraser and keeps the last paint colour. Any other alpha paints at full
// strength, so 0.5 is stored as 255.
void SprayPaint::SetColor(Color color) {
  erasing = color.a == 0;
  if (!erasing) paint = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
}

// False means that nothing was changed: one of the pictures is empty, or the sizes differ and
// `stretch` is off.
bool SprayPaint::Restore(Pixels kept, bool stretch) {
  if (painted.data.empty() || kept.data.empty()) return false;
  if (kept.width != painted.width || kept.height != painted.height) {
    if (!stretch) return false;
    kept = Stretched(kept, painted.width, painted.height);
  }
  for (int row = 0; row < painted.height; ++row)
    for (int x = 0; x < painted.width; ++x) SetPixel(x, row, kept.At(x, row));
  Touched({0, 0, painted.width, painted.height});
  Show();
  return true;
}

// Opaque pixels of the shape can no longer be painted. Cuts add up, and a shape of another size
// than the picture is ignored.
void SprayPaint::CutOut(const Pixels& shape) {
  if (shape.width != picture.width || shape.height != picture.height) return;
  // The first cut starts from a mask that is open everywhere, since up to then the empty mask
  // stood for just that.
  if (paintable.data.empty()) paintable = Pixels(picture.width, picture.height, Rgba{255, 255, 255, 255});
  for (size_t i = 0; i < shape.data.size(); ++i)
    if (Opaque(shape.data[i])) paintable.data[i] = Rgba{};
}

void SprayPaint::CutOut(const Pixels& shape, Rect bounds) {
  if (shape.data.empty() || picture.data.empty()) return;
  // Laid over the rectangle that the shape covers on the picture, nearest pixel to nearest pixel.
  const Vec2 low = WorldPos2Texture(Vec3(bounds.min, 0)), high = WorldPos2Texture(Vec3(bounds.max, 0));
  const float w = high.x - low.x, h = high.y - low.y;
  if (w <= 0 || h <= 0) return;
  if (paintable.data.empty()) paintable = Pixels(picture.width, picture.height, Rgba{255, 255, 255, 255});
  const int x0 = std::max(static_cast<int>(low.x), 0), x1 = std::min(static_cast<int>(high.x), picture.width);
  const int y0 = std::max(static_cast<int>(low.y), 0), y1 = std::min(static_cast<int>(high.y), picture.height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // For a shape 10 pixels wide laid over 40, the offset 39 gives 9.75 and reads column 9.
      const int u = std::min(static_cast<int>((static_cast<float>(x) - low.x) / w * shape.width), shape.width - 1);
      const int v = std::min(static_cast<int>((static_cast<float>(y) - low.y) / h * shape.height), shape.height - 1);
      if (Opaque(shape.At(u, shape.height - 1 - v))) paintable.At(x, picture.height - 1 - y) = Rgba{};
    }
}

// Opens the whole rectangle again, including what other shapes had cut there. `margin` is in
// picture pixels: x from 10.6 to 20.4 with a margin of 2 opens columns 8 to 21.
void SprayPaint::Uncut(Rect bounds, int margin) {
  if (paintable.data.empty()) return;
  const Vec2 low = WorldPos2Texture(Vec3(bounds.min, 0)), high = WorldPos2Texture(Vec3(bounds.max, 0));
  const int x0 = std::max(static_cast<int>(low.x) - margin, 0);
  const int x1 = std::min(static_cast<int>(high.x) + margin, picture.width);
  const int y0 = std::max(static_cast<int>(low.y) - margin, 0);
  const int y1 = std::min(static_cast<int>(high.y) + margin, picture.height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) paintable.At(x, picture.height - 1 - y) = Rgba{255, 255, 255, 255};
}

// Cuts out the reverse of the picture, so cuts made earlier stay in force.
void SprayPaint::PaintOnlyOnPicture() {
  Pixels outside(picture.width, picture.height);
  for (size_t i = 0; i < picture.data.size(); ++i)
    if (!Opaque(picture.data[i])) outside.data[i] = Rgba{255, 255, 255, 255};
  CutOut(outside);
}

bool SprayPaint::Paintable(int x, int row) const { return paintable.data.empty() || Opaque(paintable.At(x, row)); }

// If nothing can be read, or Restore refuses the size, the surface stays as it is and the caller
// is not told.
void SprayPaint::LoadKept(const std::string& file, bool stretch) {
  if (std::optional<Pixels> kept = ReadSavedPicture(file)) Restore(std::move(*kept), stretch);
}

// Saves the painted pixels without the cut-out mask, so the cuts have to be made again after
// loading.
void SprayPaint::Keep(const std::string& file) const {
  if (!painted.data.empty()) DataFolder::Get().Write(file, EncodePng(painted));
}

// The eraser brings back the bare picture, not a hole.
void SprayPaint::Blend(Rgba& shown, Rgba picture, uint8_t brush) const {
  shown = Lerp(shown, erasing ? picture : paint, brush);
}

// Spraying has no end to reach: below the constructor's threshold of 1, this keeps OnMove from
// calling OnComplete, except over a picture without opaque pixels, where Progress gives 1.
float SprayPaint::ProgressOf(int /*opaque*/) const { return 0; }

}  // namespace tt
