#include <cmath>
#include <numbers>
#include <vector>

#include "drive/driver.h"
#include "drive/words.h"
#include "engine/audio/microphone.h"
#include "engine/core/time.h"

namespace tt {
namespace {

constexpr int kSampleRate = 44100;
constexpr float kPitch = 440, kLoudness = 0.5f;

/// `microphone present` or `microphone absent`: the device has one, that hears only what `speak` says, or none.
void UseMicrophone(Driver&, Words& words) {
  const std::string which = words.Next("present or absent");
  if (which != "present" && which != "absent") throw Error("a microphone is present or absent, not '{}'", which);
  Microphone::UseStandIn(which == "present");
}
DRIVE_COMMAND("microphone", Prepares, UseMicrophone);

/// `speak SECONDS`: a steady hum into the microphone, a frame's worth at each step.
void Speak(Driver& driver, Words& words) {
  const int frames = static_cast<int>(std::lround(words.Number("seconds") * Time::kStepsPerSecond));
  const int perStep = kSampleRate / Time::kStepsPerSecond;
  std::vector<float> chunk(perStep);
  for (int frame = 0; frame < frames; ++frame) {
    for (int i = 0; i < perStep; ++i) {
      const double t = static_cast<double>(frame * perStep + i) / kSampleRate;
      chunk[i] = kLoudness * static_cast<float>(std::sin(2 * std::numbers::pi * kPitch * t));
    }
    Microphone::Hear(chunk);
    driver.Step();
  }
}
DRIVE_COMMAND("speak", Acts, Speak);

}  // namespace
}  // namespace tt
