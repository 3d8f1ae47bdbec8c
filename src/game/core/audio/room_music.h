#pragma once

#include <vector>

#include "engine/core/args.h"
#include "engine/scene/component.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

/// Lets a radio or a music box take over a place's music for a while, and gives it back afterwards.
class RoomMusicGlobal : public Component {
 public:
  COMPONENT(RoomMusicGlobal, Component, defSoundBg, musicSounds)
  METHODS(AddMusicSound, RemoveMusicSound, RemoveLastSound)
  void Start() override;
  void OnDisable() override;

  /// Empty in a place that has none.
  static Ref<RoomMusicGlobal> Instance();

  /// Plays the music, unless it is on the stack already.
  void AddMusicSound(SoundType music);
  /// Starts again whatever is then on top, or else the place's own music.
  void RemoveMusicSound(SoundType music);
  void RemoveLastSound();

  /// The place's own music; when left at none, the one in the place's row.
  SoundType defSoundBg{};

 private:
  void OnStartLoading();
  void OnCloseLoading(const Args& args);

  /// The last one is playing.
  std::vector<SoundType> musicSounds;
  RoomNameType nowRoomType = RoomNameType::None;
};

}  // namespace tt
