#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/sound/dsp.h"
#include "engine/core/value.h"

namespace tt::synth {

/// A sound as it will be played.
struct Sound {
  Channels channels;
  int sampleRate = kSampleRate;
  bool isLoop = false;
};

/// Gives the sound that a `sound:` layer names.
using SoundFinder = std::function<Sound(const Value& name)>;

/// Renders a recipe (docs/sound.md); `name` seeds its chance. A mistake is a DataError with its line.
Sound RenderRecipe(std::string_view name, const Value& recipe, const SoundFinder& find);
/// The layers of a recipe, however it is written.
Value::List LayersOf(const Value& recipe);

bool IsTune(const Value& recipe);
Sound RenderTune(std::string_view name, const Value& tune);

}  // namespace tt::synth
