#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tt {

/// Data of the wrong shape. `line` is the source line of the offending value, or 0.
class DataError : public std::runtime_error {
 public:
  explicit DataError(const std::string& reason, int line = 0) : std::runtime_error(reason), line(line) {}
  int line;
};

/// A tree of plain data, as JSON has it: what templates, tables and saves are made of.
/// The As... accessors throw DataError when the value is of another kind.
class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;  ///< in the order written

  Value() = default;
  Value(std::same_as<bool> auto value) : data(value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T value) : data(static_cast<int64_t>(value)) {}
  Value(double value) : data(value) {}
  /// Stored as the shortest decimal that reads back the same, so that 0.1f is written "0.1".
  Value(float value);
  Value(std::string value) : data(std::move(value)) {}
  Value(std::string_view value) : data(std::string(value)) {}
  Value(const char* value) : data(std::string(value)) {}
  Value(List value);
  Value(Map value);
  // Out of line: inlined, these recursive bodies would be compiled again in every file.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
  bool IsBool() const { return std::holds_alternative<bool>(data); }
  bool IsInt() const { return std::holds_alternative<int64_t>(data); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(data); }
  bool IsString() const { return std::holds_alternative<std::string>(data); }
  bool IsList() const { return std::holds_alternative<List>(data); }
  bool IsMap() const { return std::holds_alternative<Map>(data); }

  bool AsBool() const;
  int64_t AsInt() const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsString() const;
  /// Null reads as an empty list or map; the writable forms turn it into one.
  const List& AsList() const;
  const Map& AsMap() const;
  List& AsList();
  Map& AsMap();

  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  /// Null when the key is absent.
  const Value& operator[](std::string_view key) const;
  Value& Set(std::string_view key, Value value);
  bool Erase(std::string_view key);
  Value& Append(Value value);

  /// Throws a DataError that points at this value.
  [[noreturn]] void Fail(const std::string& reason) const;
  bool operator==(const Value& other) const;

  /// Where an author wrote this value, for error messages. Takes no part in comparison.
  int line = 0;

 private:
  template <class T>
  const T& Require(const char* kind) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> data;
};

/// Throws DataError when the text is not JSON, or is nested absurdly deep.
Value ParseJson(std::string_view text);

enum class JsonStyle { Compact, Readable };
std::string ToJson(const Value& value, JsonStyle style = JsonStyle::Compact);

}  // namespace tt
