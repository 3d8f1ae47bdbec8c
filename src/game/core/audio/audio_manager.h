#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/audio/audio_source_item.h"
#include "game/core/audio/sound.h"
#include "game/core/audio/sound_table.h"
#include "game/core/mono_singleton.h"

namespace tt {

/// The game's ear. It is put under the main camera, so that positional sounds are heard from what is on screen.
class AudioListenerCtrl : public Component {
 public:
  COMPONENT(AudioListenerCtrl, Component)

  /// Makes the one listener under `parent`, in place of any that the scene brought.
  static AudioListenerCtrl& Init(Node& parent);
};

/// Everything the player hears: one piece of music, and any number of sounds over it.
/// A sound request gives an audio id, which is `kNoSound` when nothing could be played.
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  COMPONENT(AudioManager, MonoSingleton, nowMusicType, musicVolume, soundVolume)
  void Init() override;

  static constexpr size_t kMaxAudioSourceItem = 10;

  /// Fades the music out and the new one in, even when it is the same; compare `GetNowMusicClipName` to avoid that.
  void PlayMusic(SoundType music, bool loop = true);
  /// The member name of the music that is sounding, or the empty text.
  const std::string& GetNowMusicClipName() const { return musicAudioSource->ClipName(); }
  void ChangeMusicVolume(float volume, bool isFade = false);
  void ChangeSoundVolume(float volume);
  float MusicVolume() const { return musicVolume; }
  float SoundVolume() const { return soundVolume; }
  /// Sets both volumes as the player's mute switches say, as at launch and after an advertisement.
  void ApplyMuteSettings();

  int PlaySound(SoundType sound, bool loop = false) { return PlaySound(sound, 0.f, loop); }
  int PlaySound(SoundType sound, float delay, bool loop);
  Ref<AudioSourceItem> PlaySound(SoundType sound, float delay, bool autoKill, bool loop);
  int PlaySound(AudioClipPtr clip, bool autoKill, bool loop);
  /// `onPlayComplete` is called when the sound has played to its end, unless `owner` has gone by then.
  int PlaySound(SoundType sound, const Object* owner, Action onPlayComplete);

  /// As `PlaySound`, but it stops the voice before it.
  int PlayVoice(SoundType voice, const Object* owner = nullptr, Action onPlayComplete = {});
  /// A voice that is heard only the first three times, ever. After that `onPlayComplete` is called at once.
  int PlayVoice_limitTimes(SoundType voice, const Object* owner = nullptr, Action onPlayComplete = {});

  int PlaySound_3D(SoundType sound, Vec2 point, bool loop = false) { return PlaySound_3D(sound, point, 0.f, loop); }
  int PlaySound_3D(SoundType sound, Vec2 point, float delay, bool loop);
  int PlaySound_3D(AudioClipPtr clip, Vec2 point, bool loop);

  void StopSound(int audioId);
  /// The music goes on.
  void StopAllSound();
  bool IsPlaying(int audioId) const { return static_cast<bool>(GetAudioSourceItem(audioId)); }
  Ref<AudioSourceItem> GetAudioSourceItem(int audioId) const;
  const std::vector<Ref<AudioSourceItem>>& SourceItems() const { return sourceItems; }

  static SoundType RandomSoundType(const std::vector<SoundType>& sounds);

  AudioClipPtr GetAudioClip(SoundType sound);
  /// Lets go of the cached clips, except the music that is playing and the one that it is fading to.
  void ReleaseClip();

  /// The music last asked for.
  SoundType nowMusicType{};
  Ref<AudioSource> musicAudioSource;
  Ref<AudioListenerCtrl> listenerCtrl;

 private:
  struct NextMusic {
    AudioClipPtr clip;
    SoundType type;
    bool loop;
  };

  static int GetAudioId();
  void ReadJson();
  AudioClipPtr ClipOrError(SoundType sound);
  Ref<AudioSourceItem> Play(const AudioSourceItem::Request& request);
  AudioSourceItem& UnusedToUsed();
  Task SweepIdlePlayers();
  Task SwitchMusic();
  Task FadeMusicTo(float volume);
  void StartNextMusic();
  void CompleteMusicFade();

  SoundPathInfo::Paths soundPathDic;
  std::map<SoundType, AudioClipPtr> myAudioClips;
  std::vector<Ref<AudioSourceItem>> sourceItems;
  float musicVolume = 1;
  float soundVolume = 1;
  int voiceId = kNoSound;
  Routine musicFade;
  std::optional<NextMusic> nextMusic;
};

}  // namespace tt
