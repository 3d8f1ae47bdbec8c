#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "bake/sound/dsp.h"

namespace tt::synth {

/// A General MIDI program number, or `kDrums`.
using Instrument = int;
inline constexpr Instrument kDrums = 128;

std::optional<Instrument> FindInstrument(std::string_view name);
/// The key of a note name ("C4" is 60; "F#5", "Bb3").
std::optional<int> FindKey(std::string_view name);
/// The key on which a drum ("shaker") is played.
std::optional<int> FindDrum(std::string_view name);

struct Note {
  double start = 0, seconds = 0;
  int key = 60;
  int velocity = 80;
};

/// The file of sampled instruments.
std::filesystem::path SoundFontPath();

/// Plays notes on one sampled instrument, dry, until they have died away. Throws when the sound font is missing.
Signal Perform(Instrument instrument, const std::vector<Note>& notes);

}  // namespace tt::synth
