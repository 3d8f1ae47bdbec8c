#include "engine/audio/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tt::Spectrum {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The four-term Blackman-Harris window over `count` samples.
float Window(size_t n, size_t count) {
  const float phase = kTurn * static_cast<float>(n) / static_cast<float>(count - 1);
  return 0.35875f - 0.48829f * std::cos(phase) + 0.14128f * std::cos(2 * phase) - 0.01168f * std::cos(3 * phase);
}

}  // namespace

void Of(std::span<const float> samples, std::span<float> bands) {
  std::fill(bands.begin(), bands.end(), 0.0f);
  if (bands.empty() || bands.size() > kMaxBands) return;
  const size_t count = 2 * bands.size();
  // Each band is a plain Fourier sum: 128 bands cost some 30 thousand multiplications, which a frame can spare, and
  // need nothing allocated.
  float windowSum = 0;
  for (size_t n = 0; n < count; ++n) windowSum += Window(n, count);
  for (size_t k = 0; k < bands.size(); ++k) {
    std::complex<float> sum;
    for (size_t n = 0; n < count && n < samples.size(); ++n) {
      const float angle = -kTurn * static_cast<float>(k * n % count) / static_cast<float>(count);
      sum += samples[n] * Window(n, count) * std::complex<float>(std::cos(angle), std::sin(angle));
    }
    bands[k] = std::abs(sum) / windowSum;
  }
}

}  // namespace tt::Spectrum
