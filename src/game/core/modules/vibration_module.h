/*
 * Offers one method per kind of buzz, with the patterned ones going through a private Trigger that
 * checks a shared switch. The default buzz and the stop call go straight to the device.
 */
#pragma once

#include "engine/device/services.h"
#include "game/core/modules/module_manager.h"

namespace tt {

/// The buzzes that the player feels.
class VibrationModule : public IModule {
 public:
  MODULE(VibrationModule)

  /// Even when `canVibration` is off.
  void TriggerDefault() { Device::Vibrate(); }
  void TriggerVibrate() { Trigger(Device::Haptic::Plain); }
  void TriggerSelection() { Trigger(Device::Haptic::Selection); }
  void TriggerSuccess() { Trigger(Device::Haptic::Success); }
  void TriggerWarning() { Trigger(Device::Haptic::Warning); }
  void TriggerFailure() { Trigger(Device::Haptic::Failure); }
  void TriggerLightImpact() { Trigger(Device::Haptic::LightImpact); }
  void TriggerMediumImpact() { Trigger(Device::Haptic::MediumImpact); }
  void TriggerHeavyImpact() { Trigger(Device::Haptic::HeavyImpact); }
  void StopVibration() { Device::CancelVibration(); }

  // Read at each trigger, so a change counts from the next buzz; clearing it does not stop one
  // already running.
  bool canVibration = true;

 private:
  void Trigger(Device::Haptic pattern) const;
};

}  // namespace tt
