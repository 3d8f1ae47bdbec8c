#pragma once

#include <string>
#include <string_view>

namespace tt {

/// A file's checksum of what it holds, written beside it: a change that leaves the file readable, such as one bit
/// turned, is seen by it. Eight hexadecimal digits of the CRC-32.
std::string ChecksumOf(std::string_view contents);

}  // namespace tt
