#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

/// Reads the texts of the tables, the same in every language. Each throws on a text that is not what it should be.
namespace tt::ParseUtil {

float Parse(std::string_view text);
/// White for a text too short to be a colour.
Color ParseColor(std::string_view text);
/// "2024-12-25", "2024/12/25" or "12/25/2024", and optionally " 18:30" or " 18:30:05".
DateTime ParseDate(std::string_view text);

/// A number, flag, enumeration member or text.
template <class T>
T ConvertSimpleType(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) return std::string(text);
  try {
    const std::optional<double> number = ParseNumber<double>(text);
    const bool isTrue = text == "true" || text == "True", isFalse = text == "false" || text == "False";
    return FromValue<T>(number ? Value(*number) : (isTrue || isFalse ? Value(isTrue) : Value(text)));
  } catch (const DataError&) {
    throw Error("类型转换出错：{}==>{}", text, TypeName<T>());
  }
}

/// "1;2;3" as a list.
template <class T>
std::vector<T> Format(std::string_view text) {
  std::vector<T> values;
  if (text.empty()) return values;
  for (const std::string_view piece : Split(text, ';')) values.push_back(ConvertSimpleType<T>(piece));
  return values;
}

}  // namespace tt::ParseUtil
