/*
 * Checks in the whole running game that entering the rabbit house, switching its speaker and
 * leaving again all keep muted music silent.
 */
#include "game/core/audio/audio_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/places/rabbit_house/rabbit_house.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using RabbitSpeaker = WholeGame;

TEST_F(RabbitSpeaker, NeverBringsBackMusicThatThePlayerHasMuted) {
  // Changing the setting does not reach the audio by itself, so it is applied before the room
  // opens.
  SaveManager::DataInfo().isMusicMute = true;
  AudioManager::Instance().ApplyMuteSettings();
  Go(ByName<RoomNameType>("RabbitHouse1"));
  EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0);

  const Ref<Qob_YingXiang> speaker = RoomBase::Instance()->node().GetBelow<Qob_YingXiang>();
  // Covers switching in both directions, whichever state the speaker starts in.
  for (const bool isOn : {false, true, false}) {
    speaker->ChangeState(isOn, false);
    EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0);
  }
  Go(RoomNameType::SCRoomTest);
  EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0);
  EXPECT_TRUE(SaveManager::DataInfo().isMusicMute);
}

}  // namespace
}  // namespace tt
