/*
 * Writes a date by cutting the pattern into runs of one repeated letter: a run whose letter names
 * a field becomes that number, padded to the run's length, and any other run is copied unchanged.
 */
#include "game/menus/dates.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <optional>

namespace tt {
namespace {

std::optional<int> FieldOf(const DateTime& date, char letter, size_t digits) {
  switch (letter) {
    case 'y':
      return digits > 2 ? date.year : date.year % 100;
    case 'M':
      return date.month;
    case 'd':
      return date.day;
    case 'H':
      return date.hour;
    case 'h':
      // Puts 0 to 23 on a clock face, where midnight reads 12: hour 0 gives 11 % 12 + 1 = 12, and
      // 13 gives 24 % 12 + 1 = 1.
      return (date.hour + 11) % 12 + 1;
    case 'm':
      return date.minute;
    case 's':
      return date.second;
    default:
      return std::nullopt;
  }
}

}  // namespace

DateTime ToDate(int64_t unixStamp) {
  const std::time_t seconds = unixStamp;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, utc.tm_wday};
}

std::string ToDateString(int64_t unixStamp, std::string_view format) { return ToDateString(ToDate(unixStamp), format); }

std::string ToDateString(const DateTime& date, std::string_view format) {
  std::string text;
  while (!format.empty()) {
    // The last run finds no differing letter and gets npos, so it is cut to what remains.
    const size_t run = std::min(format.find_first_not_of(format[0]), format.size());
    const std::optional<int> field = FieldOf(date, format[0], run);
    text += field ? fmt::format("{:0{}}", *field, run) : std::string(format.substr(0, run));
    format.remove_prefix(run);
  }
  return text;
}

}  // namespace tt
