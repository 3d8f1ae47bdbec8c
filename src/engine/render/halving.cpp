#include "engine/render/halving.h"

#include <algorithm>
#include <array>

namespace tt {
namespace {

/// How far a pixel is pushed away from the mean of its two neighbours, in sixteenths of the difference.
constexpr int kSharpenSixteenths = 6;

/// The pixels of `centre` pushed away from the mean of their neighbours along one axis, but never beyond them: a soft
/// edge is made steeper, and neither rings nor brightens what is finer than the copy can hold. Each channel is pushed
/// over plain bytes first, which the compiler does many at a time, then held to the pixel's alpha: halving a strip of
/// 2048 by 648 took 8.8 ms a pixel at a time, four times as long as decoding it, and takes 2.8 so.
void Sharpen(const Rgba* before, const Rgba* centre, const Rgba* after, Rgba* out, int count) {
  constexpr int kChunk = 256;
  std::array<uint8_t, 4 * kChunk> pushed;
  for (int start = 0; start < count; start += kChunk) {
    const int pixels = std::min(kChunk, count - start);
    const auto* first = reinterpret_cast<const uint8_t*>(before + start);
    const auto* middle = reinterpret_cast<const uint8_t*>(centre + start);
    const auto* last = reinterpret_cast<const uint8_t*>(after + start);
    // In 16 bits, which hold every step (the push is at most 3060 sixteenths either way), and which the compiler
    // takes eight at a time where it would take four ints.
    for (int i = 0; i < 4 * pixels; ++i) {
      const int16_t f = first[i], c = middle[i], l = last[i];
      const auto sixteenths = static_cast<int16_t>((2 * c - f - l) * kSharpenSixteenths);
      const auto push = static_cast<int16_t>(c + sixteenths / 16);
      const int16_t least = std::min(std::min(f, c), l), most = std::max(std::max(f, c), l);
      pushed[i] = static_cast<uint8_t>(std::min(std::max(push, least), most));
    }
    for (int x = 0; x < pixels; ++x) {
      const Rgba& pixel = centre[start + x];
      // Most of a page is flat colour, or clear, and is kept as it is.
      if (before[start + x] == pixel && pixel == after[start + x]) {
        out[start + x] = pixel;
        continue;
      }
      const uint8_t* p = &pushed[4 * x];
      const uint8_t alpha = p[3];
      out[start + x] = {std::min(p[0], alpha), std::min(p[1], alpha), std::min(p[2], alpha), alpha};
    }
  }
}

/// Each pixel of `half`, which must be half the band's size, the mean of four, sharpened across into `across`. The
/// sides of the band must be even.
void HalvedAcross(const Pixels& band, Pixels& half, Pixels& across) {
  const int width = band.width / 2;
  for (int y = 0; y < half.height; ++y) {
    const Rgba* upper = band.data.data() + static_cast<ptrdiff_t>(2 * y) * band.width;
    const Rgba* lower = upper + band.width;
    Rgba* mean = half.data.data() + static_cast<ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const auto of = [&](uint8_t Rgba::*channel) {
        return static_cast<uint8_t>((upper[2 * x].*channel + upper[2 * x + 1].*channel + lower[2 * x].*channel +
                                     lower[2 * x + 1].*channel + 2) /
                                    4);
      };
      mean[x] = {of(&Rgba::r), of(&Rgba::g), of(&Rgba::b), of(&Rgba::a)};
    }
    if (width == 0) continue;
    Rgba* sharpened = across.data.data() + static_cast<ptrdiff_t>(y) * width;
    sharpened[0] = mean[0];
    if (width > 1) sharpened[width - 1] = mean[width - 1];
    if (width > 2) Sharpen(mean, mean + 1, mean + 2, sharpened + 1, width - 2);
  }
}

/// Sizes a picture of this class's own without clearing what it will overwrite.
void Resize(Pixels& pixels, int width, int height) {
  pixels.width = width;
  pixels.height = height;
  pixels.data.resize(static_cast<size_t>(width) * height);
}

}  // namespace

void Halver::Add(const Pixels& band) {
  if (band.height < 2) return;
  Resize(half, band.width / 2, band.height / 2);
  Resize(across, half.width, half.height);
  HalvedAcross(band, half, across);
  if (!started) {
    // The top row is its own neighbour above.
    waiting = Pixels(across.width, 1);
    std::copy_n(across.data.begin(), across.width, waiting.data.begin());
    started = true;
  }
  waiting.data.insert(waiting.data.end(), across.data.begin(), across.data.end());
  waiting.height += across.height;
  SendRows(waiting.height - 2, false);
}

void Halver::Finish() {
  if (!started) return;
  // The bottom row is its own neighbour below.
  waiting.data.insert(waiting.data.end(), waiting.data.end() - waiting.width, waiting.data.end());
  ++waiting.height;
  SendRows(waiting.height - 2, true);
}

/// Sharpens down and sends `count` rows of those waiting, after the first; keeps the two rows that the next need.
void Halver::SendRows(int count, bool last) {
  if (count <= 0) return;
  Resize(rows, waiting.width, count);
  for (int y = 0; y < count; ++y) {
    const Rgba* before = &waiting.At(0, y);
    Sharpen(before, before + waiting.width, before + 2 * waiting.width, &rows.At(0, y), waiting.width);
  }
  send(sent, rows);
  sent += count;
  if (last) return;
  waiting.data.erase(waiting.data.begin(), waiting.data.end() - 2 * static_cast<ptrdiff_t>(waiting.width));
  waiting.height = 2;
}

}  // namespace tt
