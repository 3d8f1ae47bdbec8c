/*
 * Turns pictures into PNG bytes and back through libpng's simplified API, and finds the largest
 * opaque box in one. Pixels hold premultiplied colour while PNG holds straight colour, so alpha is
 * divided out before writing and multiplied in after reading. A failed encoding throws; bytes that
 * cannot be decoded give an empty result.
 */
#include "engine/render/pixels.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace tt {
namespace {

/// Larger than any picture the game makes; a damaged header must not ask for gigabytes.
constexpr png_uint_32 kMaxPngSide = 8192;

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
Rgba Premultiply(Rgba p) {
  auto scale = [&](int channel) { return static_cast<uint8_t>((channel * p.a + 127) / 255); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

// Alpha 0 would divide by zero, and 255 changes nothing. The cap holds a channel greater than its
// alpha at 255. Rounding can lose a step: the 100 above comes back as 199.
Rgba Unpremultiply(Rgba p) {
  if (p.a == 0 || p.a == 255) return p;
  auto scale = [&](int channel) { return static_cast<uint8_t>(std::min(255, (channel * 255 + p.a / 2) / p.a)); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

}  // namespace

std::string EncodePng(const Pixels& pixels) {
  std::vector<Rgba> straight(pixels.data.size());
  std::transform(pixels.data.begin(), pixels.data.end(), straight.begin(), Unpremultiply);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = pixels.width;
  image.height = pixels.height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode a PNG picture: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

std::optional<Pixels> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Checked once the header is read and before the pixels are allocated. The image must be freed
  // by hand here, since png_image_finish_read, which otherwise does so, is not reached.
  if (image.width > kMaxPngSide || image.height > kMaxPngSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, pixels.data.data(), 0, nullptr)) return std::nullopt;
  std::transform(pixels.data.begin(), pixels.data.end(), pixels.data.begin(), Premultiply);
  return pixels;
}

PixelBox LargestOpaqueBox(const Pixels& pixels) {
  std::vector<int> above(static_cast<size_t>(pixels.width), 0);
  std::vector<int> starts;  // Of the runs still open, as a stack of columns.
  PixelBox best;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) above[x] = pixels.At(x, y).a == 255 ? above[x] + 1 : 0;
    starts.clear();
    // One step past the last column, with height 0, closes the runs still open.
    for (int x = 0; x <= pixels.width; ++x) {
      const int height = x < pixels.width ? above[x] : 0;
      while (!starts.empty() && above[starts.back()] >= height) {
        const int column = starts.back();
        starts.pop_back();
        // The column left on the stack is the nearest with a shorter run, so the box starts just
        // after it. Runs of 2, 1, 2 give areas 2, 2 and, for the middle run across all three
        // columns, 3.
        const int start = starts.empty() ? 0 : starts.back() + 1;
        const int width = x - start;
        if (int64_t{width} * above[column] > int64_t{best.width} * best.height) {
          best = {start, y + 1 - above[column], width, above[column]};
        }
      }
      if (x < pixels.width) starts.push_back(x);
    }
  }
  return best;
}

}  // namespace tt
