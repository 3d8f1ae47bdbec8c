#pragma once

#include <optional>
#include <string_view>

#include "engine/render/pixels.h"

namespace tt {

/// The picture that a file of the data folder holds. A file that is no whole picture (cut short, emptied, rotted) is
/// set aside under "damaged/" and its second copy is taken, as for every other file that she keeps; nothing when the
/// file is missing or no copy of it is a whole picture.
std::optional<Pixels> ReadSavedPicture(std::string_view file);

}  // namespace tt
