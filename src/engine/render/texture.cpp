/*
 * Lets textures from three sources be read alike: pixels held in memory, baked pages decoded from
 * their files, and targets whose pixels GL holds. Read and ReadArea branch on the source, and
 * Write refuses pages. A page's strip tops are read once, on demand, and decide both which strips
 * an area needs and whether the page can be halved. Changes to pixels in memory are only noted as
 * stale rows beside the GL copy. Shared shapes and pages stay in static storage.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/core/log.h"
#include "engine/render/atlas_file.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/sprite.h"

namespace tt {
namespace {

/// The rows of a strip decoded at a time when only some of a page is read.
constexpr int kReadBandRows = 64;

/// A white square whose alpha depends on the distance from its middle: 0 there, 1 at the sides.
template <class F>
TexturePtr CreateRound(int side, F alphaAt) {
  Pixels pixels(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Measured from the texel's centre: with a side of 4, column 0 lies at 0.5 * 0.5 - 1 =
      // -0.75. The corners come out above 1, so `alphaAt` must cope with that.
      const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.f / static_cast<float>(side)) - 1.f);
      pixels.At(x, y) = Premultiplied(Color().WithAlpha(alphaAt(distance)));
    }
  }
  return Texture::Create(std::move(pixels));
}

}  // namespace

void Texture::ReadStripTops() const {
  // Empty means not read yet. The fallback of a single strip is never empty, so a failed read is
  // not tried again.
  if (!stripTops.empty()) return;
  const std::optional<std::string> bytes = Assets::ReadFile(path);
  if (bytes) stripTops = PageStripTops(*bytes, Width(), Height());
  if (stripTops.empty()) stripTops = {0, Height()};
}

bool Texture::Halves() const {
  if (!halves) {
    ReadStripTops();
    // The tops end with the page's height, so even tops mean that each strip, and the page, has an
    // even number of rows.
    halves = width % 2 == 0 && std::ranges::all_of(stripTops, [](int top) { return top % 2 == 0; });
  }
  return *halves;
}

// The half-size copy has its own mipmaps, counted from 0: level 1 of the page is its level 0, and
// level 3 its level 2.
int Texture::SampledLevel(int mipLevel) const { return IsPage() && mipLevel > 0 && Halves() ? mipLevel - 1 : mipLevel; }

TexturePtr Texture::Create(Pixels pixels) {
  if (pixels.data.empty()) throw Error("a texture needs at least one pixel");
  TexturePtr texture(new Texture(Source::Memory, pixels.width, pixels.height));
  texture->pixels = std::move(pixels);
  return texture;
}

TexturePtr Texture::CreateTarget(int width, int height) {
  if (width <= 0 || height <= 0) throw Error("a texture cannot be {} by {}", width, height);
  return TexturePtr(new Texture(Source::Target, width, height));
}

TexturePtr Texture::Page(const std::string& path, int width, int height) {
  // Kept for good: a page is only a name until it is drawn, and Gpu lets go of those that no longer are.
  static std::map<std::string, TexturePtr> pages;
  TexturePtr& page = pages[Assets::FileOf(path)];
  // A page asked for at another size is replaced in the map, while those who hold the old one keep
  // it.
  if (!page || page->width != width || page->height != height) {
    page.reset(new Texture(Source::Page, width, height));
    page->path = path;
  }
  return page;
}

TexturePtr Texture::Load(const std::string& path) {
  const SpritePtr sprite = Sprite::Load(path);
  return sprite ? Create(sprite->Read()) : nullptr;
}

const Texture& Texture::White() {
  static const TexturePtr white = Create(Pixels(1, 1, {255, 255, 255, 255}));
  return *white;
}

const Texture& Texture::Disc(float pixelsAcross) {
  static std::map<unsigned, TexturePtr> discs;
  // Rounding down to a power of two keeps the map to six sizes at most, 4 to 128: 50 across gives
  // 70, hence 64.
  const unsigned side = std::bit_floor(static_cast<unsigned>(Clamp(pixelsAcross * 1.4f, 4, 128)));
  TexturePtr& disc = discs[side];
  if (!disc) {
    const float half = static_cast<float>(side) / 2;
    // `(1 - distance) * half` is how many texels lie between the point and the rim, so alpha goes
    // from 0 at half a texel inside to 1 at one and a half.
    disc = CreateRound(static_cast<int>(side), [&](float distance) { return (1 - distance) * half - 0.5f; });
  }
  return *disc;
}

const Texture& Texture::Glow() {
  static const TexturePtr glow =
      CreateRound(128, [](float distance) { return glm::smoothstep(0.f, 1.f, 1 - distance); });
  return *glow;
}

Texture::~Texture() { Gpu::Release(*this); }

Pixels Texture::Read() const {
  if (source == Source::Memory) return pixels;
  // A target that GL has no texture for yet has nothing drawn in it, so it reads as blank.
  if (source == Source::Target) return resident.name ? Gpu::Get().Read(*this) : Pixels(width, height);

  std::optional<Pixels> decoded = DecodePage(Assets::ReadFile(path).value_or(""));
  if (decoded && decoded->width == width && decoded->height == height) return std::move(*decoded);
  Log::Error("The picture page {} is missing or damaged", path);
  return Pixels(width, height);
}

Pixels Texture::ReadArea(glm::ivec2 corner, glm::ivec2 size) const {
  Pixels area(std::max(size.x, 0), std::max(size.y, 0));
  // The lower bound `left` keeps `right` from falling before it. With a corner at -3 and a width
  // of 10, columns 0 to 7 are read and land from column 3 of the area.
  const int left = std::clamp(corner.x, 0, width), right = std::clamp(corner.x + size.x, left, width);
  const int top = std::clamp(corner.y, 0, height), bottom = std::clamp(corner.y + size.y, top, height);
  if (left == right || top == bottom) return area;
  // Copies what `from`, whose first row is the texture's row `fromTop`, holds of the area.
  const auto take = [&](int fromTop, const Pixels& from) {
    for (int row = std::max(top, fromTop); row < std::min(bottom, fromTop + from.height); ++row) {
      std::copy_n(&from.At(left, row - fromTop), right - left, &area.At(left - corner.x, row - corner.y));
    }
  };
  if (source == Source::Memory) {
    take(0, pixels);
    return area;
  }
  if (source == Source::Target) {
    take(0, Read());
    return area;
  }
  ReadStripTops();
  const std::optional<std::string> bytes = Assets::ReadFile(path);
  bool whole = bytes.has_value();
  for (size_t strip = 0; whole && strip + 1 < stripTops.size(); ++strip) {
    // With tops 0, 64 and 128, rows 70 to 100 skip the first strip, which ends at 64. A strip that
    // fails ends the loop, and rows already taken stay in the area.
    if (stripTops[strip + 1] <= top || stripTops[strip] >= bottom) continue;
    whole = DecodeStripInBands(*bytes, width, height, static_cast<int>(strip), kReadBandRows, take);
  }
  if (!whole) Log::Error("The picture page {} is missing or damaged", path);
  return area;
}

void Texture::Write(int x, int y, const Pixels& patch) {
  if (source == Source::Page) throw Error("the baked page {} cannot be changed", path);
  if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
    throw Error("{} by {} pixels at ({}, {}) do not fit a texture of {} by {}", patch.width, patch.height, x, y, width,
                height);
  }
  if (patch.data.empty()) return;
  if (source == Source::Target) return Gpu::Get().Write(*this, x, y, patch);

  for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &pixels.At(x, y + row));
  // Asked before either bound changes: without it, the first write would be joined to a `staleTop`
  // of 0 and mark all rows above it. Rows 10 to 20, then 40 to 45, leave 10 to 45.
  const bool wasStale = resident.staleBottom > resident.staleTop;
  resident.staleTop = wasStale ? std::min(resident.staleTop, y) : y;
  resident.staleBottom = std::max(resident.staleBottom, y + patch.height);
}

}  // namespace tt
