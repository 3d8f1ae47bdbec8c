#include "engine/storage/checksum.h"

#include <zlib.h>

#include <fmt/format.h>

namespace tt {

std::string ChecksumOf(std::string_view contents) {
  const uLong crc = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(contents.data()), contents.size());
  return fmt::format("{:08x}", crc);
}

}  // namespace tt
