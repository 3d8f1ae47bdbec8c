#include "engine/render/halving.h"

#include <algorithm>
#include <array>

namespace tt {
namespace {

/// How far a pixel is pushed away from the mean of its two neighbours, in sixteenths of the difference.
constexpr int kSharpenSixteenths = 6;

/// The pixel pushed away from the mean of its neighbours along one axis, but never beyond them: a soft edge is made
/// steeper, and neither rings nor brightens what is finer than the copy can hold.
Rgba Sharpened(const Rgba& before, const Rgba& pixel, const Rgba& after) {
  // Most of a page is flat colour, or clear.
  if (before == pixel && pixel == after) return pixel;
  const auto push = [&](uint8_t Rgba::*channel) {
    const int centre = pixel.*channel, first = before.*channel, last = after.*channel;
    const int pushed = centre + (2 * centre - first - last) * kSharpenSixteenths / 16;
    return static_cast<uint8_t>(std::clamp(pushed, std::min({first, centre, last}), std::max({first, centre, last})));
  };
  const uint8_t alpha = push(&Rgba::a);
  const auto colour = [&](uint8_t Rgba::*channel) { return std::min(push(channel), alpha); };
  return {colour(&Rgba::r), colour(&Rgba::g), colour(&Rgba::b), alpha};
}

/// Each pixel the mean of four, sharpened across. The sides of the band must be even.
Pixels HalvedAcross(const Pixels& band) {
  Pixels half(band.width / 2, band.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::array<Rgba, 4> four{band.At(2 * x, 2 * y), band.At(2 * x + 1, 2 * y), band.At(2 * x, 2 * y + 1),
                                     band.At(2 * x + 1, 2 * y + 1)};
      const auto mean = [&](uint8_t Rgba::*channel) {
        return static_cast<uint8_t>((four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) /
                                    4);
      };
      half.At(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
    }
  }
  Pixels across = half;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 1; x + 1 < half.width; ++x) {
      across.At(x, y) = Sharpened(half.At(x - 1, y), half.At(x, y), half.At(x + 1, y));
    }
  }
  return across;
}

}  // namespace

void Halver::Add(const Pixels& band) {
  const Pixels half = HalvedAcross(band);
  if (half.height == 0) return;
  if (!started) {
    // The top row is its own neighbour above.
    waiting = Pixels(half.width, 1);
    std::copy_n(half.data.begin(), half.width, waiting.data.begin());
    started = true;
  }
  waiting.data.insert(waiting.data.end(), half.data.begin(), half.data.end());
  waiting.height += half.height;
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
  Pixels rows(waiting.width, count);
  for (int y = 0; y < count; ++y) {
    for (int x = 0; x < waiting.width; ++x) {
      rows.At(x, y) = Sharpened(waiting.At(x, y), waiting.At(x, y + 1), waiting.At(x, y + 2));
    }
  }
  send(sent, rows);
  sent += count;
  if (last) return;
  waiting.data.erase(waiting.data.begin(), waiting.data.end() - 2 * static_cast<ptrdiff_t>(waiting.width));
  waiting.height = 2;
}

}  // namespace tt
