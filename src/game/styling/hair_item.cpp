/*
 * Holds one strand's data and draws it as quads coloured per vertex. SetData picks the pictures
 * for the strand's kind and ends the transitions of the strand before; Draw lays down the root
 * dots, then the dyed pictures, then the plain ones, scaled to the current length. SortLayer
 * numbers the strands of a layer through Compare. Hit testing, bounds and drawing all rely on the
 * root being at the node's origin and the tip at -data.length on y.
 */
#include "game/styling/hair_item.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "game/maker/hair_colors.h"

namespace tt {

DEFINE_TYPE(HairItem);

namespace {

constexpr float kHalfHitWidth = 0.3f;
/// A shorter strand shows only its root.
constexpr float kShortestShown = 0.3f;
/// The pictures reach this far above the root, and to either side of it.
constexpr float kRootOverlap = 0.15f, kReach = 0.6f;
/// The share of a strand, from the tip, that a dip dye colours.
constexpr float kBlendPos = 0.6f;
/// Enough for the dip dye's edge to look smooth.
constexpr int kBands = 5;
constexpr Vec2 kDotOffset{0.023f, 0.035f}, kStubbleOffset{0.023f, -0.067f};

Mat4 TurnAboutRoot(float degrees) {
  Mat4 turn(1);
  const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  turn[0] = {c, s, 0, 0};
  turn[1] = {-s, c, 0, 0};
  return turn;
}

// At 90 degrees either way a strand is level and already counts as raised; at 89 it still hangs.
bool IsRaised(const HairItem& strand) { return std::abs(strand.Data().rotation) >= 90; }

}  // namespace

// Read once, on first use, and kept from then on, so strands can hold the pointers that Get
// returns into it.
const HairTypeConfig& HairTypeConfig::Instance() {
  static const auto config = ReadHairAsset<HairTypeConfig>("hair/hairconfig.json");
  return config;
}

// Searches from the back, so the last row wins when a kind is listed twice.
const HairStrandConfig* HairTypeConfig::Get(HairType type) {
  const std::vector<HairStrandConfig>& rows = Instance().configs;
  const auto row = std::ranges::find(rows.rbegin(), rows.rend(), type, &HairStrandConfig::hairType);
  return row != rows.rend() ? &*row : nullptr;
}

void HairItem::SetData(const HairStrandData& strand) {
  const HairStrandConfig* pictures = HairTypeConfig::Get(strand.HairType);
  if (!pictures) return Log::Error("there are no pictures for {} hair", EnumName(strand.HairType));
  config = pictures;
  data = strand;
  // A transition still running belongs to the strand that was there before.
  colorTween.Kill();
  rotateTween.Kill();
  dyeing.reset();
  waving = false;
  node().SetLocalAngles({0, 0, data.rotation});
}

// The hit box is at least MinLength high: a strand 2 long spans y from -2 to 0, one 0.1 long from
// -0.1 to 0.4. The extra part above the root keeps a shaven strand within a finger's reach, which
// HandleGrow needs.
bool HairItem::Contains(Vec2 worldPoint) const {
  const Vec2 point = node().ToLocal({worldPoint, node().Position().z});
  return point.x >= -kHalfHitWidth && point.x < kHalfHitWidth && point.y >= -data.length &&
         point.y < std::max(data.length, MinLength) - data.length;
}

// Order

float HairItem::LocalY() const { return node().LocalPosition().y + node().Parent()->LocalPosition().y; }

// Hanging strands at heights 1 and 2 are drawn in that order, raised ones as 2, then 1. Equal
// heights give 0, and SortLayer's stable sort then keeps them as they were found.
int HairItem::Compare(const HairItem& x, const HairItem& y) {
  if (IsRaised(x) != IsRaised(y)) return IsRaised(x) ? 1 : -1;
  const int byHeight = (x.LocalY() > y.LocalY()) - (x.LocalY() < y.LocalY());
  return IsRaised(x) ? -byHeight : byHeight;
}

void HairItem::SortLayer(Node& layer) {
  std::vector<Ref<HairItem>> strands = layer.GetAllBelow<HairItem>(Search::All);
  std::ranges::stable_sort(strands, [](const auto& x, const auto& y) { return Compare(*x, *y) < 0; });
  int order = 0;
  for (const Ref<HairItem>& strand : strands) strand->sortingOrder = ++order;
}

// Drawing

Rect HairItem::Bounds() {
  return Rect{{-kReach, -data.length - kReach}, Vec2(kReach)}.Transformed(node().WorldMatrix());
}

// Undipped hair runs from the gradient colour at the root to the base colour at the tip. A dip
// sets in at 0.4: at 0.5 the dye covers half, and from 0.6 on it covers fully, while its own two
// colours go on blending down to the tip.
Color HairItem::ColorOf(const HairStrandData& strand, float along) {
  const Color own = Lerp(strand.gradientColor.Or(strand.baseColor), strand.baseColor, along);
  if (!strand.shadowColorBottom.HasValue) return own;
  const float dipped = Clamp01(InverseLerp(1 - kBlendPos, 1.f, along));
  const Color dye =
      Lerp(strand.shadowColorTop.Or(strand.shadowColorBottom.Value), strand.shadowColorBottom.Value, dipped);
  return Lerp(own, dye, Clamp01(dipped * 3));
}

Color HairItem::ColorAt(float along) const {
  const Color now = ColorOf(data, along);
  return dyeing ? Lerp(now, ColorOf(*dyeing, along), dyeProgress) : now;
}

void HairItem::Draw(DrawList& list) {
  if (!config) return;
  AddDots(list);
  if (data.length < kShortestShown) return;
  for (const SpritePtr* dyed : {&config->fillSp, &config->shadow}) AddLayer(list, *dyed, true);
  for (const SpritePtr* plain : {&config->highlight1, &config->highlight2, &config->tail})
    AddLayer(list, *plain, false);
}

void HairItem::AddLayer(DrawList& list, const SpritePtr& picture, bool isDyed) const {
  if (!picture) return;
  Mat4 matrix = node().WorldMatrix();
  // Multiplied on the right, the flutter turns the strand about its own root and leaves the node's
  // angle and data.rotation alone.
  if (waving) matrix = matrix * TurnAboutRoot(WaveAngle());
  for (const Sprite::Tile& tile : picture->tiles) {
    // `share` runs from the tile's top left corner to its bottom right.
    const auto corner = [&](Vec2 share) -> Vertex {
      const Vec2 point{Lerp(tile.area.min.x, tile.area.max.x, share.x),
                       Lerp(tile.area.max.y, tile.area.min.y, share.y)};
      // Only y is scaled, so a short strand keeps its width. The colour goes by the unscaled
      // point, so the full run from root to tip colour fits a strand of any length.
      return {Transform(matrix, {point.x, (point.y + kRootOverlap) * data.length / OriginLength}),
              tile.uv.min + share * tile.uv.Size(),
              Premultiplied(isDyed ? ColorAt(Clamp01(-point.y / OriginLength)) : Color::White())};
    };
    // Colours blend evenly between a quad's corners, so a single quad couldn't show where a dip
    // dye sets in. Plain pictures are white throughout and need just one.
    const int bands = isDyed ? kBands : 1;
    for (int band = 0; band < bands; ++band) {
      const float top = static_cast<float>(band) / bands, bottom = static_cast<float>(band + 1) / bands;
      const std::array quad{corner({0, bottom}), corner({1, bottom}), corner({1, top}), corner({0, top})};
      list.AddQuads(tile.texture.get(), quad);
    }
  }
}

void HairItem::AddDots(DrawList& list) const {
  const auto add = [&](const SpritePtr& picture, Vec2 offset, float alpha) {
    Mat4 matrix = node().WorldMatrix();
    // Shifts the origin in strand space, so a dot turns with its strand but isn't squeezed with
    // its length.
    matrix[3] = matrix * Vec4(offset, 0, 1);
    Color color = data.gradientColor.Or(data.baseColor);
    color.a = alpha;
    if (picture) list.AddSprite(*picture, matrix, color);
  };
  // The two dots cross-fade as the strand grows: at length 0.25 both have alpha 0.5, and from 0.5
  // on the stubble has 0.
  const float grown = Clamp01(data.length / MinLength);
  add(HairTypeConfig::Instance().dot, kDotOffset, grown);
  add(HairTypeConfig::Instance().dot2, kStubbleOffset, 1 - grown);
}

}  // namespace tt
