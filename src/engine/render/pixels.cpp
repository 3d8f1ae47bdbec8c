#include "engine/render/pixels.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace tt {
namespace {

/// Larger than any picture the game makes; a damaged header must not ask for gigabytes.
constexpr png_uint_32 kMaxPngSide = 8192;

Rgba Premultiply(Rgba p) {
  auto scale = [&](int channel) { return static_cast<uint8_t>((channel * p.a + 127) / 255); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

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

}  // namespace tt
