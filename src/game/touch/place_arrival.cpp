/*
 * Runs once a place has loaded: it starts the music, then, if services are set, updates the
 * banner, may ask for a review and logs the visit. The saved player data remembers which review
 * prompts are used up.
 */
#include "game/touch/place_arrival.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"

namespace tt {
namespace {

/// A tune that is playing already goes on.
void PlayMusicOf(RoomNameType place) {
  const RoomPropertyConfigModel* row = RoomPropertyConfigModel::Of(place);
  // A place without a row or a tune leaves the present music playing.
  if (!row || row->bgSoundType == SoundType::none) return;
  AudioManager& audio = AudioManager::Instance();
  // At volume 0 the right clip name is not enough, so the tune is started again.
  if (audio.MusicVolume() == 0 || audio.GetNowMusicClipName() != EnumName(row->bgSoundType)) {
    audio.PlayMusic(row->bgSoundType);
  }
}

const RoomPropertyConfigModel* CountedPlace(RoomNameType place) {
  return place == RoomNameType::StartRoom ? nullptr : RoomPropertyConfigModel::Of(place);
}

}  // namespace

void PlaceArrival::DoneLoading(RoomNameType place) const {
  PlayMusicOf(place);
  if (!services) return;
  services->SetBannerShown(place != RoomNameType::StartRoom);
  if (place == RoomNameType::SelectRoom && services->MayAskForReview()) AskForReview();
  CountVisit(DontDestory::Instance().lastRoomName, place);
}

void PlaceArrival::AskForReview() const {
  MyDataInfo& player = SaveManager::DataInfo();
  // Each entry pairs with the same index in getInAppReviewList. If both are earned at once, this
  // arrival uses the first and the second waits for a later one.
  const bool isEarned[] = {player.GetInRoom >= 1, player.openGameTimes >= 2};
  for (size_t prompt = 0; prompt < std::size(isEarned); ++prompt) {
    if (player.getInAppReviewList[prompt] || !isEarned[prompt]) continue;
    services->Review();
    player.getInAppReviewList[prompt] = true;
    SaveManager::SaveMyDataInfo();
    return;
  }
}

// The event names end in "left", "time spent" and "entered"; the last one counts all visits.
void PlaceArrival::CountVisit(RoomNameType left, RoomNameType entered) const {
  if (const RoomPropertyConfigModel* row = CountedPlace(left)) {
    services->LogEvent(row->roomName + "退出");
    // The name must equal the one given to StartTime on entering, or the timing would not be
    // matched.
    services->EndTime(row->roomName + "时长");
  }
  if (const RoomPropertyConfigModel* row = CountedPlace(entered)) {
    services->LogEvent(row->roomName + "进入");
    services->StartTime(row->roomName + "时长");
    if (entered != RoomNameType::SelectRoom) services->LogEvent("进房间的次数");
  }
}

}  // namespace tt
