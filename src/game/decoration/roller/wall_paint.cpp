/*
 * Paints a row of wall pieces with one running pattern, first as a live preview and then as
 * finished pictures. `LayOutFill` works out where the pattern falls on each piece; `Write` hands
 * that layout to the material of a piece or of the overlay in front of it, and `Bake` paints it
 * into new sprites. A roller's path is `SetNewTex`, then `SetEffect` as it moves, then
 * `ResetEffect`, or `ChangeTex`, which widens the radius and ends in `ApplyTex`. `walls`,
 * `ownPictures` and `overlays` go by the same index.
 */
#include "game/decoration/roller/wall_paint.h"

#include <cmath>
#include <map>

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

// A painted picture is kept at half its size: the patterns are soft, and it is a quarter of the memory.
constexpr float kBakeScale = 0.5f;

/// The shape of a piece's own picture, at the baked size. Decoded once for each picture.
const Pixels& ShapeOf(const Sprite& sprite) {
  static std::map<const Sprite*, Pixels> shapes;
  auto [found, isNew] = shapes.try_emplace(&sprite);
  if (!isNew) return found->second;
  const Pixels whole = sprite.Read();
  Pixels& shape = found->second;
  shape = Pixels(std::max(1, static_cast<int>(whole.width * kBakeScale)),
                 std::max(1, static_cast<int>(whole.height * kBakeScale)));
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      // Takes the nearest pixel, not an average: column 3 of the shape reads column 6 of the
      // picture.
      const int fromX = std::min(whole.width - 1, static_cast<int>(x / kBakeScale));
      const int fromY = std::min(whole.height - 1, static_cast<int>(y / kBakeScale));
      shape.At(x, y) = whole.At(fromX, fromY);
    }
  }
  return shape;
}

// Brings a value into the range from 0 up to 1, negative ones too: -0.25 gives 0.75, where `fmod`
// would keep the sign.
float Wrap(float value) { return value - std::floor(value); }

constexpr std::string_view kOverlayName = "paintPreview";
constexpr float kOverlayLift = 0.001f;
// Beyond the preview's radius, for its soft edge.
constexpr float kOverlayMargin = 0.2f;

/// Makes `part` the part of `sprite` inside `clip`, in the sprite's own space. It reuses what `part` holds, so that a
/// preview that follows the finger allocates nothing.
void ClipSprite(const Sprite& sprite, const Rect& clip, Sprite& part) {
  part.tiles.clear();
  part.frame = sprite.frame;
  part.pixelsPerUnit = sprite.pixelsPerUnit;
  part.name = sprite.name;
  for (const Sprite::Tile& tile : sprite.tiles) {
    const Rect area{glm::max(tile.area.min, clip.min), glm::min(tile.area.max, clip.max)};
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) continue;
    // The texture's coordinates run down from the tile's top left corner.
    auto uvAt = [&](Vec2 point) {
      const Vec2 along = (point - tile.area.min) / tile.area.Size();
      // The vertical axis turns over: a point on the tile's bottom edge has an `along.y` of 0 and
      // takes `uv.max.y`.
      return Vec2(tile.uv.min.x + along.x * tile.uv.Width(), tile.uv.max.y - along.y * tile.uv.Height());
    };
    const Vec2 topLeft = uvAt({area.min.x, area.max.y}), bottomRight = uvAt({area.max.x, area.min.y});
    part.tiles.push_back({tile.texture, area, Rect{topLeft, bottomRight}, false});
  }
}

Vec4 BoxOf(SpriteRenderer& renderer) {
  const Rect box = renderer.Bounds();
  return {box.min.x, box.min.y, box.Width(), box.Height()};
}

}  // namespace

std::vector<FillLayout> LayOutFill(Vec2 fillPixels, std::span<const PieceShape> pieces) {
  std::vector<FillLayout> layouts;
  const float fw = fillPixels.x, fh = fillPixels.y;
  // No layouts for an empty pattern, which also keeps the divisions below from zero. Callers stop
  // at `layouts.size()`, so nothing is painted then.
  if (fw <= 0 || fh <= 0) return layouts;
  float g = 0;
  for (const PieceShape& piece : pieces) {
    const float w = piece.pixels.x, h = piece.pixels.y;
    const float radians = glm::radians(piece.rotation);
    const float c = std::cos(radians);
    // The pattern's drop across the whole piece, as a share of its height: 200 wide and 400 high
    // at 45 degrees gives 0.5. A positive slant drops the right edge and a negative one the left,
    // so one of the two shears is always 0.
    const float r = piece.rotation != 0 && h > 0 ? w * std::tan(radians) / h : 0;
    FillLayout layout;
    layout.offset = g;
    layout.shearLeft = r > 0 ? 0 : -r;
    layout.shearRight = std::max(r, 0.f);
    // Dividing by the cosine unfolds the slanted piece: 200 pixels at 60 degrees count as 400,
    // which is 4 times across a pattern 100 wide.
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

// Works backwards: for each pixel of the shape that is not transparent, it finds the point of the
// pattern that falls there, averages a small block around it, then applies tint, shade and alpha.
Pixels BakeFill(const Pixels& shape, const Pixels& pattern, const FillLayout& layout, Color color, float focusRatio,
                float scale) {
  Pixels baked(shape.width, shape.height);
  // Without this the remainders below would divide by zero.
  if (pattern.width == 0 || pattern.height == 0) return baked;
  const Color tint{color.r * layout.shade, color.g * layout.shade, color.b * layout.shade, 1};
  // The pattern as the wall shows it: at full size a pixel of the pattern a pixel of the screen, here two at a time.
  const int samples = std::max(1, static_cast<int>(std::round(1 / scale)));
  for (int y = 0; y < baked.height; ++y) {
    const float up = 1 - (y + 0.5f) / baked.height;
    // The width of this row against the bottom one, from about 1 at the bottom to `focusRatio` at
    // the top. At 0.5 the top row's `across` runs from -0.5 to 1.5, so twice as much of the
    // pattern is squeezed in. The floor of 0.05 keeps the division from zero.
    const float narrow = 1 + (std::max(focusRatio, 0.05f) - 1) * up;
    for (int x = 0; x < baked.width; ++x) {
      const uint8_t alpha = shape.At(x, y).a;
      if (alpha == 0) continue;
      const float along = (x + 0.5f) / baked.width;
      const float across = 0.5f + (along - 0.5f) / narrow;
      const float drop = layout.shearLeft + (layout.shearRight - layout.shearLeft) * along;
      float u = across * layout.xs + layout.offset;
      // Measured from the top edge down. Above the dropped top of the pattern this is negative,
      // which a repeating pattern wraps and a tall one holds at its first row.
      float v = (1 - up - drop) * layout.ys;
      v = layout.repeatY ? Wrap(v) : std::clamp(v, 0.f, 1.f);
      u = Wrap(u);
      int sum[3] = {0, 0, 0};
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const int px = (static_cast<int>(u * pattern.width) + sx) % pattern.width;
          // A clamped `v` can be exactly 1, one row past the end, so the last row is held. Columns
          // wrap round instead, as the pattern always repeats sideways.
          const int py = std::min(pattern.height - 1, static_cast<int>(v * pattern.height) + sy) % pattern.height;
          const Rgba p = pattern.At(px, py);
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
        }
      }
      // Averages the samples and multiplies the colour by alpha in one step: four samples of 200
      // add up to 800, which at alpha 128 and a white tint gives 100. The baked picture thus has
      // premultiplied colour.
      const float share = alpha / 255.f / (samples * samples);
      auto channel = [&](int total, float tintChannel) {
        return static_cast<uint8_t>(std::clamp(std::lround(total * tintChannel * share), 0L, 255L));
      };
      baked.At(x, y) = {channel(sum[0], tint.r), channel(sum[1], tint.g), channel(sum[2], tint.b), alpha};
    }
  }
  return baked;
}

void Fake3DWallItem::KeepOwnPictures() {
  // Once taken, the pictures stay as they are, so a second coat does not mistake the first for the
  // piece's own look. `walls` must be complete before the first paint, because a change in its
  // length takes them afresh.
  if (ownPictures.size() == walls.size()) return;
  ownPictures.clear();
  for (const WallItem& wall : walls) ownPictures.push_back(wall.spr ? wall.spr->sprite : nullptr);
}

void Fake3DWallItem::Bake(const WallFill& fill) {
  KeepOwnPictures();
  std::vector<PieceShape> shapes;
  for (size_t i = 0; i < walls.size(); ++i) {
    // A piece with no picture still gets an entry of zero size: it keeps the indices in step and
    // leaves the pattern's phase unchanged for the next piece.
    shapes.push_back({ownPictures[i] ? ownPictures[i]->Size() * kPixelsPerUnit : Vec2(0), walls[i].rotation});
  }
  const Vec2 fillPixels = fill.texture->Size() * std::max(fill.ratio, 0.01f);
  const std::vector<FillLayout> layouts = LayOutFill(fillPixels, shapes);
  const Pixels pattern = fill.texture->Read();
  for (size_t i = 0; i < walls.size() && i < layouts.size(); ++i) {
    const SpritePtr& own = ownPictures[i];
    if (!walls[i].spr || !own) continue;
    const Pixels baked = BakeFill(ShapeOf(*own), pattern, layouts[i], fill.color, focusRatio, kBakeScale);
    // Half the pixels at half the pixels per unit keep the piece's size in the world: 400 pixels
    // at 100 become 200 at 50, still 4 units.
    SpritePtr painted = Sprite::Create(Texture::Create(baked), own->Pivot(), own->pixelsPerUnit * kBakeScale);
    painted->name = own->name;
    walls[i].spr->sprite = std::move(painted);
    // The picture is the paint now: it is drawn as any other.
    walls[i].spr->overrides.SetInt(kMain.enable, 0);
  }
}

// Measures the pictures now shown, painted or not, since baking keeps their size in units but for
// rounding. A null texture gives a zero size and so no layouts.
std::vector<FillLayout> Fake3DWallItem::LayOut(const WallFill& fill) const {
  std::vector<PieceShape> shapes;
  for (const WallItem& wall : walls) {
    shapes.push_back(
        {wall.spr && wall.spr->sprite ? wall.spr->sprite->Size() * kPixelsPerUnit : Vec2(0), wall.rotation});
  }
  const Vec2 fillPixels = fill.texture ? fill.texture->Size() * std::max(fill.ratio, 0.01f) : Vec2(0);
  return LayOutFill(fillPixels, shapes);
}

SpriteRenderer* Fake3DWallItem::Overlay(size_t i) {
  if (i >= walls.size() || !walls[i].spr) return nullptr;
  // Overlays are made on first use and then kept; resizing leaves those already made in place.
  overlays.resize(walls.size());
  if (!overlays[i]) {
    SpriteRenderer& piece = *walls[i].spr;
    // Just in front of the piece, in its turn of the draw order.
    Node& shown = Node::Create(std::string(kOverlayName), piece.node(), false);
    shown.SetLocalPosition({0, 0, -kOverlayLift});
    SpriteRenderer& overlay = shown.Add<SpriteRenderer>();
    overlay.sortingLayer = piece.sortingLayer;
    overlay.sortingOrder = piece.sortingOrder;
    overlay.lit = piece.lit;
    overlays[i] = overlay;
  }
  return overlays[i].get();
}

void Fake3DWallItem::ShowOverlays(bool shown) {
  for (const Ref<SpriteRenderer>& overlay : overlays) {
    if (overlay) overlay->node().SetActive(shown);
  }
}

void Fake3DWallItem::ClipOverlays() {
  for (size_t i = 0; i < overlays.size() && i < walls.size(); ++i) {
    SpriteRenderer* overlay = overlays[i].get();
    if (!overlay || !walls[i].spr || !walls[i].spr->sprite) continue;
    const Node& piece = walls[i].spr->node();
    const float scale = std::max(std::abs(piece.WorldScale().y), 1e-4f);
    const Vec2 center(piece.ToLocal(Vec3(effectPos, 0)));
    // The radius is in world units but the clip is in the piece's own: 1.5 plus the margin of 0.2
    // at a scale of 0.5 reaches 3.4 local units.
    const float reach = (threshold + kOverlayMargin) / scale;
    // Each overlay has a sprite of its own, because clipping rewrites it in place and must not
    // touch the piece's picture.
    if (!overlay->sprite) overlay->sprite = std::make_shared<Sprite>();
    ClipSprite(*walls[i].spr->sprite, {center - reach, center + reach}, *overlay->sprite);
  }
}

void Fake3DWallItem::Write(const WallFill& fill, bool incoming) {
  const FillNames& names = incoming ? kIncoming : kMain;
  const std::vector<FillLayout> layouts = LayOut(fill);
  for (size_t i = 0; i < walls.size() && i < layouts.size(); ++i) {
    if (!walls[i].spr) continue;
    SpriteRenderer* target = incoming ? Overlay(i) : walls[i].spr.get();
    if (!target) continue;
    MaterialProperties& properties = target->overrides;
    const FillLayout& layout = layouts[i];
    const Color tint = fill.color;
    properties.SetColor(names.color, {tint.r * layout.shade, tint.g * layout.shade, tint.b * layout.shade, 1});
    properties.SetTexture(names.texture, fill.texture);
    properties.SetInt(names.repeatY, layout.repeatY ? 1 : 0);
    properties.SetVector(names.offset, {layout.offset, 0, 0, 0});
    properties.SetVector(names.shear, {layout.shearLeft, layout.shearRight, 1, 1});
    properties.SetFloat(names.xs, layout.xs);
    properties.SetFloat(names.ys, layout.ys);
    // The box of the whole piece, even for an overlay that shows just a part of it, since the
    // layout is reckoned across the whole piece.
    properties.SetVector("_Rect", BoxOf(*walls[i].spr));
    properties.SetFloat("_FocusRatio", focusRatio);
    properties.SetInt(names.enable, 1);
  }
}

void Fake3DWallItem::SetThreshold(float radius) {
  threshold = radius;
  for (const Ref<SpriteRenderer>& overlay : overlays) {
    if (overlay) overlay->overrides.SetFloat("_DisThreshold", radius);
  }
  ClipOverlays();
}

void Fake3DWallItem::ApplyTex(const WallFill& fill) {
  if (!fill.texture) return ResetStart();
  // Must come before `Bake`: this switches the material's fill on, and `Bake` switches it off
  // again for the pieces whose picture now holds the paint.
  Write(fill, false);
  Bake(fill);
  ShowOverlays(false);
}

void Fake3DWallItem::SetNewTex(const WallFill& fill) {
  // First of all, because the end of a spread hides the overlays and would hide the new preview if
  // it came later. It happens even for a fill with no texture.
  spread.Complete();
  if (!fill.texture) return;
  Write(fill, true);
  // After `Write`, which makes missing overlays; this call and `SetThreshold` reach only those
  // that exist.
  ShowOverlays(true);
  SetThreshold(kPreviewRadius);
}

void Fake3DWallItem::SetEffect(Vec2 worldPoint) {
  effectPos = worldPoint;
  for (const Ref<SpriteRenderer>& overlay : overlays) {
    // Goes only to overlays already made, so `SetNewTex` comes first, as `EnterHandle` does before
    // `OverHandle`.
    if (overlay) overlay->overrides.SetVector("_EffectPos", {worldPoint, 0, 0});
  }
  ClipOverlays();
}

void Fake3DWallItem::ResetEffect() {
  ShowOverlays(false);
  SetThreshold(kPreviewRadius);
}

void Fake3DWallItem::ChangeTex(const WallFill& fill, std::function<void()> onDone) {
  SetNewTex(fill);
  spread.Complete();
  // From the preview's radius, so that the pattern around the roller does not first shrink away.
  spread = Tweens::Between(*this, kPreviewRadius, kSpreadRadius, kSpreadSeconds, [this](float radius) {
             SetThreshold(radius);
           }).OnComplete(this, [this, fill, onDone = std::move(onDone)] {
    // The callback holds its own copy of the fill, which keeps the texture alive through the
    // spread, as the cache in `FillOf` holds it only weakly. `onDone` runs last, so the pattern is
    // recorded once it is in place.
    ApplyTex(fill);
    SetThreshold(kPreviewRadius);
    if (onDone) onDone();
  });
}

void Fake3DWallItem::ResetStart() {
  // Before the pictures are put back: a spread that ended afterwards would paint its fill over the
  // reset.
  spread.Complete();
  // If nothing was ever baked, `ownPictures` is empty and the pieces keep the pictures they show.
  for (size_t i = 0; i < walls.size() && i < ownPictures.size(); ++i) {
    if (walls[i].spr && ownPictures[i]) walls[i].spr->sprite = ownPictures[i];
  }
  for (const WallItem& wall : walls) {
    if (!wall.spr) continue;
    wall.spr->overrides.SetInt(kMain.enable, 0);
    wall.spr->overrides.SetTexture(kMain.texture, nullptr);
  }
  ShowOverlays(false);
  SetThreshold(kPreviewRadius);
}

void Fake3DWallItem::LateUpdate() {
  // The room may have been zoomed: the fill is laid out across each picture where it is drawn now.
  if (walls.empty() || !walls.front().spr) return;
  // The first piece stands for the whole wall: while its bounds stay the same, the other pieces
  // are not looked at and the frame costs one comparison.
  const Rect now = walls.front().spr->Bounds();
  if (now == lastBounds) return;
  lastBounds = now;
  for (size_t i = 0; i < walls.size(); ++i) {
    if (!walls[i].spr) continue;
    walls[i].spr->overrides.SetVector("_Rect", BoxOf(*walls[i].spr));
    if (i < overlays.size() && overlays[i]) overlays[i]->overrides.SetVector("_Rect", BoxOf(*walls[i].spr));
  }
}

}  // namespace tt
