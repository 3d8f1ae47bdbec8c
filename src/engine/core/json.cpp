/*
 * Turns JSON text into a Value and back. Reading is driven by the parser, whose events add each
 * value to the innermost open container; bad text ends in a DataError, never in a partial result.
 * Writing walks the Value recursively and appends to one string, either compact or indented.
 */
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace tt {
namespace {

using Json = nlohmann::json;

/// Deeper than any real document, and shallow enough that walking one cannot exhaust the stack.
constexpr size_t kMaxDepth = 200;

/// Builds a Value straight from the parser's events, without a second tree in between.
class ValueBuilder : public Json::json_sax_t {
 public:
  Value result;

  bool null() override { return Put({}), true; }
  bool boolean(bool value) override { return Put(value), true; }
  bool number_integer(int64_t value) override { return Put(value), true; }
  bool number_unsigned(uint64_t value) override {
    // Integers from 2^63 up do not fit the signed type, so they become doubles and may lose their
    // last digits.
    return Put(std::in_range<int64_t>(value) ? Value(value) : Value(static_cast<double>(value))), true;
  }
  bool number_float(double value, const std::string&) override { return Put(value), true; }
  bool string(std::string& value) override { return Put(std::move(value)), true; }
  bool binary(Json::binary_t&) override { return false; }
  // The name comes before its value, so it waits here until Put files the two together.
  bool key(std::string& name) override { return pendingKey = std::move(name), true; }
  bool start_object(size_t) override { return Open(Value::Map()); }
  bool start_array(size_t) override { return Open(Value::List()); }
  bool end_object() override { return open.pop_back(), true; }
  bool end_array() override { return open.pop_back(), true; }
  bool parse_error(size_t position, const std::string&, const Json::exception&) override {
    // The parser's own message quotes the text, which may be private.
    throw DataError("not JSON, at byte " + std::to_string(position));
  }

 private:
  // Returns the value where it now lies in the tree, not the argument, so that Open can keep its
  // address.
  Value& Put(Value value) {
    if (open.empty()) return result = std::move(value);
    if (open.back()->IsList()) return open.back()->Append(std::move(value));
    return open.back()->AsMap().emplace_back(std::move(pendingKey), std::move(value)).second;
  }

  bool Open(Value container) {
    // The container at depth 200 is still accepted; the next one inside it throws.
    if (open.size() == kMaxDepth) throw DataError("JSON nested too deeply");
    open.push_back(&Put(std::move(container)));
    return true;
  }

  // The containers not yet closed, outermost first. The pointers stay good because only the last
  // container grows, and anything inside it has been closed and popped by then.
  std::vector<Value*> open;
  std::string pendingKey;
};

class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle style) : readable(style == JsonStyle::Readable) {}

  std::string text;

  void Write(const Value& value) {
    if (value.IsMap()) {
      WriteItems(value.AsMap(), '{', '}');
    } else if (value.IsList()) {
      WriteItems(value.AsList(), '[', ']');
    } else if (value.IsString()) {
      WriteString(value.AsString());
    } else if (value.IsInt()) {
      // Going through a double would blur whole numbers beyond 2^53.
      WriteNumber(value.AsInt());
    } else if (value.IsNumber()) {
      // JSON has no infinity, and one stray number must not make a whole save unreadable. Adding 0 unsigns a zero.
      WriteNumber(std::isfinite(value.AsDouble()) ? value.AsDouble() + 0.0 : 0.0);
    } else {
      text += value.IsNull() ? "null" : (value.AsBool() ? "true" : "false");
    }
  }

 private:
  using Entry = Value::Map::value_type;

  static bool IsScalar(const Value& value) { return !value.IsMap() && !value.IsList(); }
  static bool IsScalar(const Entry& entry) { return IsScalar(entry.second); }

  void Write(const Entry& entry) {
    WriteString(entry.first);
    text += readable ? ": " : ":";
    Write(entry.second);
  }

  /// A short run of plain values, such as a vector, stays on one line.
  template <class Items>
  void WriteItems(const Items& items, char opening, char closing) {
    constexpr size_t kShortRun = 4;
    const bool plain = std::ranges::all_of(items, [](const auto& item) { return IsScalar(item); });
    // When readable, [1, 2, 3, 4] stays on one line while a fifth number breaks it, as does a
    // single nested list or map, even an empty one.
    const bool broken = readable && (!plain || items.size() > kShortRun);
    text += opening;
    ++depth;
    for (const auto& item : items) {
      // The first item is known by its address, which needs the items to lie in one contiguous
      // block.
      if (&item != items.data()) text += readable && !broken ? ", " : ",";
      if (broken) NewLine();
      Write(item);
    }
    // Stepping back before the new line puts the closing bracket level with the line that opened
    // it.
    --depth;
    if (broken) NewLine();
    text += closing;
  }

  void NewLine() { text.append(1, '\n').append(2 * depth, ' '); }

  template <class T>
  void WriteNumber(T number) {
    char digits[32];
    // Gives the shortest digits that read back as the same number, in any locale, and 32
    // characters hold the longest. A double of 5.0 is written as 5, so it is read back as an
    // integer.
    text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
  }

  void WriteString(const std::string& string) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(string, isPlain)) {
      text.append(1, '"').append(string).append(1, '"');
    } else {
      // The library escapes quotes, backslashes and control characters, leaves valid UTF-8 as it
      // is, and puts a replacement character for broken bytes, where its default would throw.
      text += Json(string).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }

  bool readable;
  size_t depth = 0;
};

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder;
  // The returned flag can be ignored, since a parse error throws from the builder. Text left over
  // after the first value counts as such an error.
  Json::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::string ToJson(const Value& value, JsonStyle style) {
  JsonWriter writer(style);
  writer.Write(value);
  return std::move(writer.text);
}

}  // namespace tt
