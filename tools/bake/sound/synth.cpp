/*
 * Turns a stroke into raw samples, as a pitched tone, filtered noise, a struck object or a
 * wordless voice. Each sound starts from Pitches, which gives a frequency for each sample; all but
 * the noise pass these to Phases, which adds them up into an angle, so a gliding pitch never makes
 * the wave jump. Tone and Voice then sum whole-number partials of that angle, while Knock and
 * Clink sum a few modes at uneven ratios. Noise and Voice draw from the caller's dice, so the
 * order of draws is part of the result. Voice needs syllables that CanSay accepts.
 */
#include "bake/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace tt::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kHighestPartial = 7000;
constexpr int kMaxPartials = 40;
constexpr size_t kControlStep = 16;  // Samples between two retunings of a filter or a mouth.

float Progress(size_t index, size_t length) { return static_cast<float>(index) / static_cast<float>(length); }

/// Radians a sample; in a loop, the nearest rate that fits a whole number of times.
double WaverStep(Waver waver, size_t length, bool isEndless) {
  // A waver of 5 a second over a loop of 1.25 seconds makes 6.25 cycles, which becomes 6, or 4.8 a
  // second. Below half a cycle it rounds to none, and the waver stands still.
  const double cycles = waver.perSecond * static_cast<double>(length) / kSampleRate;
  return kTurn * (isEndless ? std::round(cycles) : cycles) / static_cast<double>(length);
}

std::vector<float> Pitches(const Stroke& stroke) {
  const double step = WaverStep(stroke.vibrato, stroke.length, stroke.isEndless);
  std::vector<float> hertz(stroke.length);
  for (size_t i = 0; i < hertz.size(); ++i) {
    const auto bend = static_cast<float>(stroke.vibrato.depth * std::sin(step * static_cast<double>(i)));
    // The bend is in semitones and is applied as a ratio, so it reaches equally far up and down at
    // any pitch.
    hertz[i] = stroke.hertz.At(Progress(i, stroke.length)) * SemitonesToRatio(bend);
  }
  return hertz;
}

/// The angle of the fundamental at each sample; in a loop, stretched to end on a whole turn.
std::vector<double> Phases(const std::vector<float>& hertz, bool isEndless) {
  std::vector<double> phases(hertz.size());
  double turns = 0;
  for (size_t i = 0; i < hertz.size(); ++i) {
    // Stored before the step is added, so that the first sample has angle zero.
    phases[i] = turns;
    turns += hertz[i] / kSampleRate;
  }
  // A loop of 99.6 turns is stretched by 100 / 99.6, a change of pitch too small to notice, and
  // its end meets its start without a click.
  const double scale = kTurn * (isEndless ? std::round(turns) / turns : 1);
  for (double& phase : phases) phase *= scale;
  return phases;
}

using Partials = std::array<float, kMaxPartials>;

/// The sum of sin(n * phase) weighted by `strengths`. Partials fade out towards the top, so none aliases or pops in.
float SumPartials(double phase, float hertz, const Partials& strengths) {
  // Uses sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x), so a sample costs one sine and one
  // cosine however many partials it has. `before` starts as sin(0).
  const double twiceCosine = 2 * std::cos(phase);
  double before = 0, sine = std::sin(phase), sum = 0;
  for (int n = 1; n <= kMaxPartials; ++n) {
    // Full strength up to 5250 Hz, then a straight fade to nothing at 7000 Hz. At 440 Hz the 12th
    // partial (5280 Hz) keeps 0.98, the 15th (6600 Hz) 0.23, and the 16th (7040 Hz) ends the loop,
    // as all later ones lie higher still.
    const float headroom = std::min(4 * (1 - static_cast<float>(n) * hertz / kHighestPartial), 1.0f);
    if (headroom <= 0) break;
    sum += sine * strengths[n - 1] * headroom;
    before = std::exchange(sine, twiceCosine * sine - before);
  }
  return static_cast<float>(sum);
}

// One way in which a struck thing rings. `ratio` multiplies the fundamental and need not be whole;
// `extraDecay` counts over the whole stroke, not per second, so 5 leaves e^-5, under 1%, at the
// end.
struct Mode {
  float ratio, strength, extraDecay;
};

Signal Struck(const Stroke& stroke, std::initializer_list<Mode> modes) {
  const std::vector<double> phases = Phases(Pitches(stroke), false);
  Signal signal(stroke.length);
  for (const Mode& mode : modes) {
    // Modes have no fade at the top as partials do, so one that starts above 10500 Hz is left out
    // whole. The pitch at the start decides for the entire stroke.
    if (stroke.hertz.At(0) * mode.ratio > 1.5f * kHighestPartial) continue;
    for (size_t i = 0; i < signal.size(); ++i) {
      const float fading = std::exp(-mode.extraDecay * Progress(i, stroke.length));
      signal[i] += mode.strength * fading * static_cast<float>(std::sin(phases[i] * mode.ratio));
    }
  }
  return signal;
}

/// How a grown-up's mouth makes one letter.
struct Mouth {
  std::string_view letters;
  std::array<float, 3> formants;
  // `duration` is relative to a vowel's 1; only the proportions within the syllables matter.
  float voicing, breath, duration;
};

constexpr std::array kMouths{
    Mouth{"a", {800, 1250, 2750}, 1, 0.04f, 1},        Mouth{"e", {550, 1900, 2650}, 0.9f, 0.04f, 1},
    Mouth{"i", {320, 2300, 3000}, 0.8f, 0.03f, 1},     Mouth{"o", {520, 880, 2650}, 1, 0.03f, 1},
    Mouth{"u", {340, 760, 2500}, 0.85f, 0.02f, 1},     Mouth{"m", {240, 500, 1200}, 0.45f, 0, 0.6f},
    Mouth{"nl", {280, 1400, 2500}, 0.5f, 0, 0.4f},     Mouth{"r", {380, 1150, 1600}, 0.7f, 0.05f, 0.5f},
    Mouth{"w", {300, 620, 2300}, 0.6f, 0.02f, 0.4f},   Mouth{"y", {280, 2300, 3000}, 0.6f, 0.02f, 0.4f},
    Mouth{"h", {700, 1400, 2600}, 0.05f, 0.18f, 0.5f}, Mouth{"sf", {500, 3200, 4200}, 0, 0.25f, 0.5f},
    Mouth{"bp", {250, 750, 2300}, 0, 0.03f, 0.25f},    Mouth{"dgkt", {300, 1900, 2800}, 0, 0.12f, 0.25f},
    Mouth{" ", {500, 1400, 2600}, 0, 0, 0.5f},
};

// Null for a letter that no mouth makes. CanSay uses that as its test; MouthAt follows the pointer
// unchecked.
const Mouth* FindMouth(char letter) {
  const auto found = std::find_if(kMouths.begin(), kMouths.end(), [&](const Mouth& mouth) {
    return mouth.letters.find(letter) != std::string_view::npos;
  });
  return found == kMouths.end() ? nullptr : &*found;
}

/// The letter that is being said at `progress`.
const Mouth& MouthAt(std::string_view syllables, float progress) {
  // The letters share the stroke in proportion to their durations. In "ma" they are 0.6 and 1, so
  // the m lasts until progress 0.6 / 1.6 = 0.375.
  float total = 0;
  for (const char letter : syllables) total += FindMouth(letter)->duration;
  float left = progress * total;
  for (const char letter : syllables) {
    left -= FindMouth(letter)->duration;
    if (left < 0) return *FindMouth(letter);
  }
  // Reached when progress is 1, or when rounding leaves a little over.
  return *FindMouth(syllables.back());
}

/// A mouth takes a moment to change shape, which is what joins letters into syllables.
void MoveTowards(Mouth& mouth, const Mouth& target) {
  // Each call covers kControlStep samples and closes a fixed share of the gap, which gives time
  // constants of about 30 ms for shape and 10 ms for loudness. Calling it at another interval
  // would change both. The mouth's letters and duration are not moved.
  constexpr float kShapeRate = 1.0f * kControlStep / (0.030f * kSampleRate);
  constexpr float kLoudnessRate = 1.0f * kControlStep / (0.010f * kSampleRate);
  for (size_t i = 0; i < mouth.formants.size(); ++i) {
    mouth.formants[i] = std::lerp(mouth.formants[i], target.formants[i], kShapeRate);
  }
  mouth.voicing = std::lerp(mouth.voicing, target.voicing, kLoudnessRate);
  mouth.breath = std::lerp(mouth.breath, target.breath, kLoudnessRate);
}

/// The partials that a mouth lets through, scaled so that loudness does not depend on where they happen to fall.
Partials ShapePartials(const Mouth& mouth, float hertz, float size) {
  constexpr std::array kWidths{130.0f, 170.0f, 260.0f};
  constexpr std::array kHeights{1.0f, 0.7f, 0.3f};
  Partials strengths{};
  float power = 0;
  for (int n = 1; n <= kMaxPartials; ++n) {
    // Scaling the partial up or down is the same as moving the formants the other way: at size 0.8
    // a formant of 800 Hz is heard at 1000 Hz.
    const float frequency = static_cast<float>(n) * hertz * size;
    // The fundamental gets a floor, so the voice keeps some body when every formant is far above
    // it.
    float response = n == 1 ? 0.3f : 0;
    for (size_t i = 0; i < kWidths.size(); ++i) {
      const float distance = (frequency - mouth.formants[i]) / kWidths[i];
      response += kHeights[i] / (1 + distance * distance);
    }
    strengths[n - 1] = response / std::sqrt(static_cast<float>(n));
    power += strengths[n - 1] * strengths[n - 1];
  }
  // Makes the squares of the strengths add up to voicing squared. The power is never zero, since
  // each formant adds a little to every partial.
  for (float& strength : strengths) strength *= mouth.voicing / std::sqrt(power);
  return strengths;
}

/// No living voice holds a pitch exactly.
void AddUnsteadiness(std::vector<float>& hertz, Dice& dice) {
  Curve drift;
  // One point for about every 0.04 seconds, and at least two however short the stroke.
  drift.points.resize(2 + hertz.size() / SampleCount(0.04));
  for (float& point : drift.points) point = SemitonesToRatio(0.18f * dice.Signed());
  for (size_t i = 0; i < hertz.size(); ++i) hertz[i] *= drift.At(Progress(i, hertz.size()));
}

}  // namespace

Signal Tone(const Stroke& stroke, float brightness) {
  Partials strengths{};
  // Index n holds partial n + 1. Brightness 0 leaves the fundamental alone, as pow(0, 0) is 1;
  // brightness 1 gives the 1/n series of a sawtooth.
  for (int n = 0; n < kMaxPartials; ++n) strengths[n] = static_cast<float>(std::pow(brightness, n) / (n + 1));
  const std::vector<float> hertz = Pitches(stroke);
  const std::vector<double> phases = Phases(hertz, stroke.isEndless);
  Signal signal(stroke.length);
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = SumPartials(phases[i], hertz[i], strengths);
  return signal;
}

Signal Noise(const Stroke& stroke, float focus, Dice& dice) {
  const std::vector<float> hertz = Pitches(stroke);
  Signal white(stroke.length), signal(stroke.length);
  // Drawn in full beforehand, so that both rounds of a loop filter the same noise.
  for (float& sample : white) sample = dice.Signed();
  Filter band(hertz.front(), focus), top(hertz.front(), 1);
  // A loop is filtered twice round, so that its start already carries the ringing of its end.
  for (int round = stroke.isEndless ? 2 : 1; round > 0; --round) {
    for (size_t i = 0; i < signal.size(); ++i) {
      if (i % kControlStep == 0) {
        band.Tune(hertz[i], focus);
        // The low-pass sits above the band and follows it, taking off the hiss that the band
        // filter lets through higher up.
        top.Tune(2.5f * hertz[i], 0.6f);
      }
      signal[i] = top.Step(band.Step(white[i]).band).low;
    }
  }
  return signal;
}

Signal Knock(const Stroke& stroke) {
  return Struck(stroke, {{1, 1, 0}, {2.3f, 0.5f, 5}, {3.9f, 0.3f, 12}, {6.1f, 0.15f, 25}});
}

Signal Clink(const Stroke& stroke) {
  // The first two modes are 0.4% apart and so beat against each other: 4 times a second at 1000
  // Hz.
  return Struck(stroke, {{1, 1, 0}, {1.004f, 0.4f, 0}, {2.76f, 0.3f, 3}, {5.4f, 0.1f, 9}});
}

bool CanSay(std::string_view syllables) {
  // Empty text is refused because MouthAt needs a last letter to fall back on.
  return !syllables.empty() && std::all_of(syllables.begin(), syllables.end(), FindMouth);
}

Signal Voice(const Stroke& stroke, std::string_view syllables, float size, Dice& dice) {
  std::vector<float> hertz = Pitches(stroke);
  // Must come before Phases, which has to add up the pitches with their drift included.
  AddUnsteadiness(hertz, dice);
  const std::vector<double> phases = Phases(hertz, false);
  // Starts already in the shape of the first letter, so there is no glide into it.
  Mouth mouth = MouthAt(syllables, 0);
  Partials strengths{};
  Filter breath(1000, 2);
  Signal signal(stroke.length);
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % kControlStep == 0) {
      MoveTowards(mouth, MouthAt(syllables, Progress(i, stroke.length)));
      strengths = ShapePartials(mouth, hertz[i], size);
      breath.Tune(mouth.formants[1] / size, 2.5f);
    }
    // The dice are thrown for every sample, even when the mouth has no breath, so the number of
    // draws depends on the length alone.
    signal[i] = SumPartials(phases[i], hertz[i], strengths) + 3 * mouth.breath * breath.Step(dice.Signed()).band;
  }
  return signal;
}

void Tremble(Signal& signal, Waver tremolo, bool isEndless) {
  if (tremolo.depth <= 0) return;
  const double step = WaverStep(tremolo, signal.size(), isEndless);
  for (size_t i = 0; i < signal.size(); ++i) {
    // Starts at full loudness and is lowest half a cycle later: a depth of 0.5 swings between 1
    // and 0.5.
    signal[i] *= 1 - tremolo.depth * static_cast<float>(0.5 - 0.5 * std::cos(step * static_cast<double>(i)));
  }
}

}  // namespace tt::synth
