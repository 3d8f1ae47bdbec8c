#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// One pixel. The colour is premultiplied by alpha, as everywhere in the renderer.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

/// A picture in memory, top row first.
struct Pixels {
  Pixels() = default;
  Pixels(int width, int height, Rgba fill = {})
      : width(width), height(height), data(static_cast<size_t>(width) * height, fill) {}

  Rgba& At(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba> data;
};

/// An upright box of a picture's pixels, from its top left.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

/// The largest upright box of pixels that are all wholly opaque, found row by row from the run of opaque pixels above
/// each column; of no width where there is none.
PixelBox LargestOpaqueBox(const Pixels& pixels);

/// The bytes of a PNG file.
std::string EncodePng(const Pixels& pixels);
/// Empty when the bytes are not a whole PNG file.
std::optional<Pixels> DecodePng(std::string_view bytes);

}  // namespace tt
