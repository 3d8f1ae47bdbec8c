#pragma once

#include <cstddef>
#include <span>

namespace tt {

/// How loud each band of pitch is in a short run of sound, for pictures that dance to the music.
namespace Spectrum {

/// The most bands that `Of` gives, which is half the samples that it reads.
constexpr size_t kMaxBands = 128;

/// Fills `bands` from the first 2 x `bands.size()` of `samples` (fewer are taken as silence), through a Blackman-Harris
/// window so that a loud band does not smear into its neighbours. Band k holds the frequencies around k / (2 x bands)
/// of the sample rate, at half the amplitude of a sine there: full scale gives 0.5. More than `kMaxBands` bands are
/// left at 0.
void Of(std::span<const float> samples, std::span<float> bands);

}  // namespace Spectrum
}  // namespace tt
