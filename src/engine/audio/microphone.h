#pragma once

#include <span>
#include <vector>

namespace tt {

/// The device's microphone. A recording always holds the whole length that was asked for, at one channel; whatever
/// was not spoken into it is silence. Without a microphone nothing is recorded.
namespace Microphone {

/// Whether a microphone is there to record with.
bool IsPresent();
/// Starts a recording of that many seconds at that rate, ending any before it. False, recording nothing, without a
/// microphone.
bool Start(int seconds, int sampleRate);
bool IsRecording();
/// Ends the recording and gives its samples, from -1 to 1, padded with silence to the length asked for. Empty if
/// nothing was being recorded.
std::vector<float> End();

/// For scripts and tests: a microphone that hears nothing but what is handed to it.
void UseStandIn(bool present);
/// What the stand-in hears next, as if spoken now.
void Hear(std::span<const float> samples);

}  // namespace Microphone
}  // namespace tt
