#pragma once

#include <filesystem>

namespace tt {

/// Edits the source of the hang-up clothes table: each row's `partType` becomes that of the part whose list has the
/// row's skin. False, with an error, when there is no such file.
bool FillHangUpParts(const std::filesystem::path& source);

}  // namespace tt
