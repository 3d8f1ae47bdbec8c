/*
 * Renders a recipe by letting Cook add its layers, one by one, to a single mono mix, which
 * RenderRecipe then finishes with room, looping, filtering and levelling. A layer is played once
 * for each repeat, and each of these strokes is synthesised, played from notes or borrowed from
 * another sound, then brought to an equal peak before its own gain applies. Chance comes from one
 * Dice shared by all layers, so adding a layer or a draw changes every draw after it. Loops and
 * one-shots part ways on `loopLength`, where 0 means a one-shot.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/notation.h"
#include "bake/sound/synth.h"
#include "bake/yaml.h"

namespace tt::synth {
namespace {

// Keys that belong to the whole recipe; LayersOf strips them when the recipe is itself the only
// layer.
constexpr std::string_view kRecipeKeys[] = {"loop", "room", "volume", "layers"};
constexpr std::string_view kSourceKeys[] = {"tone", "noise", "knock", "clink", "voice", "notes", "sound"};

constexpr float kLongestSeconds = 20;
constexpr float kDefaultSeconds = 0.15f;
constexpr float kShotLoudness = -19;
constexpr float kLoopLoudness = -25;  // It goes on, so it stays in the background.
constexpr float kLoudnessWindow = 0.2f;

Curve ReadPitches(const Value& value, float ratio) {
  Curve curve;
  for (const Value& point : OneOrMore(value)) {
    const float hertz =
        point.IsString() ? KeyToHertz(static_cast<float>(ReadKeys(point.AsString(), point).front())) : point.AsFloat();
    // The range holds for the pitch as written; `ratio` may then carry it beyond.
    if (!(hertz >= 30 && hertz <= 6000)) point.Fail("a pitch is a note, or from 30 to 6000 hertz");
    curve.points.push_back(hertz * ratio);
  }
  return curve;
}

Waver ReadWaver(const Value& value) {
  if (value.IsNull()) return {};
  if (value.AsList().size() != 2) value.Fail("expected [times a second, depth]");
  return {value.AsList()[0].AsFloat(), value.AsList()[1].AsFloat()};
}

/// Loudness over a stroke, from its progress (0 to 1).
std::function<float(float)> ReadShape(const Value& shape) {
  if (shape.IsList()) {
    Curve curve;
    for (const Value& point : OneOrMore(shape)) curve.points.push_back(point.AsFloat());
    // The curve is copied into the function, which outlives this call.
    return [curve](float t) { return curve.At(t); };
  }
  // Falls fast and still lands on exactly 0: halfway through, it is down to about 0.09.
  if (shape.AsString() == "pluck") return [](float t) { return std::exp(-3.5f * t) * (1 - t); };
  // Four evenly spaced points, so the peak comes a third of the way through.
  if (shape.AsString() == "swell") return [curve = Curve{{0, 1, 0.75f, 0}}](float t) { return curve.At(t); };
  // The lowest of three lines wins: a quick rise, a slow sag and a fall at the end. Halfway
  // through, the sag wins with 0.9.
  if (shape.AsString() == "hold") return [](float t) { return std::min({t / 0.08f, 1 - 0.2f * t, (1 - t) / 0.25f}); };
  shape.Fail("a shape is pluck, swell, hold or a list of levels");
}

void ApplyShape(Signal& signal, const Value& shape) {
  const auto level = ReadShape(shape);
  const auto length = static_cast<float>(signal.size());
  const auto edge = static_cast<float>(SampleCount(0.002));
  for (size_t i = 0; i < signal.size(); ++i) {
    const auto at = static_cast<float>(i);
    // Whatever the shape, 2 ms (88 samples) at either end are eased, so that a list of levels
    // starting or ending high does not click.
    signal[i] *= level(at / length) * std::min({at / edge, (length - at) / edge, 1.f});
  }
}

/// Renders the layers of one recipe into one signal.
class Cook {
 public:
  // `find` is kept by reference and must outlive the Cook.
  Cook(std::string_view name, size_t loopLength, const SoundFinder& find)
      : dice(name), loopLength(loopLength), find(find) {}

  void AddLayer(const Value& layer) {
    RequireKeysAmong(layer, {"tone", "noise", "knock",  "clink",   "voice",   "notes",  "sound", "at",      "for",
                             "gain", "pitch", "shape",  "vibrato", "tremolo", "repeat", "every", "scatter", "vary",
                             "rise", "fade",  "bright", "focus",   "says",    "size",   "on"});
    const std::string_view source = SourceOf(layer);
    // Found once, ahead of the repeats, because finding a sound may mean rendering it.
    const Sound borrowed = source == "sound" ? find(layer["sound"]) : Sound{};
    if (borrowed.channels.size() > 1) layer.Fail("a tune cannot be a layer");
    const auto repeat = static_cast<int>(Number(layer, "repeat", 1, 1, 500));
    for (int index = 0; index < repeat; ++index) {
      const auto turn = static_cast<float>(index);
      // With a pitch of 2 and a rise of 3, the third stroke (turn 2) is 8 semitones up, before
      // chance. The draw is made even when "vary" is absent, so writing it in does not shift later
      // draws.
      const float semitones = Number(layer, "pitch", 0, -24, 24) + turn * Number(layer, "rise", 0, -12, 12) +
                              dice.Signed() * Number(layer, "vary", 0, 0, 12);
      Signal stroke = source == "sound"   ? Borrow(layer, borrowed, semitones)
                      : source == "notes" ? PlayNotes(layer, semitones)
                                          : Synthesise(layer, source, semitones);
      const float peak = Peak(stroke);
      if (!(peak > 0)) layer.Fail("this layer is silent");
      // Dividing by the peak makes "gain" mean the same for every source, however loud it came
      // out. Strokes may run past the end of a loop, since RenderRecipe folds the excess back.
      MixInto(mix, stroke, StartOf(layer, turn), GainOf(layer, turn) / peak);
    }
  }

  Signal mix;
  /// Whether a whole loop was borrowed.
  bool holdsLoop = false;

 private:
  static std::string_view SourceOf(const Value& layer) {
    const auto isUsed = [&](std::string_view key) { return layer.Find(key) != nullptr; };
    // Exactly one source must be present; with none or several the layer is refused.
    if (std::count_if(std::begin(kSourceKeys), std::end(kSourceKeys), isUsed) != 1) {
      layer.Fail("a layer has one of: tone, noise, knock, clink, voice, notes, sound");
    }
    return *std::find_if(std::begin(kSourceKeys), std::end(kSourceKeys), isUsed);
  }

  static float Seconds(const Value& layer, std::string_view key, float fallback) {
    return Number(layer, key, fallback, 0, kLongestSeconds);
  }

  static size_t LengthOf(const Value& layer) {
    // The lower limit of 0.01 seconds means that a stroke is never empty.
    return SampleCount(Number(layer, "for", kDefaultSeconds, 0.01f, kLongestSeconds));
  }

  // With "at" 0.1 and "every" 0.2, turn 3 starts at 0.7 seconds. Scatter only ever delays.
  size_t StartOf(const Value& layer, float turn) {
    return SampleCount(Seconds(layer, "at", 0) + turn * Seconds(layer, "every", 0) +
                       dice.Unit() * Seconds(layer, "scatter", 0));
  }

  float GainOf(const Value& layer, float turn) {
    // Scattered strokes also differ in loudness, by up to 9 dB downwards.
    const float uneven = layer.Find("scatter") ? -9 * dice.Unit() : 0;
    return DecibelsToGain(Number(layer, "gain", 0, -40, 12) - turn * Number(layer, "fade", 0, 0, 20) + uneven);
  }

  Signal Synthesise(const Value& layer, std::string_view source, float semitones) {
    // In a recipe with a loop, a tone or noise without "for" fills the loop from end to end. It is
    // told so through the stroke, and gets no shape below, as a fade would be heard each time the
    // loop comes round.
    const bool isEndless = loopLength > 0 && !layer.Find("for") && (source == "tone" || source == "noise");
    const Stroke stroke{ReadPitches(layer[source], SemitonesToRatio(semitones)),
                        isEndless ? loopLength : LengthOf(layer), ReadWaver(layer["vibrato"]), isEndless};
    Signal signal = Strike(layer, source, stroke);
    Tremble(signal, ReadWaver(layer["tremolo"]), isEndless);
    if (!isEndless) ApplyShape(signal, layer.Find("shape") ? layer["shape"] : source == "voice" ? "hold" : "pluck");
    return signal;
  }

  Signal Strike(const Value& layer, std::string_view source, const Stroke& stroke) {
    if (source == "tone") return Tone(stroke, Number(layer, "bright", 0, 0, 1));
    if (source == "noise") return Noise(stroke, Number(layer, "focus", 1, 0.5f, 20), dice);
    if (source == "knock") return Knock(stroke);
    if (source == "clink") return Clink(stroke);
    // SourceOf allows no other source and AddLayer takes notes and sounds elsewhere, so what is
    // left is a voice.
    if (!layer["says"].IsString() || !CanSay(layer["says"].AsString())) {
      layer.Fail("a voice needs \"says\", in the letters aeiou mnlrwy hsf bdgkpt");
    }
    return Voice(stroke, layer["says"].AsString(), Number(layer, "size", 0.8f, 0.4f, 2), dice);
  }

  static Signal PlayNotes(const Value& layer, float semitones) {
    if (!layer.Find("on")) layer.Fail("notes need an instrument to be played \"on\"");
    std::vector<Note> notes;
    double start = 0;
    for (const std::string& word : Split(layer["notes"].AsString())) {
      // A "." is a rest: it adds no note but still takes its time. With the default spacing, "C4 .
      // E4+G4" plays key 60 at 0 and keys 64 and 67 together at 0.2 seconds.
      for (const int key : word == "." ? std::vector<int>{} : ReadKeys(word, layer["notes"])) {
        notes.push_back({start, Number(layer, "for", kDefaultSeconds, 0.01f, kLongestSeconds),
                         key + static_cast<int>(std::lround(semitones))});
      }
      start += Seconds(layer, "every", 0.1f);
    }
    Signal signal = Perform(ReadInstrument(layer["on"]), notes);
    // Bells ring for seconds whatever the key does; a button's sound should not.
    const size_t held = SampleCount(start) + LengthOf(layer);
    for (size_t i = held; i < signal.size(); ++i)
      signal[i] *= std::exp(-8.f * static_cast<float>(i - held) / kSampleRate);
    return signal;
  }

  Signal Borrow(const Value& layer, const Sound& sound, float semitones) {
    Signal signal = Resample(sound.channels.front(), SemitonesToRatio(semitones));
    // Without "for" the sound is taken whole, with no shape over it, and RenderRecipe learns from
    // `holdsLoop` that the result may have to loop.
    if (!layer.Find("for")) {
      holdsLoop = holdsLoop || sound.isLoop;
      return signal;
    }
    Signal piece(LengthOf(layer));
    // A loop is repeated until the piece is full; a one-shot that ends early leaves silence behind
    // it.
    for (size_t i = 0; i < piece.size() && (sound.isLoop || i < signal.size()); ++i)
      piece[i] = signal[i % signal.size()];
    ApplyShape(piece, layer.Find("shape") ? layer["shape"] : "hold");
    return piece;
  }

  Dice dice;
  size_t loopLength;
  const SoundFinder& find;
};

}  // namespace

Value::List LayersOf(const Value& recipe) {
  if (recipe.IsList()) return OneOrMore(recipe);
  if (recipe.Find("layers")) {
    RequireKeysAmong(recipe, {"loop", "room", "volume", "layers"});
    return OneOrMore(recipe["layers"]);
  }
  // Works on a copy, so the caller's recipe keeps its settings.
  Value layer = recipe;
  for (const std::string_view key : kRecipeKeys) layer.Erase(key);
  return {layer};
}

Sound RenderRecipe(std::string_view name, const Value& recipe, const SoundFinder& find) {
  // A recipe written as a bare list has no place for settings, so all of them take their
  // fallbacks.
  const Value settings = recipe.IsMap() ? recipe : Value(Value::Map());
  size_t loopLength = SampleCount(Number(settings, "loop", 0, 0.2f, kLongestSeconds));
  const Value::List layers = LayersOf(recipe);
  Cook cook(name, loopLength, find);
  for (const Value& layer : layers) cook.AddLayer(layer);
  if (loopLength == 0 && cook.holdsLoop) {
    if (layers.size() > 1) recipe.Fail("a loop among other layers needs \"for\", or the recipe a \"loop\"");
    // Must be measured before the room is added, whose tail would otherwise lengthen the loop, and
    // before the mix is moved away.
    loopLength = cook.mix.size();
  }

  Sound sound{{std::move(cook.mix)}, kSampleRate, loopLength > 0};
  Signal& signal = sound.channels.front();
  // The order matters from here on. The room's tail must exist before it is wrapped to the start
  // of a loop, and the filters must run over the joined loop. Trimming would change a loop's
  // length, so only one-shots get it. Levelling comes last because every step before it alters the
  // loudness.
  AddRoom(signal, Number(settings, "room", 0, 0, 1));
  if (sound.isLoop) WrapAround(signal, loopLength);
  Soften(signal, sound.isLoop);
  if (!sound.isLoop) TrimAndEase(signal);
  const float loudness = (sound.isLoop ? kLoopLoudness : kShotLoudness) + Number(settings, "volume", 0, -20, 6);
  Level(sound.channels, loudness, kLoudnessWindow);
  return sound;
}

}  // namespace tt::synth
