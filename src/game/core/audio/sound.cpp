#include "game/core/audio/sound.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"

namespace tt {

int PlaySound(SoundType sound, bool loop) { return AudioManager::Instance().PlaySound(sound, loop); }

int PlaySound_3D(SoundType sound, Vec2 point, bool loop) {
  return AudioManager::Instance().PlaySound_3D(sound, point, loop);
}

void StopSound(int audioId) {
  // Props stop their sounds as they are torn down, which must not bring a manager back to life.
  if (const Ref<AudioManager> manager = AudioManager::Existing()) manager->StopSound(audioId);
}

void PlayClickSound() {
  using enum SoundType;
  PlaySound(AudioManager::RandomSoundType({click1, click2, click3, click4}));
}

}  // namespace tt
