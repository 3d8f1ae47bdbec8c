/*
 * Passes a haptic pattern to the device only while canVibration is set.
 */
#include "game/core/modules/vibration_module.h"

namespace tt {

void VibrationModule::Trigger(Device::Haptic pattern) const {
  if (canVibration) Device::Vibrate(pattern);
}

}  // namespace tt
