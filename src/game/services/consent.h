#pragma once

#include <string>

#include "game/core/mono_singleton.h"

namespace tt {

/// The consent step that comes before any advertising.
class UMPController : public MonoSingleton<UMPController> {
 public:
  COMPONENT(UMPController, MonoSingleton, privacyOptionRequired, failed)

  using MonoSingleton::Start;
  /// Refreshes the consent and shows the form if one is due. A device id turns the provider's debugging on.
  void Start(const std::string& deviceId);
  void Reset();
  void ShowPrivacyOptionsForm();
  bool PrivacyOptionRequired() const { return privacyOptionRequired; }

  /// Once for each step, in the frame after it ends, whether it succeeded or not.
  Event<> OnConsentCompleteEvent;
  Event<bool> OnPrivacyOptionRequiredStateChangeEvent;
  bool failed = false;

 private:
  void OnConsentInfoUpdated(const std::string& error);
  void OnFormDismissed(const std::string& error);
  void Finish(const std::string& error);

  bool privacyOptionRequired = false;
};

}  // namespace tt
