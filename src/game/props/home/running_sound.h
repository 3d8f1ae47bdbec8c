#pragma once

#include "game/core/audio/sound.h"

namespace tt {

/// The looping sound of a prop that is switched on. Its owner suspends it while disabled.
class RunningSound {
 public:
  /// Does nothing while it runs.
  void Start(SoundType theSound, Vec2 thePoint) {
    if (sound != SoundType{}) return;
    sound = theSound;
    point = thePoint;
    Resume();
  }
  void Stop() {
    Suspend();
    sound = SoundType{};
  }
  void Suspend() {
    if (soundId != kNoSound) StopSound(soundId);
    soundId = kNoSound;
  }
  void Resume() {
    if (sound != SoundType{} && soundId == kNoSound) soundId = PlaySound_3D(sound, point, true);
  }

 private:
  SoundType sound{};
  Vec2 point{0};
  int soundId = kNoSound;
};

}  // namespace tt
