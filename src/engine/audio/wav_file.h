#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tt {

/// A 16-bit PCM WAV file of these samples, with the channels interleaved. Each sample, from -1 to 1, is scaled by
/// 32767 and cut toward zero, so that 0.5 is 16383 and -1 is -32767; what lies beyond is held at the ends.
std::string EncodeWav(std::span<const float> samples, int sampleRate, int channels);

}  // namespace tt
