#pragma once

#include "drive/driver.h"

namespace tt {

bool IsSettled();
/// Steps until no loading is under way and input is on. Throws if that never comes.
void Settle(Driver& driver);
/// Whether a player could move the view now.
bool CanPan();
/// Moves the view as near to that x as the place allows.
void LookAt(Driver& driver, float x);

}  // namespace tt
