#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace tt {

constexpr std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Returns what comes before the first separator, and leaves in `text` what comes after it.
constexpr std::string_view TakeUntil(std::string_view& text, char separator) {
  const size_t end = text.find(separator);
  const std::string_view head = text.substr(0, end);
  text.remove_prefix(end == text.npos ? text.size() : end + 1);
  return head;
}

/// Empty pieces are kept: "a,,b," has four.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (text.find(separator) != text.npos) pieces.push_back(TakeUntil(text, separator));
  pieces.push_back(text);
  return pieces;
}

/// The whole text as a number, whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace tt
