/*
 * Reads the small pieces of text and number that the sound notation is made of, and reports each
 * mistake through the Value that holds it. ReadKeys builds on Split and tries each piece as a note
 * before it tries it as a drum.
 */
#include "bake/sound/notation.h"

#include <fmt/format.h>

#include <algorithm>

namespace tt::synth {

float Number(const Value& map, std::string_view key, float fallback, float low, float high) {
  const Value* value = map.Find(key);
  // The fallback is not checked against the range, so it may lie outside: RenderRecipe uses 0 for
  // no loop, though a written loop starts at 0.2.
  if (!value) return fallback;
  const float number = value->AsFloat();
  // Written as a negation so that NaN is refused too.
  if (!(number >= low && number <= high)) value->Fail(fmt::format("\"{}\" must be from {} to {}", key, low, high));
  return number;
}

Value::List OneOrMore(const Value& value) {
  if (!value.IsList()) return {value};
  if (value.AsList().empty()) value.Fail("the list is empty");
  // The result has at least one entry, so callers need not check for none.
  return value.AsList();
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string_view::npos;) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

Instrument ReadInstrument(const Value& name) {
  const std::optional<Instrument> instrument = FindInstrument(name.AsString());
  if (!instrument) name.Fail(fmt::format("there is no instrument \"{}\"", name.AsString()));
  return *instrument;
}

std::vector<int> ReadKeys(std::string_view word, const Value& where) {
  std::vector<int> keys;
  for (const std::string& name : Split(word, "+")) {
    const std::optional<int> key = FindKey(name) ? FindKey(name) : FindDrum(name);
    if (!key) where.Fail(fmt::format("\"{}\" is no note or drum", name));
    keys.push_back(*key);
  }
  // Reached by a word such as "+", which splits into nothing.
  if (keys.empty()) where.Fail("a note is missing");
  return keys;
}

}  // namespace tt::synth
