#pragma once

#include <string>
#include <string_view>

#include "bake/sound/dsp.h"

namespace tt::synth {

/// A regular waver: of pitch in semitones, or of loudness from 0 (none) to 1 (down to silence).
struct Waver {
  float perSecond = 0;
  float depth = 0;
};

/// One stroke of a recipe, before its loudness is shaped.
struct Stroke {
  Curve hertz;
  size_t length = 0;
  Waver vibrato;
  /// Whether it fills a loop, and so must end exactly as it began.
  bool isEndless = false;
};

/// A pitched tone. `brightness` runs from 0 (a pure whistle) to 1 (a buzz).
Signal Tone(const Stroke& stroke, float brightness);
/// Noise around the stroke's pitch. `focus` runs from 0.5 (a hiss) to 20 (nearly a whistle).
Signal Noise(const Stroke& stroke, float focus, Dice& dice);
/// A struck piece of wood.
Signal Knock(const Stroke& stroke);
/// Struck glass, china or metal.
Signal Clink(const Stroke& stroke);

/// Whether `Voice` can say this: the letters a e i o u, m n l r w y, h s f, b d g k p t, and spaces for rests.
bool CanSay(std::string_view syllables);
/// A wordless voice. `size` is that of the speaker: 1 a grown-up, 0.8 a child, 0.65 a baby, 1.3 a cow.
Signal Voice(const Stroke& stroke, std::string_view syllables, float size, Dice& dice);

/// Applies a waver of loudness.
void Tremble(Signal& signal, Waver tremolo, bool isEndless);

}  // namespace tt::synth
