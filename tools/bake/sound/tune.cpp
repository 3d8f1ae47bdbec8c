#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>
#include <vector>

#include "bake/sound/notation.h"
#include "bake/sound/recipe.h"
#include "bake/yaml.h"

namespace tt::synth {
namespace {

constexpr int kOctave = 12;
constexpr float kMusicLoudness = -25;
constexpr float kPartLoudness = -30;  // Low enough that no part is held back by its peaks before they are balanced.
constexpr float kLoudnessWindow = 3;

struct Chord {
  int root = 0;  ///< 0 is C.
  int third = 4, fifth = 7;
  int top = kOctave;  ///< The seventh or sixth, or else the octave.
};

constexpr std::pair<std::string_view, Chord> kChordKinds[] = {
    {"", {}},
    {"m", {.third = 3}},
    {"7", {.top = 10}},
    {"m7", {.third = 3, .top = 10}},
    {"maj7", {.top = 11}},
    {"6", {.top = 9}},
    {"sus", {.third = 5}},
    {"dim", {.third = 3, .fifth = 6}},
};

using Bars = std::vector<std::vector<std::string>>;

Bars ReadBars(const Value& text) {
  Bars bars;
  for (const std::string& bar : Split(ScalarText(text), "|")) {
    if (std::vector<std::string> words = Split(bar); !words.empty()) bars.push_back(std::move(words));
  }
  if (bars.empty()) text.Fail("there are no bars");
  return bars;
}

Chord ReadChord(const std::string& name, const Value& where) {
  const size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
  const std::optional<int> root = FindKey(name.substr(0, rootLength) + "4");
  for (auto [ending, chord] : kChordKinds) {
    if (!root || ending != name.substr(rootLength)) continue;
    chord.root = *root % kOctave;
    return chord;
  }
  where.Fail(fmt::format("\"{}\" is no chord", name));
}

/// The key of that pitch class which lies nearest to `around`.
int Nearest(int pitch, int around) {
  const int lowest = around - kOctave / 2;
  return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

/// The keys that a step of a pattern stands for.
std::vector<int> PatternKeys(const std::string& step, const Chord& chord, int around, const Value& where) {
  if (step == "x") {
    // Each note as near as it can be, so one chord moves to the next by small steps. A bass has the root of a seventh.
    return {Nearest(chord.root + chord.third, around), Nearest(chord.root + chord.fifth, around),
            Nearest(chord.root + chord.top, around)};
  }
  const std::pair<std::string_view, int> degrees[] = {
      {"1", 0},
      {"3", chord.third},
      {"5", chord.fifth},
      {"7", chord.top},
      {"8", kOctave},
      {"10", kOctave + chord.third},
      {"12", kOctave + chord.fifth},
  };
  for (const auto& [name, interval] : degrees) {
    if (name == step) return {Nearest(chord.root, around) + interval};
  }
  where.Fail(fmt::format("\"{}\" is not one of: x 1 3 5 7 8 10 12 - .", step));
}

/// The beat and the harmony that all the parts of a tune follow.
class Score {
 public:
  explicit Score(const Value& tune)
      : beats(Number(tune, "beats", 4, 2, 6)),
        beatSeconds(60 / Number(tune, "tempo", 100, 40, 200)),
        swing(Number(tune, "swing", 0, 0, 0.5f)) {
    for (const auto& bar : ReadBars(tune["chords"])) {
      chords.emplace_back();
      for (const std::string& name : bar) chords.back().push_back(ReadChord(name, tune["chords"]));
    }
  }

  double PassSeconds() const { return static_cast<double>(chords.size()) * beats * beatSeconds; }

  /// One pass of a part. The words of a bar share it evenly; a part with fewer bars than the chords starts again.
  std::vector<Note> Notes(const Value& part, Dice& dice) const {
    const bool isPattern = part.Find("pattern") != nullptr;
    if (isPattern == (part.Find("notes") != nullptr)) part.Fail("a part has either notes or a pattern");
    const Value& text = part[isPattern ? "pattern" : "notes"];
    const Bars bars = ReadBars(text);
    if (chords.size() % bars.size() != 0) text.Fail(fmt::format("{} bars do not fit {}", bars.size(), chords.size()));
    const int around = part.Find("around") ? ReadKeys(part["around"].AsString(), part).front() : *FindKey("C4");

    std::vector<Note> notes;
    size_t sounding = 0;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
      const std::vector<std::string>& words = bars[bar % bars.size()];
      for (size_t step = 0; step < words.size(); ++step) {
        const std::string& word = words[step];
        if (word != "-") sounding = notes.size();
        if (word != "-" && word != ".") {
          const Chord& chord = chords[bar][step * chords[bar].size() / words.size()];
          for (const int key : isPattern ? PatternKeys(word, chord, around, text) : ReadKeys(word, text)) {
            notes.push_back({TimeOf(bar, step, words.size()), 0, key, Velocity(step, words.size(), dice)});
          }
        }
        const double end = TimeOf(bar, step + 1, words.size());
        for (size_t i = sounding; i < notes.size(); ++i) notes[i].seconds = end - notes[i].start;
      }
    }
    LetRing(notes, Number(part, "ring", 0.95f, 0.1f, 4));
    return notes;
  }

 private:
  /// Swing makes the first half of each beat longer than the second.
  double TimeOf(size_t bar, size_t step, size_t steps) const {
    const double beat = beats * static_cast<double>(step) / static_cast<double>(steps);
    const double within = beat - std::floor(beat);
    return (beats * static_cast<double>(bar) + beat + swing * std::min(within, 1 - within)) * beatSeconds;
  }

  /// Leans on the beats, and no two notes quite alike.
  int Velocity(size_t step, size_t steps, Dice& dice) const {
    const bool isOnBeat = step * static_cast<size_t>(beats) % steps == 0;
    return (step == 0 ? 84 : isOnBeat ? 78 : 70) + static_cast<int>(5 * dice.Signed());
  }

  /// Lengthens the notes, but never past the next stroke of the same key, whose sound their release would end.
  static void LetRing(std::vector<Note>& notes, float ring) {
    for (auto note = notes.begin(); note != notes.end(); ++note) {
      note->seconds *= ring;
      const auto next = std::find_if(note + 1, notes.end(), [&](const Note& later) { return later.key == note->key; });
      if (next != notes.end()) note->seconds = std::min(note->seconds, 0.99 * (next->start - note->start));
    }
  }

  double beats, beatSeconds, swing;
  std::vector<std::vector<Chord>> chords;
};

/// Each instrument is levelled alone first, so that a part's gain means the same whatever plays it.
void AddPass(Channels& mix, const Value& part, Signal played, size_t offset) {
  Channels alone{std::move(played)};
  Level(alone, kPartLoudness + Number(part, "gain", 0, -40, 6), kLoudnessWindow);
  const float angle = (Number(part, "pan", 0, -1, 1) + 1) * std::numbers::pi_v<float> / 4;
  MixInto(mix[0], alone.front(), offset, std::cos(angle));
  MixInto(mix[1], alone.front(), offset, std::sin(angle));
}

}  // namespace

bool IsTune(const Value& recipe) { return recipe.IsMap() && recipe.Find("parts"); }

Sound RenderTune(std::string_view name, const Value& tune) {
  RequireKeysAmong(tune, {"tempo", "beats", "swing", "room", "volume", "chords", "parts"});
  if (!tune.Find("chords")) tune.Fail("a tune needs chords");
  const Score score(tune);
  const Value::List parts = OneOrMore(tune["parts"]);
  size_t passes = 1;
  for (const Value& part : parts) passes = std::max(passes, OneOrMore(part["on"]).size());
  const size_t passLength = SampleCount(score.PassSeconds()) / 2 * 2;

  // The notes are chosen in order, for the dice; the instruments play them at once, each on a thread of its own, since
  // the longest tune is what a full bake waits for.
  Dice dice(name);
  struct Pass {
    const Value* part;
    size_t offset;
    std::future<Signal> played;
  };
  std::vector<Pass> performed;
  for (const Value& part : parts) {
    RequireKeysAmong(part, {"on", "notes", "pattern", "around", "gain", "pan", "ring"});
    if (!part.Find("on")) part.Fail("a part needs an instrument to be played \"on\"");
    const Value::List instruments = OneOrMore(part["on"]);
    for (size_t pass = 0; pass < passes; ++pass) {
      const Value& instrument = instruments[pass % instruments.size()];
      if (instrument.AsString() == "rest") continue;
      performed.push_back(
          {&part, pass * passLength,
           std::async(std::launch::async, Perform, ReadInstrument(instrument), score.Notes(part, dice))});
    }
  }
  Sound sound{Channels(2), kSampleRate / 2, true};
  for (Pass& pass : performed) AddPass(sound.channels, *pass.part, pass.played.get(), pass.offset);
  for (Signal& channel : sound.channels) {
    AddRoom(channel, Number(tune, "room", 0.35f, 0, 1));
    WrapAround(channel, passes * passLength);
    Soften(channel, true);
  }
  Level(sound.channels, kMusicLoudness + Number(tune, "volume", 0, -20, 6), kLoudnessWindow);
  // Music is long and has little treble, so half the rate halves its memory at no cost to the ear.
  for (Signal& channel : sound.channels) channel = HalveRate(channel);
  return sound;
}

}  // namespace tt::synth
