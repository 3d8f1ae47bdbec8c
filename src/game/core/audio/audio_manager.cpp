/*
 * Plays one piece of music on a source of its own, and sounds on a pool of reusable players. A
 * sound request ends in Play, which takes an idle player or makes one and gives it a fresh id, by
 * which callers can stop the sound later. Music passes through one waiting slot and one fade
 * routine, and a new request first cuts the running fade short. Clips are found by name in a table
 * read on first use, then cached. Init must run first, as it makes the music source.
 */
#include "game/core/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/locale.h"
#include "engine/scene/world.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/my_const.h"

namespace tt {

DEFINE_TYPE(AudioListenerCtrl);
DEFINE_TYPE(AudioManager);

namespace {

constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kSweepSeconds = 30;

int IdOf(Ref<AudioSourceItem> player) { return player ? player->audioId : kNoSound; }

}  // namespace

AudioListenerCtrl& AudioListenerCtrl::Init(Node& parent) {
  if (const Ref<AudioListener> other = World::FindComponent<AudioListener>()) {
    Log::Info("场景有个AudioListener，删了");
    other->DestroyComponent();
  }
  Node& ear = Node::Create("AudioListener", parent);
  ear.Add<AudioListener>();
  return ear.Add<AudioListenerCtrl>();
}

void AudioManager::Init() {
  node().KeepAcrossScenes();
  musicAudioSource = node().Add<AudioSource>();
  listenerCtrl = AudioListenerCtrl::Init(node());
  StartRoutine(SweepIdlePlayers());
  // Before the first sound rather than a frame later, so that a muted game never lets one slip.
  ApplyMuteSettings();
}

void AudioManager::ApplyMuteSettings() {
  ChangeMusicVolume(SaveManager::DataInfo().isMusicMute ? 0 : 1);
  ChangeSoundVolume(SaveManager::DataInfo().isSoundMute ? 0 : 1);
}

void AudioManager::PlayMusic(SoundType music, bool loop) {
  nowMusicType = music;
  // This must come before nextMusic is filled: it would otherwise start the new music at once, and
  // SwitchMusic would later find the slot empty.
  CompleteMusicFade();
  nextMusic = NextMusic{ClipOrError(music), music, loop};
  musicFade = StartRoutine(SwitchMusic());
}

void AudioManager::ChangeMusicVolume(float volume, bool isFade) {
  CompleteMusicFade();
  // Set only now, since the line above may jump to the old level, from which a fade to the new one
  // then starts.
  musicVolume = volume;
  if (isFade) {
    musicFade = StartRoutine(FadeMusicTo(volume));
  } else {
    musicAudioSource->volume = volume;
  }
}

Task AudioManager::SwitchMusic() {
  co_await FadeMusicTo(0);
  StartNextMusic();
  if (musicAudioSource->Clip()) co_await FadeMusicTo(musicVolume);
}

Task AudioManager::FadeMusicTo(float volume) {
  const float from = musicAudioSource->volume;
  for (float elapsed = 0; elapsed < kMusicFadeSeconds;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // A fade from 1 to 0 stands at 0.5 after 0.25 s. The cap at 1 makes a long last frame, say 0.6
    // s in all, land exactly on the target.
    musicAudioSource->volume = std::lerp(from, volume, std::min(elapsed / kMusicFadeSeconds, 1.f));
  }
}

// Needs a waiting entry, and empties the slot as it takes it: a filled slot tells
// CompleteMusicFade that the old music is still fading out.
void AudioManager::StartNextMusic() {
  const NextMusic next = *std::exchange(nextMusic, std::nullopt);
  // Music that has given way is not kept for later: a piece of it is as large as all the sounds together.
  if (const AudioClipPtr over = musicAudioSource->Clip(); over && over != next.clip) {
    // Looked up by clip, since nowMusicType already names the music that follows.
    std::erase_if(myAudioClips, [&](const auto& cached) { return cached.second == over; });
  }
  musicAudioSource->SetClip(next.clip, SoundName(next.type));
  musicAudioSource->loop = next.loop;
  // A clip starts silent for SwitchMusic to raise. Without one there is no fade in, so the level
  // is put back here.
  musicAudioSource->volume = next.clip ? 0 : musicVolume;
  musicAudioSource->Play();
}

// Cut short while fading out, a switch starts its waiting music at once, still silent; any other
// fade jumps to its target level.
void AudioManager::CompleteMusicFade() {
  if (!musicFade) return;
  musicFade.Stop();
  if (nextMusic) {
    StartNextMusic();
  } else {
    musicAudioSource->volume = musicVolume;
  }
}

void AudioManager::ChangeSoundVolume(float volume) {
  soundVolume = volume;
  for (const Ref<AudioSourceItem>& player : sourceItems) {
    if (player) player->audioSource->volume = volume;
  }
}

int AudioManager::PlaySound(SoundType sound, float delay, bool loop) {
  return IdOf(PlaySound(sound, delay, !loop, loop));
}

Ref<AudioSourceItem> AudioManager::PlaySound(SoundType sound, float delay, bool autoKill, bool loop) {
  return Play({ClipOrError(sound), SoundName(sound), delay, autoKill, loop, std::nullopt});
}

int AudioManager::PlaySound(AudioClipPtr clip, bool autoKill, bool loop) {
  return IdOf(Play({std::move(clip), {}, 0, autoKill, loop, std::nullopt}));
}

int AudioManager::PlaySound(SoundType sound, const Object* owner, Action onPlayComplete) {
  const Ref<AudioSourceItem> player = PlaySound(sound, 0, true, false);
  // When nothing could be played, `onPlayComplete` is dropped without being called.
  if (player && onPlayComplete) player->onComplete.Add(owner, std::move(onPlayComplete));
  return IdOf(player);
}

int AudioManager::PlayVoice(SoundType voice, const Object* owner, Action onPlayComplete) {
  // Ids are not reused, so the id of a voice long over cannot stop a sound that has since taken
  // its player.
  StopSound(voiceId);
  voiceId = PlaySound(voice, owner, std::move(onPlayComplete));
  return voiceId;
}

int AudioManager::PlayVoice_limitTimes(SoundType voice, const Object* owner, Action onPlayComplete) {
  // The count rises with each call, even past the limit or when the clip is missing.
  if (++SaveManager::DataInfo_Room().voicePlayTimesDic[voice] <= MyConst::voicePlayLimitTimes) {
    return PlayVoice(voice, owner, std::move(onPlayComplete));
  }
  if (onPlayComplete) onPlayComplete();
  return kNoSound;
}

int AudioManager::PlaySound_3D(SoundType sound, Vec2 point, float delay, bool loop) {
  return IdOf(Play({ClipOrError(sound), SoundName(sound), delay, !loop, loop, point}));
}

int AudioManager::PlaySound_3D(AudioClipPtr clip, Vec2 point, bool loop) {
  return IdOf(Play({std::move(clip), {}, 0, !loop, loop, point}));
}

Ref<AudioSourceItem> AudioManager::Play(const AudioSourceItem::Request& request) {
  // Checked before a player is taken, so that a missing sound does not occupy one.
  if (!request.clip) return {};
  AudioSourceItem& player = UnusedToUsed();
  player.PlaySound(request, soundVolume);
  return player;
}

AudioSourceItem& AudioManager::UnusedToUsed() {
  // Entries whose player has been destroyed go first, as the search below reads each one it meets.
  std::erase_if(sourceItems, [](Ref<AudioSourceItem> player) { return !player; });
  const auto free = std::find_if(sourceItems.begin(), sourceItems.end(), [](auto player) { return player->isCollect; });
  AudioSourceItem& player =
      free != sourceItems.end()
          ? **free
          : *sourceItems.emplace_back(Node::Create("MyAudioSource", node()).Add<AudioSourceItem>());
  player.isCollect = false;
  player.audioId = GetAudioId();
  return player;
}

int AudioManager::GetAudioId() {
  static int audioId = 0;
  return ++audioId;
}

void AudioManager::StopSound(int audioId) {
  if (const Ref<AudioSourceItem> player = GetAudioSourceItem(audioId)) player->StopImmediately();
}

void AudioManager::StopAllSound() {
  for (auto player = sourceItems.rbegin(); player != sourceItems.rend(); ++player) {
    if (*player) (*player)->StopImmediately();
  }
}

Ref<AudioSourceItem> AudioManager::GetAudioSourceItem(int audioId) const {
  if (audioId < 1) return {};
  for (const Ref<AudioSourceItem>& player : sourceItems) {
    if (player && player->audioId == audioId) return player;
  }
  return {};
}

Task AudioManager::SweepIdlePlayers() {
  while (true) {
    co_await Seconds(kSweepSeconds);
    // Backwards, so that erasing does not shift those still to be visited. With 13 players it
    // looks at indexes 12, 11 and 10 and keeps the first ten; a busy one beyond them waits for a
    // later sweep.
    for (size_t index = sourceItems.size(); index-- > kMaxAudioSourceItem;) {
      const Ref<AudioSourceItem> player = sourceItems[index];
      if (IdOf(player) != kNoSound) continue;
      if (player) player->node().Destroy();
      sourceItems.erase(sourceItems.begin() + static_cast<ptrdiff_t>(index));
    }
  }
}

SoundType AudioManager::RandomSoundType(const std::vector<SoundType>& sounds) { return Random::Pick(sounds); }

AudioClipPtr AudioManager::GetAudioClip(SoundType sound) {
  if (const auto cached = myAudioClips.find(sound); cached != myAudioClips.end()) return cached->second;
  if (soundPathDic.empty()) ReadJson();
  const auto path = soundPathDic.find(SoundName(sound));
  if (path == soundPathDic.end()) return nullptr;
  // The entry exists before the load, so a file that fails leaves an empty one, and later calls
  // get null without reading it again.
  AudioClipPtr& clip = myAudioClips[sound];
  // A damaged file costs its sound, not whatever the caller was in the middle of.
  Guarded(this, [&] { clip = Assets::Load<AudioClip>(path->second); });
  return clip;
}

AudioClipPtr AudioManager::ClipOrError(SoundType sound) {
  AudioClipPtr clip = GetAudioClip(sound);
  if (!clip)
    Log::Write(sound == SoundType::none ? Log::Level::Debug : Log::Level::Error, SoundName(sound) + "声音不存在");
  return clip;
}

void AudioManager::ReadJson() {
  std::optional<SoundPathInfo> table = SoundPathInfo::Read();
  // The table stays empty after a failure, so the next uncached request tries to read it again.
  if (!table) return Log::Error("声音路径数据没初始化");
  soundPathDic = std::move(table->soundsPathDic_common);
  // Merging keeps what is already there: a name in both tables has the common path.
  soundPathDic.merge(IsChinese(Device::Language()) ? table->soundsPathDic_zh : table->soundsPathDic_en);
}

void AudioManager::ReleaseClip() {
  std::erase_if(myAudioClips, [&](const auto& cached) {
    const AudioClipPtr& clip = cached.second;
    // Empty entries go too, which gives a clip that failed to load another try.
    return !clip || (clip != musicAudioSource->Clip() && !(nextMusic && clip == nextMusic->clip));
  });
}

}  // namespace tt
