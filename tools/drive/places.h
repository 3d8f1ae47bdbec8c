#pragma once

#include <optional>

#include "drive/driver.h"

namespace tt {

bool IsSettled();
/// Steps until no loading is under way and input is on. Throws if that never comes.
void Settle(Driver& driver);
/// Whether a player could move the view now.
bool CanPan();
/// Moves the view as near to that x as the place allows.
/// In a place that pans up and down, `y` brings that height into the middle of the view as well.
void LookAt(Driver& driver, float x, std::optional<float> y = {});

}  // namespace tt
