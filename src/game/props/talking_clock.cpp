/*
 * Tells the current time aloud on a tap by playing recorded words one after another. Start loads
 * the clips of both languages under their clip names, unless the clock already has some. Each tap
 * starts a routine that has SpeakTime spell the hour and minute into words, finds each word's clip
 * and waits out its length. SpeakTime and AllWords must agree, since a word that is spelt but not
 * listed there is not loaded.
 */
#include "game/props/talking_clock.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/device/locale.h"
#include "engine/tasks/task.h"
#include "game/core/audio/audio_manager.h"

namespace tt {

DEFINE_TYPE(TellingTime);

namespace {

constexpr int kNoon = 12;
constexpr int kLastWholeWord = 20;
/// In Chinese, nought is said with the clip of this word.
constexpr std::string_view kZhZero = "24";

std::string Number(int number) { return std::to_string(number); }

void Append(std::vector<std::string>& words, const std::vector<std::string>& more) {
  words.insert(words.end(), more.begin(), more.end());
}

}  // namespace

void TellingTime::Start() {
  Base::Start();
  if (audioClips.empty()) {
    // Both languages are loaded because the language is looked up afresh at each telling.
    for (const bool iszh : {false, true}) {
      for (const std::string& word : AllWords(iszh)) {
        const std::string name = ClipName(word, iszh);
        if (AudioClipPtr clip = Assets::TryLoad<AudioClip>(name + ".wav")) audioClips[name] = std::move(clip);
      }
    }
  }
  onTouchClick.Add(this, &TellingTime::TellTime);
}

void TellingTime::TellTime() {
  // A tap while the clock is still speaking is ignored, so two tellings cannot overlap.
  if (isFinished) Routines::Start(*this, TellTime_Ienumer());
}

Task TellingTime::TellTime_Ienumer() {
  isFinished = false;
  const DateTime now = Calendar::Now();
  const bool iszh = IsChinese(Device::Language());
  for (const std::string& word : SpeakTime(now.hour, now.minute, iszh)) {
    const auto found = audioClips.find(ClipName(word, iszh));
    if (found == audioClips.end() || !found->second) {
      Log::Error("the clock has no word \"{}\"", word);
      // A word without a clip is logged and left out, and the rest of the sentence is still
      // spoken.
      continue;
    }
    AudioManager::Instance().PlaySound(found->second, true, false);
    // Holds the next word back for the length of this one; otherwise they would all sound at once.
    co_await Seconds(static_cast<float>(found->second->Duration()));
  }
  isFinished = true;
}

// At 15:07 the English words are now, 3, 7, pm, and the Chinese ones time, 10, 5, dian, 7, fen.
std::vector<std::string> TellingTime::SpeakTime(int hour, int minute, bool iszh) {
  std::vector<std::string> words;
  if (iszh) {
    words.push_back("time");
    Append(words, GetSayNumber(true, hour));
    words.push_back("dian");
    Append(words, GetSayNumber(true, minute));
    words.push_back("fen");
    return words;
  }
  words.push_back("now");
  // Midnight stays 0 and noon 12.
  Append(words, GetSayNumber(false, hour > kNoon ? hour - kNoon : hour));
  Append(words, GetSayNumber(false, minute));
  words.push_back(hour < kNoon ? "am" : "pm");
  return words;
}

// Meant for 0 to 59. In English 45 is "40", "5" and 30 is just "30"; in Chinese 45 is "4", "10",
// "5", 15 is "10", "5" and 20 is "2", "10".
std::vector<std::string> TellingTime::GetSayNumber(bool iszh, int number) {
  const int tens = number / 10, units = number % 10;
  std::vector<std::string> words;
  if (!iszh) {
    if (number <= kLastWholeWord) return {Number(number)};
    words.push_back(Number(tens) + "0");
  } else if (number == 0) {
    return {std::string(kZhZero)};
  } else if (number <= 10) {
    return {Number(number)};
  } else if (number < 20) {
    return {"10", Number(number - 10)};
  } else {
    words = {Number(tens), "10"};
  }
  if (units >= 1) words.push_back(Number(units));
  return words;
}

std::string TellingTime::ClipName(const std::string& word, bool iszh) {
  return std::string(kWordFolder) + (iszh ? "sd_" : "en_sd_") + word;
}

std::vector<std::string> TellingTime::AllWords(bool iszh) {
  std::vector<std::string> words;
  // Nought to 20 and the tens up to 50 are enough for every hour and minute, as GetSayNumber
  // builds the others from them.
  for (int number = 0; number <= kLastWholeWord; ++number) words.push_back(Number(number));
  for (const char* more : {"24", "30", "40", "50"}) words.emplace_back(more);
  for (const char* more : iszh ? std::initializer_list<const char*>{"time", "dian", "fen"}
                               : std::initializer_list<const char*>{"now", "am", "pm"})
    words.emplace_back(more);
  return words;
}

}  // namespace tt
