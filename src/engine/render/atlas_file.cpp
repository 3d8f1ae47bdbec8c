#include "engine/render/atlas_file.h"

#include <zstd.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace tt {
namespace {

constexpr uint32_t kAtlasMagic = 0x31415454;  // "TTA1"
constexpr uint32_t kPageMagic = 0x31505454;   // "TTP1"
constexpr int kMaxPageSide = 16384;
constexpr int kCompressionLevel = 1;

// Both files are baked by the build that reads them, so values are stored as they lie in memory.
template <class T>
void Put(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Put(std::string& bytes, const std::string& text) {
  Put(bytes, static_cast<uint32_t>(text.size()));
  bytes += text;
}

template <class T>
bool Take(std::string_view& bytes, T& value) {
  if (bytes.size() < sizeof value) return false;
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return true;
}

bool Take(std::string_view& bytes, std::string& text) {
  uint32_t size = 0;
  if (!Take(bytes, size) || bytes.size() < size) return false;
  text = bytes.substr(0, size);
  bytes.remove_prefix(size);
  return true;
}

/// Takes the header off a page's bytes, which leaves the compressed pixels.
bool TakePageHeader(std::string_view& bytes, int& width, int& height) {
  uint32_t magic = 0;
  if (!Take(bytes, magic) || magic != kPageMagic || !Take(bytes, width) || !Take(bytes, height)) return false;
  return width > 0 && height > 0 && width <= kMaxPageSide && height <= kMaxPageSide;
}

}  // namespace

std::string EncodeAtlas(const AtlasFile& atlas) {
  std::string bytes;
  Put(bytes, kAtlasMagic);
  Put(bytes, static_cast<uint32_t>(atlas.pages.size()));
  Put(bytes, static_cast<uint32_t>(atlas.sprites.size()));
  for (const AtlasFile::Page& page : atlas.pages) {
    Put(bytes, page.path);
    Put(bytes, page.width);
    Put(bytes, page.height);
  }
  for (const AtlasFile::Entry& sprite : atlas.sprites) {
    Put(bytes, sprite.name);
    Put(bytes, sprite.layout);
  }
  return bytes;
}

std::optional<AtlasFile> DecodeAtlas(std::string_view bytes) {
  uint32_t magic = 0, pageCount = 0, spriteCount = 0;
  if (!Take(bytes, magic) || magic != kAtlasMagic || !Take(bytes, pageCount) || !Take(bytes, spriteCount)) return {};
  AtlasFile atlas;
  for (uint32_t i = 0; i < pageCount; ++i) {
    AtlasFile::Page& page = atlas.pages.emplace_back();
    if (!Take(bytes, page.path) || !Take(bytes, page.width) || !Take(bytes, page.height)) return {};
  }
  for (uint32_t i = 0; i < spriteCount; ++i) {
    AtlasFile::Entry& sprite = atlas.sprites.emplace_back();
    if (!Take(bytes, sprite.name) || !Take(bytes, sprite.layout)) return {};
    if (static_cast<uint32_t>(sprite.layout.page) >= pageCount) return {};
  }
  return atlas;
}

std::string EncodePage(const Pixels& pixels) {
  std::string bytes;
  Put(bytes, kPageMagic);
  Put(bytes, pixels.width);
  Put(bytes, pixels.height);
  const size_t header = bytes.size();
  const size_t rawSize = pixels.data.size() * sizeof(Rgba);
  bytes.resize(header + ZSTD_compressBound(rawSize));
  const size_t size =
      ZSTD_compress(bytes.data() + header, bytes.size() - header, pixels.data.data(), rawSize, kCompressionLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  bytes.resize(header + size);
  return bytes;
}

std::optional<Pixels> DecodePage(std::string_view bytes) {
  int width = 0, height = 0;
  if (!TakePageHeader(bytes, width, height)) return {};
  Pixels pixels(width, height);
  const size_t rawSize = pixels.data.size() * sizeof(Rgba);
  if (ZSTD_decompress(pixels.data.data(), rawSize, bytes.data(), bytes.size()) != rawSize) return {};
  return pixels;
}

bool DecodePageInBands(std::string_view bytes, int width, int height, int bandRows,
                       const std::function<void(int top, const Pixels& band)>& take) {
  int pageWidth = 0, pageHeight = 0;
  if (!TakePageHeader(bytes, pageWidth, pageHeight) || pageWidth != width || pageHeight != height) return false;
  const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
  ZSTD_inBuffer input{bytes.data(), bytes.size(), 0};
  for (int top = 0; top < height; top += bandRows) {
    Pixels band(width, std::min(bandRows, height - top));
    ZSTD_outBuffer output{band.data.data(), band.data.size() * sizeof(Rgba), 0};
    while (output.pos < output.size) {
      const size_t hint = ZSTD_decompressStream(stream.get(), &output, &input);
      if (ZSTD_isError(hint) || (output.pos < output.size && (hint == 0 || input.pos == input.size))) return false;
    }
    take(top, band);
  }
  return true;
}

}  // namespace tt
