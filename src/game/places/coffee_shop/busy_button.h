#pragma once

// A machine's button that is switched off while the machine works still answers a touch, with a little shrug, so that
// a child sees that it heard her and that the machine is busy.

namespace tt {

class Component;
class MyCollButton;

/// From now on, for as long as `owner` lives, a touch on `button` while it takes no taps makes it shrug.
void ShrugWhileOff(MyCollButton& button, Component& owner);

}  // namespace tt
