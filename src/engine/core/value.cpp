/*
 * Builds, compares, reads and edits the tree of values. Reads go through Require, which throws
 * with this value's line when the kind held is not the one asked for. Maps are plain vectors of
 * pairs searched from the front, so lookups take linear time and entries keep their order.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tt {

Value::Value(float value) {
  char digits[32];
  double widened = value;
  // Goes by way of decimal digits, because a plain cast would turn 0.1f into 0.10000000149011612.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
  data = widened;
}

Value::Value(List value) : data(std::move(value)) {}
Value::Value(Map value) : data(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary, so that a value can be replaced by one of its own parts.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
  Value taken(std::move(other));
  line = taken.line;
  data = std::move(taken.data);
  return *this;
}

bool Value::operator==(const Value& other) const {
  // A whole number and a real one compare as doubles, so 1 equals 1.0; two whole numbers compare
  // exactly below.
  if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) return AsDouble() == other.AsDouble();
  return data == other.data;
}

void Value::Fail(const std::string& reason) const { throw DataError(reason, line); }

template <class T>
const T& Value::Require(const char* kind) const {
  constexpr size_t kShownLength = 60;
  const T* held = std::get_if<T>(&data);
  if (!held) Fail(std::string("expected ") + kind + ", found " + ToJson(*this).substr(0, kShownLength));
  return *held;
}

bool Value::AsBool() const { return Require<bool>("true or false"); }
const std::string& Value::AsString() const { return Require<std::string>("a text"); }

int64_t Value::AsInt() const {
  constexpr double kLargestExact = 1LL << 53;
  const double* real = std::get_if<double>(&data);
  // Up to 2^53 a double holds every whole number exactly. So 3.0 reads as 3, while 3.5 falls
  // through to Require and throws.
  if (real && std::abs(*real) <= kLargestExact && *real == std::trunc(*real)) return static_cast<int64_t>(*real);
  return Require<int64_t>("a whole number");
}

double Value::AsDouble() const { return IsInt() ? static_cast<double>(AsInt()) : Require<double>("a number"); }

float Value::AsFloat() const {
  const auto narrowed = static_cast<float>(AsDouble());
  // A double such as 1e39 is too large for a float and narrows to infinity.
  if (!std::isfinite(narrowed)) Fail("the number is out of range");
  return narrowed;
}

const Value::List& Value::AsList() const {
  // Static, so that the reference returned for a null stays valid after the call.
  static const List kEmpty;
  return IsNull() ? kEmpty : Require<List>("a list");
}

const Value::Map& Value::AsMap() const {
  static const Map kEmpty;
  return IsNull() ? kEmpty : Require<Map>("a map");
}

Value::List& Value::AsList() {
  if (IsNull()) data = List();
  return const_cast<List&>(Require<List>("a list"));
}

Value::Map& Value::AsMap() {
  if (IsNull()) data = Map();
  return const_cast<Map&>(Require<Map>("a map"));
}

const Value* Value::Find(std::string_view key) const {
  for (const auto& [name, value] : AsMap()) {
    if (name == key) return &value;
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::operator[](std::string_view key) const {
  static const Value kNull;
  const Value* found = Find(key);
  return found ? *found : kNull;
}

Value& Value::Set(std::string_view key, Value value) {
  // An existing key keeps its place in the order; a new one goes to the end. Adding may move the
  // entries, so references from earlier calls don't outlast it.
  if (Value* existing = Find(key)) return *existing = std::move(value);
  return AsMap().emplace_back(key, std::move(value)).second;
}

bool Value::Erase(std::string_view key) {
  // Uses the writable AsMap, so erasing from a null leaves an empty map and returns false.
  return std::erase_if(AsMap(), [&](const auto& entry) { return entry.first == key; }) > 0;
}

Value& Value::Append(Value value) { return AsList().emplace_back(std::move(value)); }

}  // namespace tt
