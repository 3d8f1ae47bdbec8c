/*
 * Keeps a stack of temporary music for one place and tells AudioManager which track to play.
 * Adding a track pushes and plays it; removing one falls back to the new top, or to defSoundBg
 * when none is left. The loading events change what plays but not the stack, so the top can resume
 * afterwards.
 */
#include "game/core/audio/room_music.h"

#include "game/core/active_place.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"

namespace tt {

DEFINE_TYPE(RoomMusicGlobal);

namespace {

Ref<RoomMusicGlobal> instance;

void Play(SoundType music) { AudioManager::Instance().PlayMusic(music, true); }

}  // namespace

Ref<RoomMusicGlobal> RoomMusicGlobal::Instance() {
  if (!instance) instance = World::FindComponent<RoomMusicGlobal>();
  return instance;
}

void RoomMusicGlobal::Start() {
  nowRoomType = ActivePlace::Get().roomType;
  // A track set beforehand wins over the place's row; without a row it stays none.
  if (defSoundBg == SoundType::none) {
    if (const auto* place = RoomPropertyConfigModel::Of(nowRoomType)) defSoundBg = place->bgSoundType;
  }
  EventManager::Register(EventID::StartLoading, this, &RoomMusicGlobal::OnStartLoading);
  EventManager::Register(EventID::CloseLoading, this, &RoomMusicGlobal::OnCloseLoading);
}

void RoomMusicGlobal::OnDisable() { instance = nullptr; }

void RoomMusicGlobal::AddMusicSound(SoundType music) {
  if (Contains(musicSounds, music)) return;
  musicSounds.push_back(music);
  Play(music);
}

void RoomMusicGlobal::RemoveMusicSound(SoundType music) {
  std::erase(musicSounds, music);
  // Taking one from the middle requests the top again: with a, b, c stacked, removing a asks for
  // c.
  Play(musicSounds.empty() ? defSoundBg : musicSounds.back());
}

void RoomMusicGlobal::RemoveLastSound() {
  if (!musicSounds.empty()) RemoveMusicSound(musicSounds.back());
}

void RoomMusicGlobal::OnStartLoading() {
  // The stack is left alone here, so that OnCloseLoading can return to its top.
  if (DontDestory::Instance().lastRoomName == nowRoomType) Play(defSoundBg);
}

void RoomMusicGlobal::OnCloseLoading(const Args& args) {
  if (args.Get<RoomNameType>(0) == nowRoomType && !musicSounds.empty()) Play(musicSounds.back());
}

}  // namespace tt
