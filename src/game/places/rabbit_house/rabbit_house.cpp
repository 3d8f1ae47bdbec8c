/*
 * Room and speaker share one saved flag, `RabbitHouseBGOpen`. The speaker writes it at each change
 * of state, and both set the music volume from it, the room once its loading screen closes.
 */
#include "game/places/rabbit_house/rabbit_house.h"

#include "engine/skeleton/skeleton.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"

namespace tt {

DEFINE_TYPE(RabbitHouseFirst);
DEFINE_TYPE(Qob_YingXiang);

namespace {

void ApplyHouseMusic() {
  const MyDataInfo& player = SaveManager::DataInfo();
  AudioManager::Instance().ChangeMusicVolume(player.RabbitHouseBGOpen && !player.isMusicMute ? 1 : 0);
}

}  // namespace

void RabbitHouseFirst::CloseLoading() {
  Base::CloseLoading();
  ApplyHouseMusic();
}

void RabbitHouseFirst::OnCollect() {
  Base::OnCollect();
  // Only a silenced speaker leaves the volume out of step with the player's own mute setting.
  if (!SaveManager::DataInfo().RabbitHouseBGOpen) AudioManager::Instance().ApplyMuteSettings();
}

void Qob_YingXiang::ChangeState(bool open, bool isInit) {
  Base::ChangeState(open, isInit);
  SaveManager::DataInfo().RabbitHouseBGOpen = open;
  ApplyHouseMusic();
}

// It keeps the beat for as long as it plays.
void Qob_YingXiang::State_Complete(TrackEntry& entry) {
  // The end of "kai" leads into the beat here; other animations are left to the base.
  if (entry.Name() == "kai") {
    skeletonAni->Loop("moren2");
  } else {
    Base::State_Complete(entry);
  }
}

}  // namespace tt
