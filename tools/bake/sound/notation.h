#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/sampler.h"
#include "engine/core/value.h"

/// Reading what recipes and tunes have in common. A mistake is a DataError with its line.
namespace tt::synth {

/// The number under `key`, which must lie from `low` to `high`.
float Number(const Value& map, std::string_view key, float fallback, float low, float high);
/// A value that may be written alone or as a list, as a list.
Value::List OneOrMore(const Value& value);

/// The pieces of `text` between any of the `separators`, less the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \n");
Instrument ReadInstrument(const Value& name);
/// The keys of "C4", "C4+E4+G4" or a drum's name. `where` is blamed for anything else.
std::vector<int> ReadKeys(std::string_view word, const Value& where);

}  // namespace tt::synth
