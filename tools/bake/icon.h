#pragma once

#include <filesystem>

#include "bake/step.h"
#include "engine/render/pixels.h"

namespace tt {

/// An SVG drawn whole into a square of `side` pixels, for the desktop's icon themes.
Pixels DrawIcon(Bake& bake, const std::filesystem::path& svg, int side);

}  // namespace tt
