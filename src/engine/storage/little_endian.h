#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tt {

/// The low 16 bits of a number as file formats store them, low byte first.
inline std::string Le16(uint64_t number) { return {static_cast<char>(number), static_cast<char>(number >> 8)}; }
inline std::string Le32(uint64_t number) { return Le16(number) + Le16(number >> 16); }

/// The number stored at `offset`. Throws `std::out_of_range` past the end.
inline uint16_t ReadLe16(std::string_view bytes, size_t offset) {
  return static_cast<uint8_t>(bytes.at(offset)) | static_cast<uint8_t>(bytes.at(offset + 1)) << 8;
}
inline uint32_t ReadLe32(std::string_view bytes, size_t offset) {
  return ReadLe16(bytes, offset) | uint32_t{ReadLe16(bytes, offset + 2)} << 16;
}

}  // namespace tt
