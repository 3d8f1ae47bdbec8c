#pragma once

#include <string_view>
#include <vector>

namespace tt {

/// Where a line of the device's language may begin: element i is true when a line may start at character i of a text
/// without line feeds. It follows the Unicode line-breaking rules, so that a line never starts with a closing mark or
/// ends with an opening one. Japanese and Korean keep their words whole, as their picture books do, and break only at
/// spaces and punctuation; Chinese may break between any two characters.
std::vector<bool> LineStarts(std::u32string_view text);

}  // namespace tt
