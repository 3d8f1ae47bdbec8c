#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/cover_cut.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tt {

struct Program;

/// A corner of a triangle, in the world.
struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Rgba color{255, 255, 255, 255};
  /// Which of its batch's textures it is drawn from, for a batch that draws from several.
  uint8_t page = 0;
};

/// A colour as vertices and pixels hold it.
inline Rgba Premultiplied(const Color& color) {
  const float alpha = Clamp01(color.a) * 255;
  auto channel = [&](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

/// Where a point of a node's own plane lies in the world.
inline Vec2 Transform(const Mat4& matrix, Vec2 point) {
  return {matrix[0].x * point.x + matrix[1].x * point.y + matrix[3].x,
          matrix[0].y * point.x + matrix[1].y * point.y + matrix[3].y};
}

enum class Blend : uint8_t { Alpha, Replace, Add, Brighten };

/// One camera's picture as triangles, back to front, gathered into as few draw calls as give the same picture.
/// Tints, fades, gradients and the global light all end up in vertex colours, and a plain batch draws from up to
/// kMaxTextures pages, each vertex saying which, so only another texture, a mask or a special effect needs another
/// call. It uses no GL, and allocates nothing once it has seen its busiest frame.
///
/// Wherever a material is left null, that of the renderer being drawn is used.
class DrawList {
 public:
  /// A null texture is plain white.
  void Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
           const Material* material = nullptr);
  /// Four vertices a quad, in order round its edge.
  void AddQuads(const Texture* texture, std::span<const Vertex> vertices, const Material* material = nullptr);
  /// A plain rectangle.
  void AddRect(const Mat4& matrix, const Rect& area, Color color);
  /// A whole texture stretched over a rectangle.
  void AddTexture(const Texture& texture, const Mat4& matrix, const Rect& area, Color color,
                  const Material* material = nullptr);

  /// The sprite at its own size, with its pivot at the matrix's origin.
  void AddSprite(const Sprite& sprite, const Mat4& matrix, Color color, const Material* material = nullptr);
  /// The part `source` of the sprite, in its own space, stretched over `area`. All of it is `sprite.frame`.
  void AddStretched(const Sprite& sprite, const Mat4& matrix, const Rect& source, const Rect& area, Color color,
                    const Material* material = nullptr);
  /// In nine slices. `scale` is the area's units to one of the sprite's: 100 in a panel measured in pixels.
  void AddSliced(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color, float scale = 1,
                 const Material* material = nullptr);
  /// Repeated from the area's bottom left corner.
  void AddTiled(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color, float scale = 1,
                const Material* material = nullptr);

  /// Draws a renderer here and now, with its material and overrides, if it is in view.
  void Draw(Renderer& renderer);

  /// Until the matching PopMask, things show only where whatever `addShape()` adds is at least half opaque.
  /// The shape itself is not seen. Masks nest.
  template <class F>
  void PushMask(F&& addShape) {
    BeginMask();
    addShape();
    EndMask();
  }
  void PopMask();
  /// Until the matching PopClip, draws only what lies inside this upright rectangle of the world, each triangle cut
  /// at its edges: what a mask of a plain rectangle shows, without a pass of its shape through the stencil.
  void PushClip(const Rect& area);
  void PopClip();

  /// The part of the world that can still be seen: the camera's view, less what the masks cut away.
  const Rect& View() const { return view; }
  /// Pixels of the target to one world unit.
  float PixelsPerUnit() const { return pixelsPerUnit; }

  // For whoever puts a picture together.

  /// Empties the list.
  void Begin(const Rect& worldView, float targetPixelsPerUnit);
  /// Draw, for a renderer that is known to be in view.
  void DrawUnculled(Renderer& renderer);
  /// The most covers that a list honours at once.
  static constexpr size_t kMostCovers = 16;
  /// Parts of the world that opaque covers drawn later hide.
  struct Covers {
    std::array<Rect, kMostCovers> areas{};
    size_t count = 0;
    std::span<const Rect> All() const { return std::span(areas).first(count); }
  };
  /// Until set again, leaves out whatever would be drawn inside this part of the world: an opaque cover that is drawn
  /// later hides it. An empty rectangle leaves nothing out. Mask shapes are never cut, since what follows may test
  /// them.
  void SetCover(const Rect& area);
  /// The same for several parts. What lies wholly under one is left out; of the rest, the part under the one that
  /// hides most of it.
  void SetCovers(const Covers& areas) { covers = areas; }
  const Covers& CoverAreas() const { return covers; }
  /// What lit renderers are multiplied by from now on.
  void SetLight(Color color) { light = color; }
  /// Replaces the shape that SetMaskInteraction refers to with whatever `addShape()` adds.
  template <class F>
  void SetSpriteMask(F&& addShape) {
    BeginSpriteMask();
    addShape();
    EndSpriteMask();
  }
  void SetMaskInteraction(MaskInteraction interaction) { maskInteraction = interaction; }
  /// Puts the indices in the order of the batches.
  void End();

  /// The low bits of the stencil count the nested masks; the top bit is the sprite masks' shape.
  struct Stencil {
    enum class Write : uint8_t { None, Increment, Decrement, Replace };
    uint8_t reference = 0;
    uint8_t testBits = 0;
    Write write = Write::None;
    bool operator==(const Stencil&) const = default;
  };
  static constexpr uint8_t kSpriteMaskBit = 0x80;
  static constexpr uint8_t kMaskDepthBits = 0x7F;
  static constexpr size_t kMaxTextures = 3;

  /// What a draw call needs besides triangles and the program's values. The first texture is `_MainTex`; the others
  /// are the program's own, or, for `Program::Pages`, more pages that the vertices choose from.
  struct State {
    const Program* program = nullptr;
    std::array<const Texture*, kMaxTextures> textures{};
    Blend blend = Blend::Alpha;
    /// For each texture. Above 0 only for what is drawn so small that it would sparkle: mipmaps are slow.
    std::array<uint8_t, kMaxTextures> mipLevels{};
    Stencil stencil;
    bool operator==(const State&) const = default;
  };

  /// One draw call.
  struct Batch {
    State state;
    uint32_t firstValue = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect bounds;
    bool tinted = false;  ///< Some vertex is not white.
  };

  std::span<const Batch> Batches() const { return batches; }
  /// The area of the view that the triangles added since Begin cover, in square units, counted as often as they
  /// overlap: software GL's cost is mostly this. Each is counted once, when first asked for.
  float CoveredArea();
  /// Whether something opaque over the whole view has let the list drop all that it held before, since Begin.
  bool HidEverything() const { return hidEverything; }
  /// While set, each renderer drawn at the top level adds the area that it covers, as CoveredArea counts it.
  void TallyFill(std::vector<std::pair<const Renderer*, float>>* tally) { fillTally = tally; }
  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const uint32_t> Indices() const { return sortedIndices; }
  std::span<const Vec4> Values(const Batch& batch) const;

 private:
  /// The triangles of one Add.
  struct Run {
    uint32_t batch;
    uint32_t firstIndex;
    uint32_t indexCount;
  };
  struct Mask {
    Rect bounds;
    Rect outerView;
    uint32_t firstShapeVertex = 0;
    uint32_t shapeVertexCount = 0;
    bool shapeIsPicture = false;
    Rect drawnInside;  ///< The box round everything added while it stood.
  };
  struct Clip {
    Rect area;
    Rect outerView;
  };

  void AddTile(const Texture* texture, const Rect& area, const Rect& uv, const Mat4& matrix, Rgba color,
               const Material* material, bool opaque = false);
  /// A sprite's tile, or the part of it in `area`: one of one colour drawn plainly is drawn as that colour.
  void AddSpriteTile(const Sprite::Tile& tile, const Rect& area, const Rect& uv, const Mat4& matrix, Rgba tint,
                     const Material* material);
  void CutToView(const Mat4& matrix, const Material* material, Rect& area, Rect& uv) const;
  void Append(const Texture* texture, std::span<const Vertex> corners, const Material* material, bool opaque,
              std::span<const uint16_t> order);
  void ApplyMaterial(const Material* material, std::span<Vertex> added, State& state);
  bool HidesEverything(const State& state, bool opaque, std::span<const Vertex> corners) const;
  /// Appends what of the triangles lies inside the innermost clip.
  bool CutByCovers(std::span<const Vertex>& corners, std::span<const uint16_t>& order, Rect& bounds);
  void AppendClipped(const Texture* texture, std::span<const Vertex> corners, const Material* material, bool opaque,
                     std::span<const uint16_t> order);
  void ForgetWhatIsHidden();
  static std::optional<uint8_t> PageIn(const State& batch, const State& run);
  void EndRun(const State& state, const Rect& bounds, size_t firstVertex, size_t firstIndex, size_t firstValue);
  uint8_t MipLevel(const Texture& texture, size_t firstIndex) const;
  float AreaOf(std::span<const uint32_t> triangles) const;
  Stencil StencilTest() const;
  void BeginShape(Stencil stencil);
  Rect EndShape();
  void WriteStencil(const Rect& area, Stencil stencil);
  void BeginMask();
  void EndMask();
  Rect ShrinkMaskToWhatItHolds(const Mask& mask);
  void BeginSpriteMask();
  void EndSpriteMask();

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<uint32_t> sortedIndices;
  std::vector<Vec4> values;
  std::vector<Run> runs;
  std::vector<Batch> batches;
  std::vector<Mask> masks;
  std::vector<uint32_t> renumbered;  ///< Room to work in, for ForgetWhatIsHidden.
  bool hidEverything = false;
  size_t runsCounted = 0;     ///< By CoveredArea, whose sum so far is `areaCounted`.
  size_t indicesCounted = 0;  ///< Of the run that CoveredArea stopped at, up to here.
  float areaCounted = 0;

  Rect view;
  Covers covers;
  CoverCut coverCut;
  std::vector<Clip> clips;
  CoverCut clipCut;
  std::vector<uint16_t> clipTriangles;  ///< Room to work in, for the clip's cut of quads.
  std::vector<uint16_t> quadTriangles;  ///< Room to work in, for the cover's cut of quads.
  float pixelsPerUnit = kPixelsPerUnit;
  Color light;
  const Renderer* current = nullptr;
  MaskInteraction maskInteraction = MaskInteraction::None;
  Rect spriteMaskBounds;
  Rect shapeBounds;
  uint32_t maskShapeStart = 0;  ///< The first vertex of the mask whose shape is being added.
  bool shapeIsPicture = false;  ///< Whether that shape is drawn from a texture, as a picture's outline.
  Stencil shapeStencil;         ///< Its `write` is set while a mask's shape is being added.
  Rect frame;                   ///< The view as it began, before any mask cut it down.
  std::vector<std::pair<const Renderer*, float>>* fillTally = nullptr;
};

}  // namespace tt
