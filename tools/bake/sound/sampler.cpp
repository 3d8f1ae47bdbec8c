/*
 * Plays notes through FluidSynth and looks up the names of instruments, drums and keys. Perform
 * turns notes into presses and releases in order of time, then takes turns between rendering up to
 * the next event and sending it to the synthesiser. The length of the signal so far serves as the
 * clock. Stereo output is summed to one channel.
 */
#include "bake/sound/sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace tt::synth {
namespace {

struct Named {
  std::string_view name;
  int number;
};

// Names must match exactly, as Find compares whole strings. The drums carry a number just past the
// 0 to 127 of real programs, and Load treats it apart.
constexpr Named kInstruments[] = {
    {"piano", 0},          {"electric_piano", 4}, {"celesta", 8},       {"glockenspiel", 9}, {"music_box", 10},
    {"vibraphone", 11},    {"marimba", 12},       {"xylophone", 13},    {"bells", 14},       {"accordion", 21},
    {"harmonica", 22},     {"guitar", 24},        {"steel_guitar", 25}, {"jazz_guitar", 26}, {"bass", 32},
    {"electric_bass", 33}, {"violin", 40},        {"cello", 42},        {"pizzicato", 45},   {"harp", 46},
    {"timpani", 47},       {"strings", 49},       {"choir", 52},        {"trumpet", 56},     {"tuba", 58},
    {"muted_trumpet", 59}, {"horn", 60},          {"oboe", 68},         {"bassoon", 70},     {"clarinet", 71},
    {"flute", 73},         {"recorder", 74},      {"pan_flute", 75},    {"whistle", 78},     {"ocarina", 79},
    {"pad", 89},           {"banjo", 105},        {"kalimba", 108},     {"steel_drum", 114}, {"applause", 126},
    {"drums", kDrums},
};

constexpr Named kDrumKeys[] = {
    {"kick", 36},       {"rim", 37},   {"snare", 38}, {"clap", 39},   {"hat", 42},    {"tom", 45},  {"cymbal", 51},
    {"tambourine", 54}, {"bongo", 60}, {"conga", 63}, {"shaker", 70}, {"claves", 75}, {"wood", 76}, {"triangle", 81},
};

// SoundFonts keep percussion in this bank, where each key is a different drum.
constexpr int kDrumBank = 128;
// Time for the last notes to die away after their release.
constexpr double kRingSeconds = 3;

template <size_t Count>
std::optional<int> Find(const Named (&table)[Count], std::string_view name) {
  const auto found = std::find_if(table, table + Count, [&](const Named& entry) { return entry.name == name; });
  return found == table + Count ? std::nullopt : std::optional(found->number);
}

/// One synthesiser with the sound font loaded. Each performance has its own, so none depends on what came before.
class Player {
 public:
  explicit Player(Instrument instrument) {
    // FluidSynth fills shared tables on first use; after that, players on many threads load the font at once.
    static std::once_flag setUp;
    // Other threads wait here until the first is done. If the warm-up throws, the next player
    // tries it again.
    std::call_once(setUp, [] {
      for (const int level : {FLUID_ERR, FLUID_WARN}) fluid_set_log_function(level, nullptr, nullptr);
      // Uses the private constructor, which skips call_once; the public one would wait for itself
      // forever.
      Player warmUp;
    });
    Load(instrument);
  }

  /// A velocity of 0 lets the key go.
  void Press(int key, int velocity) { fluid_synth_noteon(synth.get(), 0, key, velocity); }

  void PlayUntil(size_t end, Signal& signal) {
    const size_t start = signal.size();
    // Events at the same sample are sent with no sound rendered between them.
    if (end <= start) return;
    signal.resize(end);
    Signal right(end - start);
    // The left side goes straight onto the end of the signal, so the resize must come first. The
    // right side is added afterwards without halving, so the sum may pass full scale.
    fluid_synth_write_float(synth.get(), static_cast<int>(right.size()), &signal[start], 0, 1, right.data(), 0, 1);
    MixInto(signal, right, start, 1);
  }

 private:
  // Only for warming up, where any instrument will do.
  Player() { Load(0); }

  void Load(Instrument instrument) {
    settings.reset(new_fluid_settings());
    // Settings come before the synthesiser is made, which reads them as it is created.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Reverb and chorus are off because AddRoom supplies the room later.
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings.get(), off, 0);
    }
    synth.reset(new_fluid_synth(settings.get()));
    const int font = fluid_synth_sfload(synth.get(), SoundFontPath().c_str(), 0);
    if (font == FLUID_FAILED) {
      throw std::runtime_error("cannot load " + SoundFontPath().string() + " (package timgm6mb-soundfont)");
    }
    const bool isDrums = instrument == kDrums;
    // Loading the font does not choose an instrument, since the 0 passed above leaves the presets
    // alone. Drums are program 0 of their own bank.
    fluid_synth_program_select(synth.get(), 0, font, isDrums ? kDrumBank : 0, isDrums ? 0 : instrument);
  }

  // Declared before `synth` so that it is destroyed after it: the synthesiser uses its settings
  // until it is deleted.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

}  // namespace

std::optional<Instrument> FindInstrument(std::string_view name) { return Find(kInstruments, name); }

std::optional<int> FindDrum(std::string_view name) { return Find(kDrumKeys, name); }

std::optional<int> FindKey(std::string_view name) {
  // The place of each letter is its distance from C in semitones, and the spaces stand for the
  // black keys: E is at 4, F at 5, B at 11.
  constexpr std::string_view kScale = "C D EF G A B";
  // A space would be found in the scale as well, so it is turned away first.
  if (name.size() < 2 || name.size() > 3 || name.front() == ' ') return std::nullopt;
  const size_t step = kScale.find(name.front());
  const int octave = name.back() - '0';
  const char accidental = name.size() == 3 ? name[1] : ' ';
  if (step == std::string_view::npos || octave < 0 || octave > 8) return std::nullopt;
  if (name.size() == 3 && accidental != '#' && accidental != 'b') return std::nullopt;
  // "Bb3" is 12 * 4 + 11 - 1 = 58.
  return 12 * (octave + 1) + static_cast<int>(step) + (accidental == '#') - (accidental == 'b');
}

std::filesystem::path SoundFontPath() { return "/usr/share/sounds/sf2/TimGM6mb.sf2"; }

Signal Perform(Instrument instrument, const std::vector<Note>& notes) {
  // Sorted by time and then velocity, so that a key is let go before it is struck again.
  std::vector<std::tuple<size_t, int, int>> events;
  for (const Note& note : notes) {
    // Times are rounded to samples here, so a note that ends at 0.5 seconds and one that starts
    // then both fall on 22050, and the release, with its velocity of 0, sorts first.
    events.emplace_back(SampleCount(note.start), note.velocity, note.key);
    events.emplace_back(SampleCount(note.start + note.seconds), 0, note.key);
  }
  std::sort(events.begin(), events.end());
  Player player(instrument);
  Signal signal;
  for (const auto& [time, velocity, key] : events) {
    player.PlayUntil(time, signal);
    player.Press(key, velocity);
  }
  // The signal ends at the last event by now, so this adds 3 seconds. With no notes at all, the
  // result is 3 seconds without a key pressed.
  player.PlayUntil(signal.size() + SampleCount(kRingSeconds), signal);
  return signal;
}

}  // namespace tt::synth
