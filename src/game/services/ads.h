#pragma once

#include <functional>
#include <list>
#include <memory>

#include "game/core/mono_singleton.h"
#include "game/services/ad_provider.h"

namespace tt {

/// Shows a full-screen advertisement when asked, if one is loaded and the last was long enough ago.
class AdMobInterstitialAds : public MonoSingleton<AdMobInterstitialAds> {
 public:
  COMPONENT(AdMobInterstitialAds, MonoSingleton, adsCount, isInitMobileAdsSDK)
  /// Real seconds from the end of one advertisement to the start of the next.
  static constexpr double kSpacing = 30;
  using Continuation = std::function<void(bool wasShown)>;

  /// Starts the consent step, and the provider as soon as consent allows.
  static void InitAdmobUMP();
  void InitInterstitialAds(int adCount);
  /// `call` runs exactly once: when the advertisement has gone, or at once if there is none. Input is off until then.
  void ShowAds(Continuation call);

  void Update() override;

 private:
  /// Empty while its load is under way.
  using Pool = std::list<std::shared_ptr<IInterstitial>>;

  void DecInitAdmob();
  void RequestInterstitial();
  void OnLoadEnded(Pool::iterator slot, std::shared_ptr<IInterstitial> ad, const std::string& error);
  std::shared_ptr<IInterstitial> NextAd();
  void OnAdGone(const std::string& error);

  int adsCount = 2;
  bool isInitMobileAdsSDK = false;
  Pool interstitialAds;
  std::shared_ptr<IInterstitial> onScreen;
  Continuation afterAd;
  bool canAdCallBack = false;
  double lastAdStamp = -kSpacing;
};

}  // namespace tt
