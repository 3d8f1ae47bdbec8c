#pragma once

#include "drive/driver.h"

namespace tt {

/// Steps until no loading is under way and input is on. Throws if that never comes.
void Settle(Driver& driver);
/// Moves the view as near to that point as the place allows. Without a y, its height is the place's to choose.
void LookAt(Driver& driver, float x, std::optional<float> y = {});

}  // namespace tt
