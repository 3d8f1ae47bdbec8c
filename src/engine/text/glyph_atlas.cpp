/*
 * Rasterizes a glyph the first time it is asked for, copies it into a shared texture page and
 * answers later requests from a map. The free Get turns the outline from ems into whole pixels,
 * which with font, glyph and stored size form the key. A glyph's area is divided by its stored
 * size, so one copy can be drawn at other sizes too. Pages and entries are added but not removed.
 */
#include "engine/text/glyph_atlas.h"

#include <map>
#include <tuple>

namespace tt::glyphs {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 2;
constexpr int kStoredSizes[] = {24, 34, 48, 68, 96, 136, 192};

/// Fills its pages shelf by shelf.
class Atlas {
 public:
  const Glyph& Get(fonts::FontId font, uint32_t id, int size, int outline) {
    // Entries of a std::map stay put when others are added, so callers may keep the returned
    // reference. Glyphs without ink are stored too and not rasterized again.
    const auto [entry, isNew] = glyphs.try_emplace({font, id, size, outline});
    if (isNew) entry->second = Store(fonts::Rasterize(font, id, size, outline), static_cast<float>(size));
    return entry->second;
  }

 private:
  Glyph Store(const fonts::GlyphBitmap& bitmap, float em) {
    Pixels patch(bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding);
    if (bitmap.coverage.empty() || std::max(patch.width, patch.height) > kPageSize) return {};
    auto ink = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x, ++ink) patch.At(x + kPadding, y + kPadding) = {*ink, *ink, *ink, *ink};
    }
    const glm::ivec2 corner = Reserve(patch.width, patch.height);
    pages.back()->Write(corner.x, corner.y, patch);

    const Vec2 size(patch.width, patch.height);
    const Vec2 bottomLeft(bitmap.left - kPadding, bitmap.top - bitmap.height - kPadding);
    return {pages.back().get(),
            {bottomLeft / em, (bottomLeft + size) / em},
            {Vec2(corner) / Vec2(kPageSize), (Vec2(corner) + size) / Vec2(kPageSize)}};
  }

  glm::ivec2 Reserve(int width, int height) {
    // The move to a new shelf comes first, as it changes the `next.y` that decides whether a new
    // page is needed.
    if (next.x + width > kPageSize) next = {0, shelfBottom};
    if (pages.empty() || next.y + height > kPageSize) {
      pages.push_back(Texture::Create(Pixels(kPageSize, kPageSize)));
      next = {0, 0};
      shelfBottom = 0;
    }
    shelfBottom = std::max(shelfBottom, next.y + height);
    return std::exchange(next, {next.x + width, next.y});
  }

  std::map<std::tuple<fonts::FontId, uint32_t, int, int>, Glyph> glyphs;
  std::vector<TexturePtr> pages;
  glm::ivec2 next{0};
  int shelfBottom = 0;
};

}  // namespace

int StoredSize(float pixels) {
  for (const int size : kStoredSizes) {
    // The sizes must ascend: 24.5 still takes 24, 24.6 takes 34, and anything above 192.5 falls
    // through to the largest.
    if (pixels <= static_cast<float>(size) + 0.5f) return size;
  }
  return std::end(kStoredSizes)[-1];
}

const Glyph& Get(fonts::FontId font, uint32_t id, int storedSize, float outline) {
  // Never destroyed: by the time statics are, there is no GL left to give the textures back to.
  static Atlas& atlas = *new Atlas;
  return atlas.Get(font, id, storedSize, static_cast<int>(std::ceil(outline * static_cast<float>(storedSize))));
}

}  // namespace tt::glyphs
