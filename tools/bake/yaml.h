#pragma once

#include <initializer_list>
#include <string>

#include "bake/step.h"
#include "engine/core/value.h"

namespace tt {

/// A YAML source as a tree. Only `true` and `false` are flags, and quoted text is always text. A key given twice is a
/// mistake. Each value's `line` stands for its file too, so `value.Fail(reason)` anywhere in a step names both.
Value LoadYaml(Bake& bake, const std::string& path);

/// The same for text that is no source file; mistakes are reported under `name`.
Value ParseYaml(const std::string& text, const std::string& name);

/// The spot that a `line` of a loaded value, or of a DataError about one, stands for.
SourceLine Where(int line);
inline SourceLine Where(const Value& value) { return Where(value.line); }

/// `value`, blamed on the line of `source`.
Value At(const Value& source, Value value);
/// What unquoted text means: nothing, a flag, a number, or itself.
Value ParseScalar(const std::string& text);
/// A text, a number or a flag, as text.
std::string ScalarText(const Value& value);

/// Maps are merged key by key; anything else in `over` replaces what `under` has.
void MergeInto(Value& under, const Value& over);
/// Refuses a map with any other key.
void RequireKeysAmong(const Value& map, std::initializer_list<std::string_view> known);

}  // namespace tt
