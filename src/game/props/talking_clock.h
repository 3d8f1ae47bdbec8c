#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/touch/my_coll_button.h"

namespace tt {

/// A clock that says the time when tapped, word by word: in Chinese on a Chinese device, in English elsewhere. A tap
/// while it speaks is not heard.
class TellingTime : public MyCollButton {
 public:
  COMPONENT(TellingTime, MyCollButton, isFinished)

  /// Where its spoken words are, each in a clip of its own.
  static constexpr std::string_view kWordFolder = "time/";

  void Start() override;
  void TellTime();

  /// The words for an hour from 0 to 23 and a minute from 0 to 59.
  static std::vector<std::string> SpeakTime(int hour, int minute, bool iszh);
  /// The words for a number from 0 to 59.
  static std::vector<std::string> GetSayNumber(bool iszh, int number);
  /// The clip of a word: "time/sd_10" in Chinese, "time/en_sd_10" in English.
  static std::string ClipName(const std::string& word, bool iszh);
  /// Every word that the clock may say, in either language.
  static std::vector<std::string> AllWords(bool iszh);

  /// Loaded once, and kept, for all clocks.
  static inline std::map<std::string, AudioClipPtr> audioClips;
  bool isFinished = true;

 private:
  Task TellTime_Ienumer();
};

}  // namespace tt
