#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace tt {

/// Told what went wrong, or the empty text.
using Outcome = std::function<void(const std::string& error)>;

/// One loaded full-screen advertisement.
class IInterstitial {
 public:
  virtual ~IInterstitial() = default;
  virtual bool CanShowAd() const = 0;
  /// Calls `gone` once: when the player has closed it, or with the reason why it could not be shown.
  virtual void Show(Action opened, Outcome gone) = 0;
};

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  /// With one, the provider acts as if that device were in Europe.
  std::string testDeviceId;
};

/// An advertising network with its consent form. It answers on the main loop, at once or later.
/// This one, which the game ships with, has no advertisement and asks nothing.
class AdProvider {
 public:
  using Loaded = std::function<void(std::shared_ptr<IInterstitial> ad, const std::string& error)>;

  /// Replace it before boot.
  static std::unique_ptr<AdProvider>& Current() {
    static std::unique_ptr<AdProvider> provider = std::make_unique<AdProvider>();
    return provider;
  }
  virtual ~AdProvider() = default;

  virtual void UpdateConsent(const ConsentRequest&, Outcome done) { done({}); }
  virtual void ShowConsentFormIfRequired(Outcome dismissed) { dismissed({}); }
  virtual void ShowPrivacyOptionsForm(Outcome dismissed) { dismissed("there is no advertising"); }
  virtual void ResetConsent() {}
  virtual bool PrivacyOptionsRequired() const { return false; }
  virtual bool CanRequestAds() const { return false; }

  virtual void Initialize(const std::string& /*appId*/) {}
  virtual void LoadInterstitial(const std::string& /*unitId*/, Loaded done) {
    done(nullptr, "there is no advertising");
  }
};

}  // namespace tt
