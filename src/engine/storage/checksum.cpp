/*
 * Carries one zlib CRC from call to call, so the order of pieces matters.
 */
#include "engine/storage/checksum.h"

#include <fmt/format.h>
#include <zlib.h>

namespace tt {

Checksum& Checksum::Add(std::string_view bytes) {
  crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return *this;
}

// Zero-padded: with nothing added it gives "00000000".
std::string Checksum::Text() const { return fmt::format("{:08x}", crc); }

}  // namespace tt
