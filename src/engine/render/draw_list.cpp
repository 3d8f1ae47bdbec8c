#include "engine/render/draw_list.h"

#include <limits>

#include "engine/render/shaders.h"

namespace tt {
namespace {

constexpr std::array<uint16_t, 6> kQuadOrder{0, 1, 2, 0, 2, 3};
/// How many batches back a run may go to join one like itself.
constexpr size_t kLookBack = 24;
/// An opaque tile smaller than this, in pixels, is cheaper blended with its neighbours than in a call of its own.
constexpr float kMinUnblendedArea = 160 * 160;
/// Texels to a pixel, along one side, above which a page is drawn from its copy at half the size. Bilinear filtering
/// from the copy at full size skips texels beyond this, and thin lines sparkle as they move; the sharpened half shows
/// them as they are, in a quarter of the memory. Characters are drawn at about 1.9 at 1920 by 1080.
constexpr float kMaxTexelsPerPixel = 1.8f;
constexpr int kMaxTilesAcross = 256;
/// The largest page that is drawn at its full size in a batch with other pages: as large as the characters' own
/// pictures, which hold their shadow. Only the strips drawn go on the sheet.
constexpr int kMaxSharedPageArea = 2048 * 2048;

constexpr float kFar = std::numeric_limits<float>::max();
/// Overlaps nothing, and is lost in any union.
const Rect kNowhere{Vec2(kFar), Vec2(-kFar)};
const Rect kEverywhere{Vec2(-kFar), Vec2(kFar)};

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Rgba Multiply(Rgba color, const Vec4& factor) {
  auto channel = [](uint8_t value, float by) { return static_cast<uint8_t>(value * Clamp01(by) + 0.5f); };
  return {channel(color.r, factor.r), channel(color.g, factor.g), channel(color.b, factor.b),
          channel(color.a, factor.a)};
}

/// A renderer's overrides in front of a material's properties. Either may be absent.
struct Properties {
  const MaterialProperties::Property* Find(std::string_view name) const {
    const MaterialProperties::Property* own = overrides ? overrides->Find(name) : nullptr;
    return own || !material ? own : material->Find(name);
  }
  Vec4 Get(std::string_view name, Vec4 unset = Vec4(0)) const {
    const MaterialProperties::Property* property = Find(name);
    return property ? property->value : unset;
  }
  bool IsOn(std::string_view name) const { return Get(name).x != 0; }
  const Texture* GetTexture(std::string_view name) const {
    const MaterialProperties::Property* property = Find(name);
    return property ? property->texture.get() : nullptr;
  }

  const MaterialProperties* overrides;
  const MaterialProperties* material;
};

/// `span` is the texture coordinate of the picture's lower and upper edge, then the place in the gradient where the
/// picture starts and how much of it the picture covers. The gradient is linear, so vertex colours carry it exactly.
void ApplyGradient(std::span<Vertex> vertices, Vec4 bottom, Vec4 top, Vec4 span, int axis) {
  if (span.x == span.y) {
    const auto [upper, lower] = std::minmax_element(vertices.begin(), vertices.end(),
                                                    [](const Vertex& a, const Vertex& b) { return a.uv.y < b.uv.y; });
    span.x = lower->uv.y;
    span.y = upper->uv.y;
    axis = 1;
  }
  for (Vertex& vertex : vertices) {
    const float along = span.z + span.w * InverseLerp(span.x, span.y, vertex.uv[axis]);
    vertex.color = Multiply(vertex.color, Vec4(Vec3(Lerp(bottom, top, along)), 1));
  }
}

void ApplyGradient(std::span<Vertex> vertices, Shader::Gradient kind, const Properties& properties) {
  if (kind == Shader::Gradient::Hair && properties.IsOn("_BlendEnabled")) {
    const Vec4 bottom = properties.Get("_BlendedColor", Vec4(1));
    ApplyGradient(vertices, bottom, properties.Get("_GradientColor", bottom), properties.Get("_YConfig", {0, 0, 0, 1}),
                  properties.IsOn("_ReflectXY") ? 0 : 1);
  } else if (kind == Shader::Gradient::Panel) {
    const Vec4 bottom = properties.Get("_BlendColor", Vec4(1));
    const Vec4 top = properties.IsOn("_IsGradient") ? properties.Get("_GradientColor", bottom) : bottom;
    const float start = properties.Get("_GradientBottom").x;
    ApplyGradient(vertices, bottom, top, {0, 0, start, properties.Get("_GradientTop", Vec4(1)).x - start}, 1);
  }
}

const Program* ChooseEffect(const Shader& shader, const Properties& properties) {
  for (const Shader::Effect& effect : shader.effects) {
    if (!effect.switchedBy || properties.IsOn(effect.switchedBy)) return effect.program;
  }
  return nullptr;
}

/// Whether four corners, in order round their edge, make a rectangle upright in the world that holds all of `area`.
bool IsUprightOver(std::span<const Vertex> corners, const Rect& area) {
  if (corners.size() != 4) return false;
  const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[3].position;
  const bool upright =
      (a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y) || (a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x);
  const Rect covered{glm::min(a, c), glm::max(a, c)};
  return upright && covered.min.x <= area.min.x && covered.min.y <= area.min.y && covered.max.x >= area.max.x &&
         covered.max.y >= area.max.y;
}

/// The four lines that cut `low` to `high` into three, with the borders shrunk if they do not fit.
std::array<float, 4> Slices(float low, float high, float first, float last) {
  const float fit = first + last > high - low ? (high - low) / (first + last) : 1;
  return {low, low + first * fit, high - last * fit, high};
}

}  // namespace

void DrawList::Add(const Texture* texture, std::span<const Vertex> corners, std::span<const uint16_t> order,
                   const Material* material) {
  if (order.size() >= 3) Append(texture, corners, material, false, order);
}

void DrawList::AddQuads(const Texture* texture, std::span<const Vertex> corners, const Material* material) {
  if (corners.size() >= 4) Append(texture, corners, material, false, {});
}

void DrawList::AddRect(const Mat4& matrix, const Rect& area, Color color) {
  AddTile(nullptr, area, {Vec2(0), Vec2(1)}, matrix, Premultiplied(color), nullptr);
}

void DrawList::AddTexture(const Texture& texture, const Mat4& matrix, const Rect& area, Color color,
                          const Material* material) {
  AddTile(&texture, area, {Vec2(0), Vec2(1)}, matrix, Premultiplied(color), material);
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& matrix, Color color, const Material* material) {
  const Rgba tint = Premultiplied(color);
  for (const Sprite::Tile& tile : sprite.tiles) AddSpriteTile(tile, tile.area, tile.uv, matrix, tint, material);
}

void DrawList::AddStretched(const Sprite& sprite, const Mat4& matrix, const Rect& source, const Rect& area, Color color,
                            const Material* material) {
  const Rgba tint = Premultiplied(color);
  for (const Sprite::Tile& tile : sprite.tiles) {
    const Rect part = Intersection(tile.area, source);
    if (!HasArea(part)) continue;
    auto toArea = [&](Vec2 point) { return area.min + (point - source.min) / source.Size() * area.Size(); };
    auto toUv = [&](float x, float y) {
      return tile.uv.min + Vec2(x - tile.area.min.x, tile.area.max.y - y) / tile.area.Size() * tile.uv.Size();
    };
    AddSpriteTile(tile, {toArea(part.min), toArea(part.max)},
                  {toUv(part.min.x, part.max.y), toUv(part.max.x, part.min.y)}, matrix, tint, material);
  }
}

void DrawList::AddSliced(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color, float scale,
                         const Material* material) {
  if (!HasArea(area)) return;
  const auto& [left, bottom, right, top] = sprite.border;
  std::array<float, 4> fromX = Slices(sprite.frame.min.x, sprite.frame.max.x, left, right);
  std::array<float, 4> fromY = Slices(sprite.frame.min.y, sprite.frame.max.y, bottom, top);
  // Borders that meet, as a pill's do, leave the middle only the line between them to stretch.
  const float sliver = 0.25f / sprite.pixelsPerUnit;
  fromX[2] = std::max(fromX[2], fromX[1] + sliver);
  fromY[2] = std::max(fromY[2], fromY[1] + sliver);
  const std::array<float, 4> toX = Slices(area.min.x, area.max.x, left * scale, right * scale);
  const std::array<float, 4> toY = Slices(area.min.y, area.max.y, bottom * scale, top * scale);
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const Rect to{{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}};
      const Rect from{{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}};
      if (HasArea(to)) AddStretched(sprite, matrix, from, to, color, material);
    }
  }
}

void DrawList::AddTiled(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color, float scale,
                        const Material* material) {
  const Vec2 step = sprite.Size() * scale;
  if (!HasArea(area) || step.x <= 0 || step.y <= 0) return;
  const glm::ivec2 count(glm::min(glm::ceil(area.Size() / step), Vec2(kMaxTilesAcross)));
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Rect to{area.min + step * Vec2(x, y), glm::min(area.min + step * Vec2(x + 1, y + 1), area.max)};
      AddStretched(sprite, matrix, {sprite.frame.min, sprite.frame.min + to.Size() / scale}, to, color, material);
    }
  }
}

void DrawList::Draw(Renderer& renderer) {
  if (renderer.Bounds().Overlaps(view)) DrawUnculled(renderer);
}

void DrawList::DrawUnculled(Renderer& renderer) {
  const Renderer* outer = std::exchange(current, &renderer);
  const size_t firstIndex = indices.size();
  Guarded(&renderer, [&] { renderer.Draw(*this); });
  current = outer;
  if (fillTally && !outer) fillTally->emplace_back(&renderer, AreaOf(std::span(indices).subspan(firstIndex)));
}

float DrawList::AreaOf(std::span<const uint32_t> triangles) const {
  float area = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = vertices[triangles[i]].position, b = vertices[triangles[i + 1]].position,
               c = vertices[triangles[i + 2]].position;
    // What lies outside the view costs nothing: the share of the triangle's box that is in view stands for it.
    const Rect box = Rect{a, a}.Including(b).Including(c);
    const Rect seen = Intersection(box, frame);
    if (!HasArea(seen)) continue;
    area += std::abs(Cross(b - a, c - a)) / 2 * (seen.Width() * seen.Height() / (box.Width() * box.Height()));
  }
  return area;
}

float DrawList::CoveredArea() {
  // Runs lie one after another in the indices, and only the last grows, at the end: what has been counted stays
  // counted, so that asking after every renderer costs no more than asking once. Counting the last run whole each
  // time cost the square of its length where everything joined one batch, as a thousand sprites of one picture do.
  for (; runsCounted < runs.size(); ++runsCounted) {
    const Run& run = runs[runsCounted];
    const size_t end = run.firstIndex + run.indexCount;
    const size_t from = std::max<size_t>(run.firstIndex, indicesCounted);
    if (end > from) areaCounted += AreaOf(std::span(indices).subspan(from, end - from));
    indicesCounted = std::max(indicesCounted, end);
    if (runsCounted + 1 == runs.size()) break;
  }
  return areaCounted;
}

void DrawList::AddTile(const Texture* texture, const Rect& area, const Rect& uv, const Mat4& matrix, Rgba color,
                       const Material* material, bool opaque) {
  if (color.a == 0 && shapeStencil.write == Stencil::Write::None) return;
  Rect shown = area, shownUv = uv;
  if (opaque && shapeStencil.write == Stencil::Write::None) CutToView(matrix, material, shown, shownUv);
  const std::array<Vertex, 4> corners{{{Transform(matrix, shown.min), {shownUv.min.x, shownUv.max.y}, color},
                                       {Transform(matrix, {shown.max.x, shown.min.y}), shownUv.max, color},
                                       {Transform(matrix, shown.max), {shownUv.max.x, shownUv.min.y}, color},
                                       {Transform(matrix, {shown.min.x, shown.max.y}), shownUv.min, color}}};
  Append(texture, corners, material, opaque, kQuadOrder);
}

/// A tile of one colour costs software GL a tenth of what it costs drawn from its picture, which is read for every
/// pixel: a backdrop's plain wall, a reef's body, the sea's sand. A material, or a renderer's own properties, may take
/// the picture for more than its colours, so the tile is drawn from it then.
void DrawList::AddSpriteTile(const Sprite::Tile& tile, const Rect& area, const Rect& uv, const Mat4& matrix, Rgba tint,
                             const Material* material) {
  const bool plain = !material && (!current || (!current->material && current->overrides.Empty()));
  if (tile.flat.a != 255 || !plain) return AddTile(tile.texture.get(), area, uv, matrix, tint, material, tile.opaque);
  const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  const Rgba color{times(tint.r, tile.flat.r), times(tint.g, tile.flat.g), times(tint.b, tile.flat.b), tint.a};
  AddTile(nullptr, area, uv, matrix, color, nullptr, true);
}

/// Cuts an opaque tile that stands upright in the world to the part of it in view, its picture with it. A backdrop's
/// opaque cells are joined in tiles of two, and GL is given of a page only the columns that are drawn: drawn whole, a
/// tile at the edge of the view would hold columns beyond it. A gradient spans the picture drawn, so one is left whole.
void DrawList::CutToView(const Mat4& matrix, const Material* material, Rect& area, Rect& uv) const {
  if (!material && current) material = current->material.get();
  if (material && material->GetShader().gradient != Shader::Gradient::None) return;
  const Vec2 low = Transform(matrix, area.min), high = Transform(matrix, area.max);
  const Vec2 across = Transform(matrix, {area.max.x, area.min.y});
  if (across.y != low.y || across.x != high.x || low.x == high.x || low.y == high.y) return;
  const Rect world{glm::min(low, high), glm::max(low, high)};
  const Rect kept = Intersection(world, view);
  if (kept == world || !HasArea(kept)) return;
  // How far along the tile, from `area.min` to `area.max`, the part kept starts and ends; a mirrored tile runs back.
  const Vec2 from = (kept.min - low) / (high - low), to = (kept.max - low) / (high - low);
  const Vec2 start = glm::min(from, to), end = glm::max(from, to);
  const Rect whole = area, picture = uv;
  area = {glm::mix(whole.min, whole.max, start), glm::mix(whole.min, whole.max, end)};
  // The picture's top, `uv.min.y`, goes with the area's top, `area.max.y`.
  uv = {{glm::mix(picture.min.x, picture.max.x, start.x), glm::mix(picture.max.y, picture.min.y, end.y)},
        {glm::mix(picture.min.x, picture.max.x, end.x), glm::mix(picture.max.y, picture.min.y, start.y)}};
}

/// An empty `order` stands for quads.
void DrawList::Append(const Texture* texture, std::span<const Vertex> corners, const Material* material, bool opaque,
                      std::span<const uint16_t> order) {
  Rect bounds = kNowhere;
  for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
  if (!bounds.Overlaps(view)) return;
  if (!clips.empty() && shapeStencil.write == Stencil::Write::None &&
      Intersection(bounds, clips.back().area) != bounds) {
    return AppendClipped(texture, corners, material, opaque, order);
  }
  // What is left of a tile that a cover cuts is drawn as the whole tile would be, so that its pieces join one batch.
  const Rect whole = bounds;
  if (shapeStencil.write == Stencil::Write::None && !CutByCovers(corners, order, bounds)) return;

  const auto firstVertex = static_cast<uint32_t>(vertices.size());
  const size_t firstIndex = indices.size();
  const size_t firstValue = values.size();
  if (!masks.empty()) masks.back().drawnInside = Union(masks.back().drawnInside, bounds);
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (const uint16_t index : order) indices.push_back(firstVertex + index);
  for (uint32_t quad = firstVertex; order.empty() && quad + 4 <= vertices.size(); quad += 4) {
    for (const uint16_t index : kQuadOrder) indices.push_back(quad + index);
  }

  State state;
  state.textures[0] = texture;
  if (shapeStencil.write != Stencil::Write::None) {
    state.program = texture ? &Program::Cutout() : &Program::Flat();
    shapeIsPicture = shapeIsPicture || texture;
    state.stencil = shapeStencil;
    shapeBounds = Union(shapeBounds, bounds);
  } else {
    ApplyMaterial(material, std::span(vertices).subspan(firstVertex), state);
    state.stencil = StencilTest();
    // A flat colour that is opaque at every corner covers what is under it as an opaque tile does, and is as cheaply
    // drawn without blending: the sky and water of a backdrop are gradients of vertex colours.
    const bool solid = (opaque && state.program == &Program::Plain()) || state.program == &Program::Flat();
    const bool covers = solid && state.blend == Blend::Alpha &&
                        std::ranges::all_of(std::span(vertices).subspan(firstVertex),
                                            [](const Vertex& corner) { return corner.color.a == 255; });
    if (covers && whole.Width() * whole.Height() * pixelsPerUnit * pixelsPerUnit >= kMinUnblendedArea) {
      state.blend = Blend::Replace;
    }
    if (texture && texture->IsPage()) state.mipLevels[0] = MipLevel(*texture, firstIndex);
    const bool quad = order.empty() || std::ranges::equal(order, kQuadOrder);
    if (quad && HidesEverything(state, opaque, std::span(vertices).subspan(firstVertex))) ForgetWhatIsHidden();
  }
  EndRun(state, bounds, firstVertex, firstIndex, firstValue);
}

/// Cuts away what the covers hide, leaving `corners`, `order` and `bounds` to what is left. False when nothing is. What
/// lies wholly under any cover is left out; of the rest, only what the cover that hides the most of it hides, since
/// the pieces of one cut meet exactly, but a cut of those pieces again would meet the uncut neighbours of one at
/// points a rounding apart, and let a pixel of what lies behind show through between them.
bool DrawList::CutByCovers(std::span<const Vertex>& corners, std::span<const uint16_t>& order, Rect& bounds) {
  const Rect* widest = nullptr;
  float widestArea = 0;
  for (const Rect& cover : covers.All()) {
    const Rect hidden = Intersection(bounds, cover);
    if (!HasArea(hidden)) continue;
    if (hidden == bounds) return false;
    if (const float area = hidden.Width() * hidden.Height(); area > widestArea) widest = &cover, widestArea = area;
  }
  if (!widest || corners.size() > UINT16_MAX) return true;
  if (order.empty()) {
    quadTriangles.clear();
    for (uint16_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
      for (const uint16_t index : kQuadOrder) quadTriangles.push_back(quad + index);
    }
  }
  if (!coverCut.Cut(corners, order.empty() ? std::span<const uint16_t>(quadTriangles) : order, *widest)) return true;
  if (coverCut.order.empty()) return false;
  corners = coverCut.vertices;
  order = coverCut.order;
  bounds = kNowhere;
  for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
  return true;
}

void DrawList::SetCover(const Rect& area) {
  covers = {};
  if (HasArea(area)) covers = {{area}, 1};
}

/// Whether a quad just added, with its final colours, leaves nothing before it to be seen: an opaque cover over the
/// whole view, as the white of a place change or the picture shown while it loads.
bool DrawList::HidesEverything(const State& state, bool opaque, std::span<const Vertex> corners) const {
  const bool solid = state.program == &Program::Flat() || (state.program == &Program::Plain() && opaque);
  const bool blendsOver = state.blend == Blend::Alpha || state.blend == Blend::Replace;
  return solid && blendsOver && masks.empty() && state.stencil == Stencil{} &&
         std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 255; }) &&
         IsUprightOver(corners, view);
}

/// Drops every batch drawn so far but those that write the stencil, which draw no colour and which what comes later may
/// test.
void DrawList::ForgetWhatIsHidden() {
  constexpr uint32_t kDropped = UINT32_MAX;
  renumbered.resize(batches.size());
  size_t kept = 0;
  for (size_t i = 0; i < batches.size(); ++i) {
    const bool writesStencil = batches[i].state.stencil.write != Stencil::Write::None;
    renumbered[i] = writesStencil ? static_cast<uint32_t>(kept) : kDropped;
    if (writesStencil) batches[kept++] = batches[i];
  }
  batches.resize(kept);
  std::erase_if(runs, [&](Run& run) { return (run.batch = renumbered[run.batch]) == kDropped; });
  runsCounted = 0;
  indicesCounted = 0;
  areaCounted = 0;
  hidEverything = true;
}

void DrawList::ApplyMaterial(const Material* material, std::span<Vertex> added, State& state) {
  if (!material && current) material = current->material.get();
  const Properties properties{current && !current->overrides.Empty() ? &current->overrides : nullptr, material};
  const Shader& shader = material ? material->GetShader() : Shader::Default();
  const Vec4 lighting = shader.lit && (!current || current->lit) ? Vec4(light.r, light.g, light.b, 1) : Vec4(1);

  Vec4 tint = lighting;
  if (properties.overrides || properties.material) {
    const Vec4 color = properties.Get("_Color", Vec4(1));
    tint *= Vec4(Vec3(color), 1) * color.a * properties.Get("_Fade", Vec4(1)).x;
    ApplyGradient(added, shader.gradient, properties);
    if (!state.textures[0]) state.textures[0] = properties.GetTexture("_MainTex");
    state.program = ChooseEffect(shader, properties);
    // Premultiplied colour without alpha adds itself to what is there, so glows share a batch with everything else.
    if (shader.blend == Blend::Add) tint.a = 0;
    state.blend = shader.blend == Blend::Add ? Blend::Alpha : shader.blend;
  }
  if (tint != Vec4(1)) {
    for (Vertex& vertex : added) vertex.color = Multiply(vertex.color, tint);
  }

  if (!state.program) {
    state.program = state.textures[0] ? &Program::Plain() : &Program::Flat();
    return;
  }
  for (size_t i = 1; i < kMaxTextures; ++i) {
    if (const char* name = state.program->textures[i - 1]) state.textures[i] = properties.GetTexture(name);
  }
  for (const Program::Input& input : state.program->values) values.push_back(properties.Get(input.name, input.unset));
  if (!state.program->values.empty()) values.push_back(lighting);
}

/// A run may join an earlier batch, and so be drawn sooner than it came, if it touches nothing drawn in between.
void DrawList::EndRun(const State& state, const Rect& bounds, size_t firstVertex, size_t firstIndex,
                      size_t firstValue) {
  const std::span<const Vec4> ownValues = std::span(values).subspan(firstValue);
  size_t chosen = batches.size();
  std::optional<uint8_t> page = 0;
  for (size_t i = batches.size(); i-- > 0 && batches.size() - i <= kLookBack;) {
    page = PageIn(batches[i].state, state);
    if (page && std::ranges::equal(Values(batches[i]), ownValues)) {
      chosen = i;
      break;
    }
    if (HasArea(Intersection(batches[i].bounds, bounds))) break;
  }

  if (chosen == batches.size()) {
    page = 0;
    batches.push_back({.state = state, .firstValue = static_cast<uint32_t>(firstValue), .bounds = bounds});
  } else {
    values.resize(firstValue);
  }
  Batch& batch = batches[chosen];
  if (*page > 0) {
    batch.state.program = &Program::Pages();
    batch.state.textures[*page] = state.textures[0];
    batch.state.mipLevels[*page] = state.mipLevels[0];
    for (Vertex& vertex : std::span(vertices).subspan(firstVertex)) vertex.page = *page;
  }
  const auto count = static_cast<uint32_t>(indices.size() - firstIndex);
  const auto white = [](const Vertex& vertex) { return vertex.color == Rgba{255, 255, 255, 255}; };
  batch.tinted = batch.tinted || !std::ranges::all_of(std::span(vertices).subspan(firstVertex), white);
  batch.bounds = Union(batch.bounds, bounds);
  batch.indexCount += count;
  if (!runs.empty() && runs.back().batch == chosen) {
    runs.back().indexCount += count;
  } else {
    runs.push_back({static_cast<uint32_t>(chosen), static_cast<uint32_t>(firstIndex), count});
  }
}

/// Which of a batch's textures a run of plain triangles would draw from if it joined it, giving it another if there is
/// room; none if the run cannot join it. GL is given the pages of such batches as one texture (`Gpu::PrepareSheet`),
/// so that each pixel costs what it did, and what it holds twice must stay small: only pages drawn from their copy at
/// half the size, as characters are, or small pages, such as that of their shadows, share a batch, and only those that
/// GL has put on the sheet.
std::optional<uint8_t> DrawList::PageIn(const State& batch, const State& run) {
  if (batch == run) return 0;
  const auto shareable = [](const Texture* texture, uint8_t mipLevel) {
    if (!texture) return true;
    if (!texture->IsPage() || texture->repeats || texture->SampledLevel(mipLevel) != 0) return false;
    return mipLevel == 1 || texture->Width() * texture->Height() <= kMaxSharedPageArea;
  };
  const bool plain = batch.program == &Program::Plain() || batch.program == &Program::Pages();
  if (!plain || run.program != &Program::Plain() || batch.blend != run.blend || batch.stencil != run.stencil ||
      !shareable(run.textures[0], run.mipLevels[0]) || !shareable(batch.textures[0], batch.mipLevels[0])) {
    return std::nullopt;
  }
  for (uint8_t page = 0; page < kMaxTextures; ++page) {
    const bool same = batch.textures[page] == run.textures[0] && batch.mipLevels[page] == run.mipLevels[0];
    if (same) {
      // A batch of several pages is drawn from the sheet, and this run joins it through the sheet.
      if (batch.textures[1]) run.textures[0]->WantOnSheet(run.mipLevels[0]);
      return page;
    }
    if (batch.textures[page]) continue;
    // Shared only once GL holds them all on its sheet, which it makes of those most wanted.
    // Shared or not, the wish is counted, so that GL keeps the sheet only while it saves calls.
    bool onSheet = run.textures[0]->IsOnSheet(run.mipLevels[0]);
    for (uint8_t other = 0; other < page; ++other) onSheet &= batch.textures[other]->IsOnSheet(batch.mipLevels[other]);
    run.textures[0]->WantOnSheet(run.mipLevels[0]);
    for (uint8_t other = 0; other < page; ++other) batch.textures[other]->WantOnSheet(batch.mipLevels[other]);
    if (onSheet) return page;
    return std::nullopt;
  }
  return std::nullopt;
}

uint8_t DrawList::MipLevel(const Texture& texture, size_t firstIndex) const {
  const Vertex& a = vertices[indices[firstIndex]];
  const Vertex& b = vertices[indices[firstIndex + 1]];
  const Vertex& c = vertices[indices[firstIndex + 2]];
  const float texels = std::abs(Cross((b.uv - a.uv) * texture.Size(), (c.uv - a.uv) * texture.Size()));
  const float pixels =
      std::abs(Cross(b.position - a.position, c.position - a.position)) * pixelsPerUnit * pixelsPerUnit;
  const float limit = pixels * kMaxTexelsPerPixel * kMaxTexelsPerPixel;
  return texels <= limit ? 0 : (texels <= 4 * limit ? 1 : 2);
}

/// The program's own values, then the light.
std::span<const Vec4> DrawList::Values(const Batch& batch) const {
  const size_t count = batch.state.program->values.size();
  return std::span(values).subspan(batch.firstValue, count == 0 ? 0 : count + 1);
}

void DrawList::Begin(const Rect& worldView, float targetPixelsPerUnit) {
  frame = worldView;
  vertices.clear();
  indices.clear();
  values.clear();
  runs.clear();
  hidEverything = false;
  runsCounted = 0;
  indicesCounted = 0;
  areaCounted = 0;
  batches.clear();
  masks.clear();
  view = worldView;
  pixelsPerUnit = targetPixelsPerUnit;
  light = Color::White();
  current = nullptr;
  maskInteraction = MaskInteraction::None;
  spriteMaskBounds = kNowhere;
  shapeStencil = {};
  covers = {};
  clips.clear();
}

void DrawList::End() {
  // Each batch's firstIndex starts at the batch's end, and comes down as its runs are filled in, last first.
  uint32_t total = 0;
  for (Batch& batch : batches) batch.firstIndex = total += batch.indexCount;
  sortedIndices.resize(total);
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    const uint32_t to = batches[run->batch].firstIndex -= run->indexCount;
    std::copy_n(indices.begin() + run->firstIndex, run->indexCount, sortedIndices.begin() + to);
  }
}

DrawList::Stencil DrawList::StencilTest() const {
  Stencil stencil{static_cast<uint8_t>(masks.size()), masks.empty() ? uint8_t{0} : kMaskDepthBits};
  if (maskInteraction != MaskInteraction::None) stencil.testBits |= kSpriteMaskBit;
  if (maskInteraction == MaskInteraction::VisibleInsideMask) stencil.reference |= kSpriteMaskBit;
  return stencil;
}

void DrawList::BeginShape(Stencil stencil) {
  shapeStencil = stencil;
  shapeBounds = kNowhere;
}

Rect DrawList::EndShape() {
  shapeStencil = {};
  return shapeBounds;
}

void DrawList::WriteStencil(const Rect& area, Stencil stencil) {
  if (!HasArea(area)) return;
  const float onePixel = 1 / pixelsPerUnit;
  BeginShape(stencil);
  AddRect(Mat4(1), {area.min - onePixel, area.max + onePixel}, Color::White());
  EndShape();
}

void DrawList::BeginMask() {
  maskShapeStart = static_cast<uint32_t>(vertices.size());
  shapeIsPicture = false;
  BeginShape({static_cast<uint8_t>(masks.size()), kMaskDepthBits, Stencil::Write::Increment});
}

void DrawList::EndMask() {
  const auto shapeVertexCount = static_cast<uint32_t>(vertices.size()) - maskShapeStart;
  masks.push_back({EndShape(), view, maskShapeStart, shapeVertexCount, shapeIsPicture, kNowhere});
  view = Intersection(view, masks.back().bounds);
  if (!HasArea(view)) view = kNowhere;
}

void DrawList::PopMask() {
  if (masks.empty()) throw Error("there is no mask to pop");
  const Stencil undo{static_cast<uint8_t>(masks.size()), kMaskDepthBits, Stencil::Write::Decrement};
  const Rect area = ShrinkMaskToWhatItHolds(masks.back());
  view = masks.back().outerView;
  masks.pop_back();
  WriteStencil(area, undo);
}

/// What lies outside all that a mask held is tested by nothing, so a rectangle's stencil need reach only that far:
/// the motion panel's column of tabs is as tall as all of them, and holds a few. Its shape's corners are moved in, and
/// the area that the stencil must be taken back from is returned. A shape of any other kind is left whole.
Rect DrawList::ShrinkMaskToWhatItHolds(const Mask& mask) {
  const std::span<Vertex> shape = std::span(vertices).subspan(mask.firstShapeVertex, mask.shapeVertexCount);
  const bool upright = shape.size() == 4 && std::ranges::all_of(shape, [&](const Vertex& corner) {
                         return (corner.position.x == mask.bounds.min.x || corner.position.x == mask.bounds.max.x) &&
                                (corner.position.y == mask.bounds.min.y || corner.position.y == mask.bounds.max.y);
                       });
  const Rect held = Intersection(mask.bounds, mask.drawnInside);
  if (!upright || mask.shapeIsPicture || !HasArea(held)) return mask.bounds;
  for (Vertex& corner : shape) corner.position = glm::clamp(corner.position, held.min, held.max);
  return held;
}

void DrawList::AppendClipped(const Texture* texture, std::span<const Vertex> corners, const Material* material,
                             bool opaque, std::span<const uint16_t> order) {
  if (order.empty()) {
    clipTriangles.clear();
    for (uint16_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
      for (const uint16_t index : kQuadOrder) clipTriangles.push_back(quad + index);
    }
    order = clipTriangles;
  }
  // Appended as wholly inside, the clip taken off for it so that it is not cut again.
  const Rect area = clips.back().area;
  const auto appendInside = [&](std::span<const Vertex> kept, std::span<const uint16_t> keptOrder) {
    clips.back().area = kEverywhere;
    Append(texture, kept, material, opaque, keptOrder);
    clips.back().area = area;
  };
  if (clipCut.Keep(corners, order, area)) {
    if (!clipCut.order.empty()) appendInside(clipCut.vertices, clipCut.order);
    return;
  }
  // Too many corners once cut: half the triangles at a time.
  const size_t half = order.size() / 6 * 3;
  if (half == 0) return appendInside(corners, order);
  const std::vector<uint16_t> whole(order.begin(), order.end());
  AppendClipped(texture, corners, material, opaque, std::span(whole).first(half));
  AppendClipped(texture, corners, material, opaque, std::span(whole).subspan(half));
}

void DrawList::PushClip(const Rect& area) {
  const Rect inner = clips.empty() ? area : Intersection(area, clips.back().area);
  clips.push_back({inner, view});
  view = Intersection(view, inner);
  if (!HasArea(view)) view = kNowhere;
}

void DrawList::PopClip() {
  if (clips.empty()) throw Error("there is no clip to pop");
  view = clips.back().outerView;
  clips.pop_back();
}

void DrawList::BeginSpriteMask() {
  WriteStencil(spriteMaskBounds, {0, 0, Stencil::Write::Replace});
  BeginShape({kSpriteMaskBit, 0, Stencil::Write::Replace});
}

void DrawList::EndSpriteMask() { spriteMaskBounds = EndShape(); }

}  // namespace tt
