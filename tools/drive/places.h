#pragma once

#include <optional>
#include <vector>

#include "drive/driver.h"
#include "game/shell/ui_base.h"

namespace tt {

bool IsSettled();
/// Steps until no loading is under way and input is on. Throws if that never comes.
void Settle(Driver& driver);
/// Whether a player could move the view now.
bool CanPan();
/// Moves the view as near to that x as the place allows.
/// In a place that pans up and down, `y` brings that height into the middle of the view as well.
void LookAt(Driver& driver, float x, std::optional<float> y = {});
/// Whether a panel not in `leave` has a way back that a finger could use now; or, unless `ready`, one at all.
bool HasWayBack(const std::vector<Ref<UIBase>>& leave = {}, bool ready = true);
/// Goes back out of each panel that is showing, by its own way back, as a child would, tapping with that finger.
/// Those in `leave` stay open, as do those without a way back, or whose way back is still covered as they come in.
void ShutPanels(Driver& driver, int finger, const std::vector<Ref<UIBase>>& leave = {});
/// Waits until the place is ready for a touch, or a panel over it can be shut (which may hold the place's input).
void WaitForPlaceOrWayBack(Driver& driver, const std::vector<Ref<UIBase>>& leave = {});

}  // namespace tt
