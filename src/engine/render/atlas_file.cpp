/*
 * Reads and writes two binary formats: an atlas index of pages and sprites, and a page of pixels
 * cut into horizontal strips, each compressed on its own with Zstandard. Put and Take mirror each
 * other field by field, so the order of writing and reading must change together. For a page,
 * ReadPageLayout checks the header and strip table before a StripDecoder unpacks one strip in
 * bands from top to bottom; DecodePage joins the strips. Damaged or short input gives an empty
 * result or false, while failed encoding throws.
 */
#include "engine/render/atlas_file.h"

#include <zstd.h>

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tt {
namespace {

constexpr uint32_t kAtlasMagic = 0x33415454;  // "TTA3"
constexpr uint32_t kPageMagic = 0x32505454;   // "TTP2"
constexpr int kMaxPageSide = 16384;
constexpr int kCompressionLevel = 1;

// Both files are baked by the build that reads them, so values are stored as they lie in memory.
template <class T>
void Put(std::string& bytes, const T& value) {
  // Copies raw memory, so T must be trivially copyable, and its size and layout are part of the
  // file format.
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Chosen over the template for strings, whose raw memory would hold a pointer to longer text and
// not the text itself.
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

/// A page's size, where its strips start, and each strip's compressed pixels.
struct PageLayout {
  int width = 0, height = 0;
  std::vector<int> tops;  ///< One more than there are strips: the height comes last.
  std::vector<std::string_view> strips;
};

std::optional<PageLayout> ReadPageLayout(std::string_view bytes) {
  PageLayout page;
  uint32_t magic = 0, stripCount = 0;
  if (!Take(bytes, magic) || magic != kPageMagic || !Take(bytes, page.width) || !Take(bytes, page.height) ||
      !Take(bytes, stripCount)) {
    return {};
  }
  const bool sized = page.width > 0 && page.height > 0 && page.width <= kMaxPageSide && page.height <= kMaxPageSide;
  // Bounds the count before it sizes the vector: each strip has at least one row, so there cannot
  // be more strips than rows.
  if (!sized || stripCount == 0 || stripCount > static_cast<uint32_t>(page.height)) return {};
  std::vector<uint32_t> sizes(stripCount);
  page.tops.push_back(0);
  for (uint32_t& size : sizes) {
    int height = 0;
    if (!Take(bytes, height) || !Take(bytes, size) || height <= 0) return {};
    // Heights 100 and 60 on a page of 160 give tops 0, 100, 160, so strip i covers the rows from
    // tops[i] up to tops[i + 1].
    page.tops.push_back(page.tops.back() + height);
    if (page.tops.back() > page.height) return {};
  }
  if (page.tops.back() != page.height) return {};
  for (const uint32_t size : sizes) {
    if (bytes.size() < size) return {};
    // A view into the caller's bytes, which must outlive the layout.
    page.strips.push_back(bytes.substr(0, size));
    bytes.remove_prefix(size);
  }
  return page;
}

std::string Compressed(const Rgba* pixels, size_t count) {
  std::string bytes(ZSTD_compressBound(count * sizeof(Rgba)), '\0');
  const size_t size = ZSTD_compress(bytes.data(), bytes.size(), pixels, count * sizeof(Rgba), kCompressionLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  bytes.resize(size);
  return bytes;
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
    // The cast also turns a negative page into a huge number, so one comparison rejects both kinds
    // of bad index.
    if (static_cast<uint32_t>(sprite.layout.page) >= pageCount) return {};
  }
  return atlas;
}

std::string EncodePage(const Pixels& pixels, std::span<const int> stripHeights) {
  // Declared out here because the span may point to it until the end of the function.
  const std::array<int, 1> whole{pixels.height};
  if (stripHeights.empty()) stripHeights = whole;
  std::string bytes;
  Put(bytes, kPageMagic);
  Put(bytes, pixels.width);
  Put(bytes, pixels.height);
  Put(bytes, static_cast<uint32_t>(stripHeights.size()));
  // Collected apart, because the table of all heights and sizes comes before the first strip's
  // pixels.
  std::string strips;
  int top = 0;
  for (const int height : stripHeights) {
    if (height <= 0 || top + height > pixels.height) throw std::invalid_argument("the strips do not fit the page");
    const std::string strip =
        Compressed(&pixels.data[static_cast<size_t>(top) * pixels.width], static_cast<size_t>(height) * pixels.width);
    Put(bytes, height);
    Put(bytes, static_cast<uint32_t>(strip.size()));
    strips += strip;
    top += height;
  }
  if (top != pixels.height) throw std::invalid_argument("the strips do not make up the page");
  return bytes + strips;
}

std::optional<Pixels> DecodePage(std::string_view bytes) {
  const std::optional<PageLayout> layout = ReadPageLayout(bytes);
  if (!layout) return {};
  Pixels pixels(layout->width, layout->height);
  const auto take = [&](int top, const Pixels& band) {
    std::ranges::copy(band.data, pixels.data.begin() + static_cast<ptrdiff_t>(top) * pixels.width);
  };
  for (size_t strip = 0; strip < layout->strips.size(); ++strip) {
    if (!DecodeStripInBands(bytes, pixels.width, pixels.height, static_cast<int>(strip), pixels.height, take))
      return {};
  }
  return pixels;
}

std::vector<int> PageStripTops(std::string_view bytes, int width, int height) {
  std::optional<PageLayout> layout = ReadPageLayout(bytes);
  if (!layout || layout->width != width || layout->height != height) return {};
  return std::move(layout->tops);
}

bool DecodeStripInBands(std::string_view bytes, int width, int height, int strip, int bandRows,
                        const std::function<void(int top, const Pixels& band)>& take) {
  // `bandRows` must be above 0, or Next would succeed without getting any further.
  StripDecoder decoder(bytes, width, height, strip);
  if (!decoder.Valid()) return false;
  Pixels band;
  while (!decoder.Done()) {
    // Read before Next, which moves the row on. The band is reused, so `take` has to copy what it
    // wants to keep.
    const int top = decoder.NextRow();
    if (!decoder.Next(bandRows, band)) return false;
    take(top, band);
  }
  return true;
}

StripDecoder::StripDecoder(std::string_view bytes, int width, int height, int strip)
    : stream(nullptr, ZSTD_freeDStream), width(width) {
  const std::optional<PageLayout> layout = ReadPageLayout(bytes);
  if (!layout || layout->width != width || layout->height != height || strip < 0 ||
      strip >= std::ssize(layout->strips)) {
    return;
  }
  compressed = layout->strips[strip];
  next = layout->tops[strip];
  // In range for the last strip too, since tops ends with the page height.
  bottom = layout->tops[strip + 1];
  stream.reset(ZSTD_createDStream());
  valid = stream != nullptr;
}

StripDecoder::StripDecoder(StripDecoder&&) noexcept = default;
StripDecoder& StripDecoder::operator=(StripDecoder&&) noexcept = default;
StripDecoder::~StripDecoder() = default;

bool StripDecoder::Next(int rows, Pixels& band) {
  if (!valid || Done()) return false;
  band.width = width;
  // The last band may be shorter: 60 rows in bands of 25 come as 25, 25 and 10.
  band.height = std::min(rows, bottom - next);
  band.data.resize(static_cast<size_t>(width) * band.height);
  // Goes on where the last band stopped. The stream keeps its state between calls, so bands can
  // only come in order.
  ZSTD_inBuffer input{compressed.data(), compressed.size(), read};
  ZSTD_outBuffer output{band.data.data(), band.data.size() * sizeof(Rgba), 0};
  while (output.pos < output.size) {
    const size_t hint = ZSTD_decompressStream(stream.get(), &output, &input);
    // A hint of 0 means the compressed frame has ended. If that happens, or the input runs out,
    // before the band is full, the strip holds too few pixels, and the decoder refuses further
    // calls.
    if (ZSTD_isError(hint) || (output.pos < output.size && (hint == 0 || input.pos == input.size))) {
      valid = false;
      return false;
    }
  }
  read = input.pos;
  next += band.height;
  return true;
}

}  // namespace tt
