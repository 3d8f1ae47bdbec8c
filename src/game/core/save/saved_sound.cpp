#include "game/core/save/saved_sound.h"

#include "engine/storage/data_folder.h"

namespace tt {

AudioClipPtr ReadSavedSound(std::string_view file) {
  AudioClipPtr clip;
  // Reading throws for what is no WAV file, which sends the file aside and has the same reader try its backup.
  DataFolder::Get().Load(file, [&](std::string_view bytes) { clip = AudioClip::FromWav(bytes); });
  if (clip) clip->path = std::string(file);
  return clip;
}

}  // namespace tt
