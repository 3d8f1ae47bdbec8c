/*
 * Runs the consent step as a chain of provider callbacks: refresh the consent, show the form if
 * one is required, then announce the end. An error at either stage goes to Finish as well, so
 * whoever waits for the completion event is not left hanging by a failure.
 */
#include "game/services/consent.h"

#include "game/core/util/delay.h"
#include "game/services/ad_provider.h"

namespace tt {

DEFINE_TYPE(UMPController);

void UMPController::Start(const std::string& deviceId) {
  if (!deviceId.empty()) Log::Info("set debug ump");
  AdProvider::Current()->UpdateConsent({.testDeviceId = deviceId}, [self = Ref(*this)](const std::string& error) {
    if (self) self->OnConsentInfoUpdated(error);
  });
}

void UMPController::Reset() { AdProvider::Current()->ResetConsent(); }

void UMPController::ShowPrivacyOptionsForm() {
  AdProvider::Current()->ShowPrivacyOptionsForm([](const std::string& error) {
    if (!error.empty()) Log::Warning("the privacy options cannot be shown: {}", error);
  });
}

void UMPController::OnConsentInfoUpdated(const std::string& error) {
  if (!error.empty()) return Finish(error);
  Log::Info("ConsentInfoUpdated!");
  AdProvider::Current()->ShowConsentFormIfRequired([self = Ref(*this)](const std::string& formError) {
    if (self) self->OnFormDismissed(formError);
  });
}

void UMPController::OnFormDismissed(const std::string& error) {
  // After an error the provider is not asked and the old value stands, so no change is announced.
  const bool required = error.empty() ? AdProvider::Current()->PrivacyOptionsRequired() : privacyOptionRequired;
  if (std::exchange(privacyOptionRequired, required) != required) OnPrivacyOptionRequiredStateChangeEvent(required);
  Finish(error);
}

void UMPController::Finish(const std::string& error) {
  // Set before the event is scheduled, so that its listeners can read how the step ended.
  failed = !error.empty();
  if (failed) Log::Warning("the consent step failed: {}", error);
  ThisDelayFrameCall(this, 1, [this] { OnConsentCompleteEvent(); });
}

}  // namespace tt
