/*
 * Owns the one open sound device and keeps a record of the sounds started. SDL calls the mixer
 * from its own thread, while the game reaches the same mixer through ActiveMixer, whose pointer
 * holds only until Close. The record is kept apart from the device, so it also fills while the
 * game is silent.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/device/quiet_libraries.h"
#include "engine/scene/world.h"

namespace tt::AudioOutput {
namespace {

constexpr size_t kPlayedLimit = 1000;
constexpr int kBufferFrames = 1024;  // 23 ms: a tap still feels at once, and software drawing cannot starve it.

/// An open sound device and the mixer that feeds it.
class Speaker : public Object {
 public:
  Speaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error("{}", SDL_GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.userdata = &mixer;
    wanted.callback = [](void* source, Uint8* bytes, int size) {
      // SDL gives the size in bytes: 1024 stereo frames are 8192 bytes, so 2048 floats.
      static_cast<Mixer*>(source)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
      // The message is copied before SDL is called again, and the subsystem is given back here
      // because a constructor that throws gets no destructor call.
      const Error error("{}", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw error;
    }
    // Mix only marks a voice as ended; its clip is let go here, outside the device's callback.
    World::On(Phase::Finish).Add(this, [this] { mixer.ReleaseEnded(); });
    SetPaused(false);
  }
  ~Speaker() override {
    // Closing comes first, as it ends the callbacks that use `mixer`, which is destroyed after
    // this body.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void SetPaused(bool paused) const { SDL_PauseAudioDevice(device, paused); }

  Mixer mixer;

 private:
  SDL_AudioDeviceID device = 0;
};

std::unique_ptr<Speaker> speaker;

}  // namespace

bool Open() {
  try {
    const QuietLibraries quiet;
    // After a failure the pointer is still null, so a later call tries again.
    if (!speaker) speaker = std::make_unique<Speaker>();
  } catch (const Error& error) {
    Log::Info("No sound device, so the game is silent: {}", error.what());
  }
  return speaker != nullptr;
}

void Close() { speaker.reset(); }

void SetPaused(bool paused) {
  if (speaker) speaker->SetPaused(paused);
}

Mixer* ActiveMixer() { return speaker ? &speaker->mixer : nullptr; }

std::deque<PlayedSound>& Played() {
  static std::deque<PlayedSound> played;
  return played;
}

void NotePlayed(PlayedSound sound) {
  if (Played().size() >= kPlayedLimit) Played().pop_front();
  Played().push_back(std::move(sound));
}

}  // namespace tt::AudioOutput
