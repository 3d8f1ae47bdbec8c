#pragma once

#include "engine/core/value.h"

namespace tt {

/// Whether a node with these keys is part of a panel, and so is measured in pixels.
bool IsPanelElement(const Value& keys);
/// Whether the value of an `image` key is a picture, and not a colour or "none".
bool NamesPicture(const Value& image);

}  // namespace tt
