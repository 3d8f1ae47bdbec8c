/*
 * Parses YAML text into a `Value` tree in which every value carries one number for both its file
 * and its line. `ParseYaml` enters the name in a shared list, `Convert` stamps the numbers as it
 * goes down the tree, and `Where` splits them again for messages. The list only grows, and a mutex
 * guards it.
 */
#include "bake/yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/core/text.h"

namespace tt {
namespace {

// A value has room for one number, so the file's index is kept above the line.
constexpr int kLinesPerFile = 1 << 16;

std::mutex filesMutex;
// The empty first entry takes lines below 65536, so a value that came from no file still has a
// spot.
std::vector<std::string> files = {""};

int FirstLineOf(const std::string& path) {
  std::scoped_lock lock(filesMutex);
  files.push_back(path);
  return static_cast<int>(files.size() - 1) * kLinesPerFile + 1;
}

Value Convert(const YAML::Node& node, int firstLine) {
  Value value;
  if (node.IsScalar()) {
    // yaml-cpp tags plain scalars "?", so a quoted "12" stays text while a bare 12 becomes a
    // number.
    value = node.Tag() == "?" ? ParseScalar(node.Scalar()) : Value(node.Scalar());
  } else if (node.IsSequence()) {
    value = Value::List();
    for (const YAML::Node& item : node) value.Append(Convert(item, firstLine));
  } else if (node.IsMap()) {
    value = Value::Map();
    for (const auto& pair : node) {
      Value item = Convert(pair.second, firstLine);
      // Blame goes to the key's line, since a nested map or list may begin further down.
      item.line = firstLine + pair.first.Mark().line;
      if (!pair.first.IsScalar()) item.Fail("a key is a word or a number");
      const std::string& key = pair.first.Scalar();
      if (value.Find(key)) item.Fail(fmt::format("'{}' is given twice", key));
      value.AsMap().emplace_back(key, std::move(item));
    }
  }
  // Marks count from zero, and a node without a position has -1, hence the max.
  value.line = firstLine + std::max(node.Mark().line, 0);
  return value;
}

}  // namespace

Value LoadYaml(Bake& bake, const std::string& path) { return ParseYaml(bake.Read(path), path); }

Value ParseYaml(const std::string& text, const std::string& name) {
  try {
    return Convert(YAML::Load(text), FirstLineOf(name));
  } catch (const YAML::Exception& error) {
    throw ContentError({name, error.mark.line + 1}, "{}", error.msg);
  }
}

SourceLine Where(int line) {
  std::scoped_lock lock(filesMutex);
  return {files.at(line / kLinesPerFile), line % kLinesPerFile};
}

Value At(const Value& source, Value value) {
  value.line = source.line;
  return value;
}

Value ParseScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  const std::string_view digits = std::string_view(text).substr(text.starts_with('+'));
  // Whole numbers are tried first, so that 5 stays an integer. Text that gives no finite number is
  // returned unchanged.
  if (const auto whole = ParseNumber<int64_t>(digits)) return *whole;
  if (const auto number = ParseNumber<double>(digits); number && std::isfinite(*number)) return *number;
  return text;
}

std::string ScalarText(const Value& value) {
  return value.IsNumber() || value.IsBool() ? ToJson(value) : value.AsString();
}

// {a: 1, b: {c: 2}} merged with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. Lists are replaced
// whole, not joined.
void MergeInto(Value& under, const Value& over) {
  if (!under.IsMap() || !over.IsMap()) {
    under = over;
    return;
  }
  under.line = over.line;
  for (const auto& [key, item] : over.AsMap()) {
    if (Value* existing = under.Find(key)) {
      MergeInto(*existing, item);
    } else {
      under.Set(key, item);
    }
  }
}

void RequireKeysAmong(const Value& map, std::initializer_list<std::string_view> known) {
  for (const auto& [key, item] : map.AsMap()) {
    if (std::ranges::find(known, key) == known.end()) {
      item.Fail(fmt::format("unknown key '{}'; expected one of: {}", key, fmt::join(known, ", ")));
    }
  }
}

}  // namespace tt
