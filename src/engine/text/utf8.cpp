/*
 * Converts between UTF-8 and code points, replacing malformed input on decoding instead of
 * failing.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace tt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first code point that needs one, two and three continuation bytes.
constexpr char32_t kFirstWithTail[] = {0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // 0xE2 starts with three ones: a lead byte with two continuation bytes to follow. A single one
    // marks a stray continuation byte.
    const int ones = std::countl_one(lead);
    if (ones < 2 || ones > 4) {
      decoded += ones == 0 ? char32_t{lead} : kReplacement;
      continue;
    }
    char32_t c = lead & (0x7F >> ones);
    int missing = ones - 1;
    // A byte that does not continue the sequence stays unread and starts the next one.
    for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) c = c << 6 | (text[at++] & 0x3F);
    // 0xC0 0x80 would give 0, which needs no continuation byte, so this overlong form is replaced.
    decoded += missing == 0 && c >= kFirstWithTail[ones - 1] && IsScalarValue(c) ? c : kReplacement;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t c : text) {
    int tail = 3;
    while (c < kFirstWithTail[tail]) --tail;
    // U+20AC has a tail of 2, so its lead is 0xE0 | 2 = 0xE2.
    encoded += static_cast<char>(kLeads[tail] | c >> 6 * tail);
    while (tail-- > 0) encoded += static_cast<char>(0x80 | (c >> 6 * tail & 0x3F));
  }
  return encoded;
}

}  // namespace tt
