#include "game/decoration/roller/wall_paint.h"

#include <cmath>

#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(Fake3DWallItem);

namespace {

// A pattern at least this many pixels high is a whole wall's height, drawn once rather than repeated up it.
constexpr float kFullHeightPixels = 800;
// Side walls face away from the light.
constexpr float kSlantShade = 0.8f;

struct FillNames {
  const char* enable;
  const char* texture;
  const char* color;
  const char* repeatY;
  const char* offset;
  const char* shear;
  const char* xs;
  const char* ys;
};
constexpr FillNames kMain{"_MaskEnable", "_MaskTex",     "_MaskColor", "_RepeatY",
                          "_TexOffset",  "_ReflectionY", "_Xs",        "_Ys"};
constexpr FillNames kIncoming{"_SubMaskEnable", "_SubMaskTex",     "_SubMaskColor", "_SubRepeatY",
                              "_SubTexOffset",  "_SubReflectionY", "_SubXs",        "_SubYs"};

Vec4 BoxOf(SpriteRenderer& renderer) {
  const Rect box = renderer.Bounds();
  return {box.min.x, box.min.y, box.Width(), box.Height()};
}

}  // namespace

std::vector<FillLayout> LayOutFill(Vec2 fillPixels, std::span<const PieceShape> pieces) {
  std::vector<FillLayout> layouts;
  const float fw = fillPixels.x, fh = fillPixels.y;
  if (fw <= 0 || fh <= 0) return layouts;
  float g = 0;
  for (const PieceShape& piece : pieces) {
    const float w = piece.pixels.x, h = piece.pixels.y;
    const float radians = glm::radians(piece.rotation);
    const float c = std::cos(radians);
    const float r = piece.rotation != 0 && h > 0 ? w * std::tan(radians) / h : 0;
    FillLayout layout;
    layout.offset = g;
    layout.shearLeft = r > 0 ? 0 : -r;
    layout.shearRight = std::max(r, 0.f);
    layout.xs = w / c / fw;
    layout.ys = h / fh;
    layout.repeatY = fh < kFullHeightPixels;
    layout.shade = piece.rotation != 0 ? kSlantShade : 1;
    layouts.push_back(layout);
    // The next piece goes on where this one's unfolded width leaves the pattern.
    g = std::fmod(w / c - fw * (1 - g), fw) / fw;
  }
  return layouts;
}

void Fake3DWallItem::Write(const WallFill& fill, bool incoming) {
  const FillNames& names = incoming ? kIncoming : kMain;
  std::vector<PieceShape> shapes;
  for (const WallItem& wall : walls) {
    shapes.push_back(
        {wall.spr && wall.spr->sprite ? wall.spr->sprite->Size() * kPixelsPerUnit : Vec2(0), wall.rotation});
  }
  const Vec2 fillPixels = fill.texture ? fill.texture->Size() * std::max(fill.ratio, 0.01f) : Vec2(0);
  const std::vector<FillLayout> layouts = LayOutFill(fillPixels, shapes);
  for (size_t i = 0; i < walls.size() && i < layouts.size(); ++i) {
    if (!walls[i].spr) continue;
    MaterialProperties& properties = walls[i].spr->overrides;
    const FillLayout& layout = layouts[i];
    const Color tint = fill.color;
    properties.SetColor(names.color, {tint.r * layout.shade, tint.g * layout.shade, tint.b * layout.shade, 1});
    properties.SetTexture(names.texture, fill.texture);
    properties.SetInt(names.repeatY, layout.repeatY ? 1 : 0);
    properties.SetVector(names.offset, {layout.offset, 0, 0, 0});
    properties.SetVector(names.shear, {layout.shearLeft, layout.shearRight, 1, 1});
    properties.SetFloat(names.xs, layout.xs);
    properties.SetFloat(names.ys, layout.ys);
    properties.SetVector("_Rect", BoxOf(*walls[i].spr));
    properties.SetFloat("_FocusRatio", focusRatio);
    properties.SetInt(names.enable, 1);
    if (!incoming) properties.SetInt(kIncoming.enable, 0);
  }
}

void Fake3DWallItem::SetThreshold(float radius) {
  for (const WallItem& wall : walls) {
    if (wall.spr) wall.spr->overrides.SetFloat("_DisThreshold", radius);
  }
}

void Fake3DWallItem::ApplyTex(const WallFill& fill) {
  if (!fill.texture) return ResetStart();
  Write(fill, false);
}

void Fake3DWallItem::SetNewTex(const WallFill& fill) {
  spread.Complete();
  if (!fill.texture) return;
  Write(fill, true);
  SetThreshold(kPreviewRadius);
}

void Fake3DWallItem::SetEffect(Vec2 worldPoint) {
  for (const WallItem& wall : walls) {
    if (wall.spr) wall.spr->overrides.SetVector("_EffectPos", {worldPoint, 0, 0});
  }
}

void Fake3DWallItem::ResetEffect() {
  for (const WallItem& wall : walls) {
    if (wall.spr) wall.spr->overrides.SetInt(kIncoming.enable, 0);
  }
  SetThreshold(kPreviewRadius);
}

void Fake3DWallItem::ChangeTex(const WallFill& fill, std::function<void()> onDone) {
  SetNewTex(fill);
  spread.Complete();
  // From the preview's radius, so that the pattern around the roller does not first shrink away.
  spread = Tweens::Between(*this, kPreviewRadius, kSpreadRadius, kSpreadSeconds, [this](float radius) {
             SetThreshold(radius);
           }).OnComplete(this, [this, fill, onDone = std::move(onDone)] {
    ApplyTex(fill);
    SetThreshold(kPreviewRadius);
    if (onDone) onDone();
  });
}

void Fake3DWallItem::ResetStart() {
  spread.Complete();
  for (const WallItem& wall : walls) {
    if (!wall.spr) continue;
    wall.spr->overrides.SetInt(kMain.enable, 0);
    wall.spr->overrides.SetInt(kIncoming.enable, 0);
    wall.spr->overrides.SetTexture(kMain.texture, nullptr);
    wall.spr->overrides.SetTexture(kIncoming.texture, nullptr);
  }
  SetThreshold(kPreviewRadius);
}

void Fake3DWallItem::LateUpdate() {
  // The room may have been zoomed: the fill is laid out across each picture where it is drawn now.
  if (walls.empty() || !walls.front().spr) return;
  const Rect now = walls.front().spr->Bounds();
  if (now == lastBounds) return;
  lastBounds = now;
  for (const WallItem& wall : walls) {
    if (wall.spr) wall.spr->overrides.SetVector("_Rect", BoxOf(*wall.spr));
  }
}

}  // namespace tt
