/*
 * Records a fixed length of sound from a capture device, or from samples handed in through Hear.
 * Start empties the shared take and sets its length, then Add fills it, on the device's thread or
 * the caller's, and End hands it over. The take's lock guards its samples and length; the
 * remaining state is left to the game's thread.
 */
#include "engine/audio/microphone.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/device/quiet_libraries.h"

namespace tt::Microphone {
namespace {

/// What has been heard so far, filled on the device's thread and read on the game's.
struct Take {
  std::mutex lock;
  std::vector<float> samples;
  size_t wanted = 0;

  void Add(std::span<const float> heard) {
    const std::scoped_lock hold(lock);
    // What goes beyond the wanted length is dropped: with 100 wanted and 90 held, 30 new samples
    // add 10. The inner min keeps the subtraction from wrapping below zero.
    const size_t room = wanted - std::min(wanted, samples.size());
    samples.insert(samples.end(), heard.begin(), heard.begin() + std::min(room, heard.size()));
  }
};

/// An open capture device. SDL's audio is opened for the microphone alone if the loudspeaker has not opened it.
class Device {
 public:
  Device(Take& take, int sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error("{}", SDL_GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.userdata = &take;
    wanted.callback = [](void* into, Uint8* bytes, int size) {
      static_cast<Take*>(into)->Add({reinterpret_cast<const float*>(bytes), size / sizeof(float)});
    };
    device = SDL_OpenAudioDevice(nullptr, 1, &wanted, nullptr, 0);
    if (device == 0) {
      const Error error("{}", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw error;
    }
    // SDL opens a device paused, so nothing is captured until this call.
    SDL_PauseAudioDevice(device, 0);
  }
  ~Device() {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

 private:
  static constexpr int kBufferFrames = 1024;
  SDL_AudioDeviceID device = 0;
};

Take take;
std::unique_ptr<Device> device;
bool isRecording = false;
enum class StandIn { kNone, kPresent, kAbsent } standIn = StandIn::kNone;

bool HasCaptureDevice() {
  const QuietLibraries quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const bool found = SDL_GetNumAudioDevices(1) > 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return found;
}

}  // namespace

bool IsPresent() {
  if (standIn != StandIn::kNone) return standIn == StandIn::kPresent;
  // SDL is asked once and the answer kept for the rest of the run.
  static const bool found = HasCaptureDevice();
  return found;
}

bool Start(int seconds, int sampleRate) {
  End();
  if (!IsPresent()) return false;
  {
    // The take is ready before the device opens, because its callback may run at once and needs
    // this lock. Three seconds at 16000 Hz make 48000 samples wanted.
    const std::scoped_lock hold(take.lock);
    take.samples.clear();
    take.wanted = static_cast<size_t>(std::max(seconds, 0)) * sampleRate;
  }
  if (standIn == StandIn::kNone) {
    try {
      const QuietLibraries quiet;
      device = std::make_unique<Device>(take, sampleRate);
    } catch (const Error& error) {
      Log::Info("The microphone would not open, so nothing is recorded: {}", error.what());
      // isRecording is still false here, so a later End gives an empty result.
      return false;
    }
  }
  isRecording = true;
  return true;
}

bool IsRecording() { return isRecording; }

std::vector<float> End() {
  if (!isRecording) return {};
  isRecording = false;
  // Closed before the lock is taken: closing waits for a running callback, and that callback may
  // itself be waiting for the lock.
  device.reset();
  const std::scoped_lock hold(take.lock);
  std::vector<float> heard = std::move(take.samples);
  heard.resize(take.wanted, 0.0f);
  // A vector that was moved from has no promised contents, so it is emptied outright.
  take.samples.clear();
  return heard;
}

void UseStandIn(bool present) {
  // Ends any recording first, so that none goes on across a change of source.
  End();
  standIn = present ? StandIn::kPresent : StandIn::kAbsent;
}

void Hear(std::span<const float> samples) {
  if (isRecording && standIn == StandIn::kPresent) take.Add(samples);
}

}  // namespace tt::Microphone
