/*
 * Checks the talking clock's wording against a table of times, then that a sound clip can be
 * loaded for whatever the clock may say. A last test moves two fish and compares their sorting
 * orders with their heights.
 */
#include "engine/assets/assets.h"
#include "game/props/fish_tank.h"
#include "game/props/talking_clock.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using Words = std::vector<std::string>;

struct Telling {
  int hour, minute;
  bool iszh;
  Words words;
};

TEST(TalkingClock, SaysTheHourAndTheMinuteInTheWordsItHas) {
  // Chinese keeps the 24-hour clock and spells tens and units apart, so 15 is "10", "5" and 20 is
  // "2", "10". English takes 12 off an afternoon hour, so 15 becomes "3" with "pm", while 12 stays
  // "12" and midnight is "0".
  const Telling cases[] = {
      {15, 7, true, {"time", "10", "5", "dian", "7", "fen"}},
      {15, 7, false, {"now", "3", "7", "pm"}},
      {9, 45, false, {"now", "9", "40", "5", "am"}},
      {20, 30, true, {"time", "2", "10", "dian", "3", "10", "fen"}},
      // Midnight and a minute of nought: "24" stands for nought in Chinese.
      {0, 0, true, {"time", "24", "dian", "24", "fen"}},
      {0, 0, false, {"now", "0", "0", "am"}},
      {12, 20, false, {"now", "12", "20", "pm"}},
      {23, 59, false, {"now", "11", "50", "9", "pm"}},
      {11, 19, true, {"time", "10", "1", "dian", "10", "9", "fen"}},
      {10, 10, true, {"time", "10", "dian", "10", "fen"}},
  };
  for (const Telling& telling : cases) {
    EXPECT_EQ(TellingTime::SpeakTime(telling.hour, telling.minute, telling.iszh), telling.words)
        << telling.hour << ":" << telling.minute << (telling.iszh ? " in Chinese" : " in English");
  }
}

// SpeakTime and AllWords must agree: a word missing from AllWords would escape the clip check in
// the second half.
TEST(TalkingClock, EveryWordItMaySayWasSpokenByTheBake) {
  for (const bool iszh : {false, true}) {
    for (int hour = 0; hour < 24; ++hour) {
      for (int minute = 0; minute < 60; ++minute) {
        for (const std::string& word : TellingTime::SpeakTime(hour, minute, iszh))
          ASSERT_TRUE(std::ranges::count(TellingTime::AllWords(iszh), word)) << word;
      }
    }
    for (const std::string& word : TellingTime::AllWords(iszh)) {
      const AudioClipPtr clip = Assets::TryLoad<AudioClip>(TellingTime::ClipName(word, iszh) + ".wav");
      ASSERT_TRUE(clip) << TellingTime::ClipName(word, iszh);
      EXPECT_GT(clip->Duration(), 0.1) << word;
    }
  }
}

using FishTank = PlayStage;

TEST_F(FishTank, AFishHigherInTheTankIsDrawnBehindOneLowerDown) {
  Qob_MoveFishItem& high = AddGoods<Qob_MoveFishItem>({0, 3});
  Qob_MoveFishItem& low = AddGoods<Qob_MoveFishItem>({0, -2});
  for (Qob_MoveFishItem* fish : {&high, &low}) fish->RandomMoveFun({-1, -1, 0}, {1, 1, 0});
  StepFrames(2);
  EXPECT_LT(high.TheSort()->sortingOrder, low.TheSort()->sortingOrder);
  // The cast drops the fraction, so a fish at -0.5 gets 1000 and one at -1.5 gets 1001. Fish
  // within the same whole unit may share an order.
  EXPECT_EQ(low.TheSort()->sortingOrder, 1000 - static_cast<int>(low.localPos().y));
}

}  // namespace
}  // namespace tt
