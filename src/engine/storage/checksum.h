#pragma once

#include <string>
#include <string_view>

namespace tt {

/// The checksum of what a file holds, written beside it, so that a change that leaves the file readable (one bit
/// turned, a value emptied) is seen. Eight hexadecimal digits of the CRC-32, taken piece by piece.
class Checksum {
 public:
  Checksum& Add(std::string_view bytes);
  std::string Text() const;

 private:
  unsigned long crc = 0;
};

inline std::string ChecksumOf(std::string_view contents) { return Checksum().Add(contents).Text(); }

}  // namespace tt
