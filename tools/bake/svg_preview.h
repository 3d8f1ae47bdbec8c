#pragma once

#include "bake/svg.h"
#include "engine/render/pixels.h"

namespace tt {

/// A whole drawing on a plain ground, with its marks and its origin drawn over it.
Pixels PreviewDrawing(Bake& bake, const Drawing& drawing);

}  // namespace tt
