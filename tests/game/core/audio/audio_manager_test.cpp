/*
 * Drives the audio manager with small generated clips and checks players, callbacks, music fades,
 * muting, borrowed music, positional sound and the lookup of clips. SetUp writes the clips and the
 * table that names them into a temporary folder and makes it the content root. A test then asks
 * for sounds, steps time and reads the log of what the output started. As clips last one second,
 * the steps decide what is still playing, waiting or finished.
 */
#include "game/core/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/device/locale.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/core/audio/positional_sound.h"
#include "game/core/audio/room_music.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "support/support.h"

namespace tt {
namespace {

using enum SoundType;
using testing::ElementsAre;
using testing::IsEmpty;

/// Content in which every clip lasts one second.
class AudioManagerTest : public testing::Test {
 protected:
  // "mao" is listed under the two languages and not among the common sounds, so finding it depends
  // on the device's language. The root is switched last, when the table and clips are all in
  // place.
  void SetUp() override {
    SoundPathInfo table{.soundsPathDic_zh = {{"mao", "zh.wav"}}, .soundsPathDic_en = {{"mao", "en.wav"}}};
    for (const std::string name :
         {"click1", "click2", "StartRoom", "MyHome_bg", "fishBus_bg", "onlyARecipe", "zh", "en"}) {
      AudioClip clip;
      // As many samples as the sample rate, all zero: one second of silence in a single channel.
      clip.samples.resize(clip.sampleRate);
      WriteFileAtomically(content.Path() / (name + ".wav"), clip.ToWav());
      table.soundsPathDic_common[name] = name + ".wav";
    }
    WriteFileAtomically(content.Path() / SoundPathInfo::kPath, ToJson(ToValue(table)));
    Assets::SetRoot(content.Path());
  }

  static AudioManager& Audio() { return AudioManager::Instance(); }
  static float MusicLevel() { return Audio().musicAudioSource->volume; }
  static std::vector<std::string> Heard() {
    std::vector<std::string> names;
    // Taking the log also empties it, so each call returns what has started since the one before.
    for (const PlayedSound& sound : std::exchange(AudioOutput::Played(), {})) names.push_back(sound.name);
    return names;
  }

  TempFolder content;
};

TEST_F(AudioManagerTest, APlayerIsFreeThreeFramesAfterItsSoundAndSparePlayersAreSwept) {
  const int first = PlaySound(click1);
  const Ref<AudioSourceItem> player = Audio().GetAudioSourceItem(first);
  StepSeconds(0.9);
  EXPECT_TRUE(Audio().IsPlaying(first));
  while (Audio().IsPlaying(first)) StepFrames(1);
  StepFrames(2);
  // Two frames after the end the player is not free yet, so this sound gets another one. A frame
  // later the first player is handed out again. Ids go up by one per sound and do not belong to a
  // player.
  EXPECT_NE(Audio().GetAudioSourceItem(PlaySound(click1)), player);
  StepFrames(1);
  EXPECT_EQ(PlaySound(click1), first + 2);
  EXPECT_EQ(Audio().GetAudioSourceItem(first + 2), player);

  for (int i = 0; i < 15; ++i) PlaySound(click2);
  const int looping = PlaySound(click2, true);
  StepSeconds(30);
  // Ten spare players are left and the eleventh is the looping one, which the sweep must not take.
  EXPECT_EQ(Audio().SourceItems().size(), 11u);
  EXPECT_TRUE(Audio().IsPlaying(looping));
}

TEST_F(AudioManagerTest, AStoppedSoundIsNotHeardAndDoesNotComplete) {
  // Stopped after one of its two seconds of waiting, so it must never start.
  const int delayed = Audio().PlaySound(click1, 2.f, false);
  StepSeconds(1);
  StopSound(delayed);
  StepSeconds(2);
  EXPECT_THAT(Heard(), IsEmpty());

  std::string completed;
  Audio().PlayVoice(click1, Forever(), [&] { completed += "replaced "; });
  StepSeconds(0.5);
  // A new voice replaces the running one, whose callback is then dropped. This one ends about 1.5
  // seconds in and starts another from its own callback, which ends near 2.5, before the stepping
  // stops at 3.
  Audio().PlayVoice(click2, Forever(), [&] {
    completed += "second ";
    Audio().PlayVoice(click1, Forever(), [&] { completed += "chained"; });
  });
  StepSeconds(2.5);
  EXPECT_EQ(completed, "second chained");
  for (const auto& player : Audio().SourceItems()) EXPECT_TRUE(player->isCollect);
}

TEST_F(AudioManagerTest, MusicFadesThroughSilenceAndSurvivesAReleaseMidFade) {
  Audio().PlayMusic(StartRoom);
  StepSeconds(1.1);
  // Weak pointers, so the test itself does not keep the clips alive and can see which of them the
  // release lets go.
  const std::weak_ptr<AudioClip> click = Audio().GetAudioClip(click1);
  Audio().PlayMusic(MyHome_bg);
  const std::weak_ptr<AudioClip> next = Audio().GetAudioClip(MyHome_bg);
  StepSeconds(0.25);
  Audio().ReleaseClip();
  EXPECT_TRUE(click.expired());
  // A quarter of a second takes the volume from 1 to about 0.5 while the old track is still
  // playing. The next clip is already waiting for its turn, so the release must spare it.
  EXPECT_NEAR(MusicLevel(), 0.5f, 0.05f);
  EXPECT_EQ(Audio().GetNowMusicClipName(), "StartRoom");
  StepSeconds(2);
  EXPECT_EQ(Audio().musicAudioSource->Clip(), next.lock());
  EXPECT_TRUE(Audio().musicAudioSource->IsPlaying());
  EXPECT_EQ(MusicLevel(), 1);

  Heard();
  Audio().PlayMusic(StartRoom);
  // Comes before the first change has faded. StartRoom is started at once, with no frame in
  // between, and MyHome_bg follows after a fade of its own.
  Audio().PlayMusic(MyHome_bg);
  EXPECT_THAT(Heard(), ElementsAre("StartRoom"));
  StepSeconds(1.1);
  EXPECT_THAT(Heard(), ElementsAre("MyHome_bg"));

  const ExpectedError notInThisContent("CatHouse_bg");
  Audio().PlayMusic(CatHouse_bg);
  StepSeconds(0.6);
  // With no clip to play, the music falls silent after the fade, but the manager still remembers
  // which type was asked for.
  EXPECT_EQ(Audio().GetNowMusicClipName(), "");
  EXPECT_EQ(Audio().nowMusicType, CatHouse_bg);
}

TEST_F(AudioManagerTest, MusicThatHasGivenWayIsLetGoAndLoadedAgainWhenAsked) {
  Audio().PlayMusic(StartRoom);
  StepSeconds(1.1);
  const std::weak_ptr<AudioClip> first = Audio().GetAudioClip(StartRoom);
  Audio().PlayMusic(MyHome_bg);
  StepSeconds(2);
  EXPECT_TRUE(first.expired()) << "without waiting for a place change";
  // The clip has expired, so it has to be loaded from its file again.
  Audio().PlayMusic(StartRoom);
  StepSeconds(2);
  EXPECT_EQ(Audio().GetNowMusicClipName(), "StartRoom");
  EXPECT_TRUE(Audio().musicAudioSource->IsPlaying());
}

TEST_F(AudioManagerTest, MutingHoldsForWhatIsFadingOrWaiting) {
  Audio().PlayMusic(StartRoom);
  Audio().PlaySound(click1, 1.f, false);
  StepSeconds(0.2);
  Audio().ChangeMusicVolume(0);
  Audio().ChangeSoundVolume(0);
  Audio().PlayMusic(MyHome_bg);
  PlaySound(click2);
  StepSeconds(2);
  EXPECT_EQ(MusicLevel(), 0);
  // Four starts: StartRoom, the click that was still waiting when the volume went to 0, MyHome_bg
  // after the fade, and click2.
  EXPECT_EQ(AudioOutput::Played().size(), 4u);
  for (const PlayedSound& sound : AudioOutput::Played()) EXPECT_EQ(sound.volume, 0) << sound.name;
}

TEST_F(AudioManagerTest, AMutedGameIsSilentFromItsFirstSound) {
  // Set before the first sound is asked for, so the manager has to take it from the saved data. It
  // mutes sounds and leaves the music volume at 1.
  SaveManager::DataInfo().isSoundMute = true;
  PlaySound(click1);
  EXPECT_EQ(AudioOutput::Played().back().volume, 0);
  EXPECT_EQ(Audio().MusicVolume(), 1);
}

TEST_F(AudioManagerTest, ALimitedVoiceIsHeardThreeTimesAndThenOnlyCallsBack) {
  int id = kNoSound, calls = 0;
  for (int i = 0; i < 3; ++i) id = Audio().PlayVoice_limitTimes(click1);
  // The fourth call plays nothing and returns kNoSound, but runs its callback at once, so whatever
  // waits for the voice goes on. It is counted too, which is why the saved number is 4, and it
  // does not stop the third voice.
  EXPECT_EQ(Audio().PlayVoice_limitTimes(click1, Forever(), [&] { ++calls; }), kNoSound);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Heard().size(), 3u);
  EXPECT_TRUE(Audio().IsPlaying(id));
  EXPECT_EQ(SaveManager::DataInfo_Room().voicePlayTimesDic.at(click1), 4);
}

TEST_F(AudioManagerTest, ARadioBorrowsThePlacesMusicAndGivesItBack) {
  RoomMusicGlobal& music = Node::Create("place").Add<RoomMusicGlobal>();
  music.defSoundBg = MyHome_bg;
  StepFrames(1);
  // Nothing has been borrowed yet, so this must change nothing.
  music.RemoveLastSound();
  music.AddMusicSound(StartRoom);
  music.AddMusicSound(StartRoom);
  music.AddMusicSound(fishBus_bg);
  music.RemoveLastSound();
  music.RemoveMusicSound(StartRoom);
  music.AddMusicSound(fishBus_bg);
  EventManager::Send(EventID::StartLoading);
  StepSeconds(1);
  // One entry per change of track. Adding StartRoom twice in a row starts it once, removing
  // fishBus_bg returns to it, and removing StartRoom returns to the place's own MyHome_bg. When
  // loading starts, the last borrowed track gives way as well.
  EXPECT_THAT(Heard(), ElementsAre("StartRoom", "fishBus_bg", "StartRoom", "MyHome_bg", "fishBus_bg", "MyHome_bg"));
}

TEST_F(AudioManagerTest, APropsSoundFadesWithDistanceAndLivesWhileItIsOn) {
  // Created inactive so that the sound's type and owner can be set before it is switched on, which
  // is when it starts.
  Node& prop = Node::Create("fountain", {}, false);
  St_3DSound& sound = prop.Add<St_3DSound>();
  sound.soundType = click1;
  sound.parend = prop;
  prop.SetActive(true);
  const int firstId = sound.audioId;
  const Ref<AudioSourceItem> player = Audio().GetAudioSourceItem(firstId);
  // Full up to 10, then falling in a straight line to nothing at 20: at 15 it is (20 - 15) / 10 =
  // 0.5. The depth of 7 must not count, or the gain at x 10 would already be below 1. The left
  // side gets half, as the prop is to the right.
  for (const auto& [x, gain] : {std::pair{10.f, 1.f}, {15, 0.5f}, {20, 0}}) {
    prop.SetPosition({x, 0, 7});
    StepFrames(1);
    EXPECT_FLOAT_EQ(player->audioSource->HeardGain().right, gain);
    EXPECT_FLOAT_EQ(player->audioSource->HeardGain().left, gain / 2);
  }
  prop.SetActive(false);
  EXPECT_FALSE(Audio().IsPlaying(firstId));
  prop.SetActive(true);
  const int secondId = sound.audioId;
  EXPECT_GT(secondId, firstId);
  prop.Destroy();
  // Leaves time for the player to be handed back, which takes some frames after a sound has ended.
  StepFrames(5);
  EXPECT_FALSE(Audio().IsPlaying(secondId));
  for (const auto& pooled : Audio().SourceItems()) EXPECT_TRUE(pooled->isCollect);
}

TEST_F(AudioManagerTest, FindsClipsByLanguageAndByRecipeNameAndTriesAMissingTableAgain) {
  Device::SetLanguage(SystemLanguage::ChineseTraditional);
  Assets::SetRoot(content.Path() / "nowhere");
  {
    const ExpectedError missing("声音路径数据没初始化"), named("click1");
    EXPECT_EQ(PlaySound(click1), kNoSound);
  }
  // The failed read must not be remembered, or the game would stay silent after content turns up.
  Assets::SetRoot(content.Path());
  // Traditional Chinese uses the zh table.
  EXPECT_EQ(Audio().GetAudioClip(mao)->path, "zh.wav");

  // This name is no listed sound type but does stand in the table, so it becomes a type that plays
  // and turns back into the same name. A name found in neither place throws.
  const auto unlisted = FromValue<SoundType>("onlyARecipe");
  PlaySound(unlisted);
  EXPECT_THAT(Heard(), ElementsAre("onlyARecipe"));
  EXPECT_EQ(ToValue(unlisted), "onlyARecipe");
  EXPECT_THROW(FromValue<SoundType>("misspelt"), DataError);
}

}  // namespace
}  // namespace tt
