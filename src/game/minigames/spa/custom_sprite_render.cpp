#include "game/minigames/spa/custom_sprite_render.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "game/props/paint_reveal.h"

namespace tt {

DEFINE_TYPE(HZCustomSpriteRender);

namespace {

/// A step of more than `distence` is filled with this many stamps between the two points, and the new point waits for
/// the next frame.
constexpr int kFillStamps = 9;
/// The stamps are placed by the tool's point in the world, and a step is measured there at the screen's density at
/// 1920 x 1080, where a unit is 100 pixels, rather than through a camera of its own.
constexpr float kScreenPixelsPerUnit = 100;
/// Enabled again above this, the mask does not count again; this is fixed, whatever `finishProgress` is.
constexpr float kRecountBelow = 0.98f;

uint8_t Mix(uint8_t a, uint8_t b, uint8_t amount) {
  return static_cast<uint8_t>((a * (255 - amount) + b * amount + 127) / 255);
}

Rgba Lerp(Rgba from, Rgba to, uint8_t amount) {
  return {Mix(from.r, to.r, amount), Mix(from.g, to.g, amount), Mix(from.b, to.b, amount), Mix(from.a, to.a, amount)};
}

/// A disc, softened over its outermost pixel.
Pixels Disc(float radius) {
  const int side = std::max(1, static_cast<int>(std::ceil(radius * 2)));
  Pixels disc(side, side);
  const float middle = static_cast<float>(side) / 2;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float away = std::hypot(static_cast<float>(x) + 0.5f - middle, static_cast<float>(y) + 0.5f - middle);
      const float alpha = std::clamp(radius - away + 0.5f, 0.0f, 1.0f);
      disc.At(x, y) = {255, 255, 255, static_cast<uint8_t>(alpha * 255)};
    }
  return disc;
}

/// The shared surface, stamping discs that either bring the picture out or take it away.
class MaskSurface final : public RevealSurface {
 public:
  MaskSurface(Node& view, bool reveals) : RevealSurface(view, nullptr, 1, !reveals), reveals(reveals) {}

  int Width() const { return picture.width; }

 protected:
  void Blend(Rgba& shown, Rgba original, uint8_t brush) const override {
    shown = Lerp(shown, reveals ? original : Rgba{}, brush);
  }
  float ProgressOf(int opaque) const override {
    const float shown = static_cast<float>(opaque) / static_cast<float>(totalPixels);
    return reveals ? shown : 1 - shown;
  }

 private:
  bool reveals;
};

}  // namespace

HZCustomSpriteRender::HZCustomSpriteRender() = default;
HZCustomSpriteRender::~HZCustomSpriteRender() = default;

void HZCustomSpriteRender::OnCreate() {
  ChoseSp();
  counting = isCalculateProcess;
}

void HZCustomSpriteRender::OnEnable() {
  if (dragtumo && tianchong <= kRecountBelow && isCalculateProcess) counting = true;
}

// Its pictures go with it, not when the game ends.
void HZCustomSpriteRender::OnDestroy() { surface.reset(); }

float HZCustomSpriteRender::BrushRadiusPixels() const {
  const auto* mask = static_cast<const MaskSurface*>(surface.get());
  return mask ? BRUSH_SCALE * static_cast<float>(mask->Width()) : 0;
}

void HZCustomSpriteRender::ChoseSp() {
  tianchong = 0;
  countWaiting = false;
  surface.reset();
  surface = std::make_unique<MaskSurface>(node(), isPaint);
  surface->SetBrush(Disc(BrushRadiusPixels()));
}

void HZCustomSpriteRender::ClearSp() {
  canuse = false;
  ChoseSp();
}

void HZCustomSpriteRender::ExecuteHandleAtPos(Vec3 worldPos) {
  if (!surface) return;
  // Only a point strictly inside the picture's frame counts, so a tool resting on its edge leaves it as it is.
  const Vec2 size(static_cast<float>(surface->Painted().width), static_cast<float>(surface->Painted().height));
  const Vec2 inPixels = surface->WorldPos2Texture(worldPos);
  if (inPixels.x <= 0 || inPixels.y <= 0 || inPixels.x >= size.x || inPixels.y >= size.y) return;
  surface->StampAt(worldPos);
  countWaiting = true;
}

void HZCustomSpriteRender::Update() {
  if (!canuse || !dragtumo) {
    hasOldPos = false;
    return;
  }
  const Vec3 point = dragtumo->Position();
  const Vec3 step = point - oldpos;
  if (!hasOldPos || glm::length(Vec2(step)) * kScreenPixelsPerUnit <= distence) {
    ExecuteHandleAtPos(point);
  } else {
    // A long step is filled in between, and the new point itself is stamped no sooner than the next frame.
    for (int i = 1; i <= kFillStamps; ++i)
      ExecuteHandleAtPos(oldpos + step * (static_cast<float>(i) / (kFillStamps + 1)));
  }
  oldpos = point;
  hasOldPos = true;

  if (!counting) return;
  // A picture with nothing visible in it has nothing to wipe: it is done as soon as a tool works on it.
  const bool empty = !surface || surface->TotalPixels() == 0;
  if (!empty && !countWaiting) return;
  // The surface keeps its count as it stamps, so the share is read at once, with no count to wait for.
  tianchong = std::max(tianchong, empty ? 1.0f : surface->Progress());
  countWaiting = false;
  if (tianchong > finishProgress) Finish();
}

void HZCustomSpriteRender::Finish() {
  Log::Info("{}: done", node().Path());
  canuse = false;
  counting = false;
  onPaintFin();
}

}  // namespace tt
