/*
 * Turns table texts into numbers, colours and dates, and throws an Error that quotes the text when
 * it cannot. Dates are split into integers first and checked as a whole afterwards, so a bad piece
 * travels as -1 until that check.
 */
#include "game/core/util/parse_util.h"

#include <chrono>

namespace tt::ParseUtil {
namespace {

/// -1 for a piece that is not a number, which no date or time has.
std::vector<int> Numbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(text, separator)) numbers.push_back(ParseNumber<int>(piece).value_or(-1));
  return numbers;
}

}  // namespace

float Parse(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  if (!number) throw Error("\"{}\" is not a number", text);
  return *number;
}

Color ParseColor(std::string_view text) {
  constexpr size_t kShortestColor = 6;
  if (text.size() < kShortestColor) return Color::White();
  const std::optional<Color> color = Color::FromHex(text);
  if (!color) throw Error("无法转换颜色 {}{}", text.starts_with('#') ? "" : "#", text);
  return *color;
}

DateTime ParseDate(std::string_view text) {
  std::string_view clock = Trimmed(text);
  const std::string_view day = TakeUntil(clock, ' ');
  std::vector<int> date = Numbers(day, day.find('/') == day.npos ? '-' : '/');
  std::vector<int> time = clock.empty() ? std::vector<int>() : Numbers(clock, ':');
  // A missing date part becomes -1 and is refused, while a missing time part becomes 0; parts
  // beyond the third are dropped.
  date.resize(3, -1);
  time.resize(3, 0);
  const bool yearComesLast = date[2] > 31;
  // No day exceeds 31, so "12/25/2024" is read as {12, 25, 2024} and reordered to {2024, 12, 25}.
  if (yearComesLast) date = {date[2], date[0], date[1]};

  namespace chrono = std::chrono;
  const chrono::year_month_day checked = chrono::year(date[0]) / date[1] / date[2];
  const auto within = [](int value, int end) { return value >= 0 && value < end; };
  // The year has its own test because chrono accepts 0 and -1. ok() also refuses days a month
  // lacks, such as 2023-02-29.
  if (date[0] < 1 || !checked.ok() || !within(time[0], 24) || !within(time[1], 60) || !within(time[2], 60)) {
    throw Error("\"{}\" is not a date", text);
  }
  // Counts from Sunday as 0, so 2024-12-25, a Wednesday, gives 3.
  const int weekday = static_cast<int>(chrono::weekday(checked).c_encoding());
  return {date[0], date[1], date[2], time[0], time[1], time[2], weekday};
}

}  // namespace tt::ParseUtil
