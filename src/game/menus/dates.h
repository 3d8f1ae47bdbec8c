#pragma once

#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace tt {

/// The UTC clock time of a count of seconds since 1970.
DateTime ToDate(int64_t unixStamp);

/// That time in a pattern such as "yyyy-MM-dd HH:mm:ss". A letter is padded with zeros to as many digits as it is
/// repeated; "yy" is the year of the century and "h" the hour on a clock face. All else is written as it stands.
std::string ToDateString(int64_t unixStamp, std::string_view format);
std::string ToDateString(const DateTime& date, std::string_view format);

}  // namespace tt
