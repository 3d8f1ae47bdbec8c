/*
 * Keeps a pool of advertisements, shows one on request and tells the requester when it has gone.
 * The provider's closing callback just raises a flag; the next Update then restores the sound,
 * stamps the time and runs the stored continuation. Input stays off from the request until that
 * continuation has run, unless the loading overlay holds it.
 */
#include "game/services/ads.h"

#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "game/core/audio/audio_manager.h"
#include "game/services/consent.h"
#include "game/services/settings.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(AdMobInterstitialAds);

namespace {

void SetInput(bool isOn) {
  GameUI::eventSystem().SetEnabled(isOn);
  TouchFrame::SetAllTouchCanUse(isOn);
}

void Mute() {
  AudioManager::Instance().ChangeSoundVolume(0);
  AudioManager::Instance().ChangeMusicVolume(0);
}

void RestoreVolume() {
  AudioManager::Instance().ApplyMuteSettings();
  // The incoming call keeps the music silent while it rings.
  if (GameUI::IsUIShowed(UIPanelEnum::UI_TaskCall)) AudioManager::Instance().ChangeMusicVolume(0);
}

}  // namespace

void AdMobInterstitialAds::InitAdmobUMP() {
  AdMobInterstitialAds& self = Instance();
  // Added before the step starts, as the provider may answer at once.
  UMPController::Instance().OnConsentCompleteEvent.Add(&self, &AdMobInterstitialAds::DecInitAdmob);
  UMPController::Instance().Start("");
  self.DecInitAdmob();  // Consent from an earlier run need not wait for the step.
}

void AdMobInterstitialAds::DecInitAdmob() {
  // Reached both from the consent event and directly, so the flag lets one call through.
  if (isInitMobileAdsSDK || !AdProvider::Current()->CanRequestAds()) return;
  isInitMobileAdsSDK = true;
  AdProvider::Current()->Initialize(Settings::Get().ads.Ad_appId);
}

void AdMobInterstitialAds::InitInterstitialAds(int adCount) {
  adsCount = adCount;
  for (int i = 0; i < adsCount; ++i) RequestInterstitial();
}

void AdMobInterstitialAds::RequestInterstitial() {
  Log::Info("start load InterstitialAd");
  // The empty slot exists before the load starts, as the answer may come inside the call. List
  // iterators survive changes to other slots, so each load finds its own.
  const auto slot = interstitialAds.emplace(interstitialAds.end());
  const auto done = [self = Ref(*this), slot](std::shared_ptr<IInterstitial> ad, const std::string& error) {
    if (self) self->OnLoadEnded(slot, std::move(ad), error);
  };
  AdProvider::Current()->LoadInterstitial(Settings::Get().ads.Ad_interstitial, done);
}

void AdMobInterstitialAds::OnLoadEnded(Pool::iterator slot, std::shared_ptr<IInterstitial> ad,
                                       const std::string& error) {
  if (!ad || !error.empty()) {
    interstitialAds.erase(slot);
    return Log::Info("---插屏加载失败 with error : {}", error);
  }
  *slot = std::move(ad);
  Log::Info("---插屏加载success ");
}

std::shared_ptr<IInterstitial> AdMobInterstitialAds::NextAd() {
  // After an advertisement that ended at 100 s, a request at 120 s gets none and one at 130 s may.
  // The stamp starts at -30, so the first request need not wait.
  if (onScreen || Time::RealNow() - lastAdStamp < kSpacing) return nullptr;
  // Slots still loading count as entries, so a new batch is ordered just when nothing is loaded or
  // on its way.
  if (interstitialAds.empty()) {
    InitInterstitialAds(adsCount);  // for the next request
    return nullptr;
  }
  const auto ready =
      std::find_if(interstitialAds.begin(), interstitialAds.end(), [](auto& ad) { return ad && ad->CanShowAd(); });
  return ready == interstitialAds.end() ? nullptr : *ready;
}

void AdMobInterstitialAds::ShowAds(Continuation call) {
  // Behind the loading overlay the place is half gone; the overlay holds the input there, and gives it back itself.
  if (!Loading::IsBusy() && !onScreen) {
    SetInput(false);
    call = [call = std::move(call)](bool wasShown) {
      // Guarded, so that an error in the continuation does not leave the input off.
      Guarded(Forever(), [&] { call(wasShown); });
      SetInput(true);
    };
  }
  const std::shared_ptr<IInterstitial> ad = NextAd();
  if (!ad) return call(false);
  Log::Info("---插屏显示");
  Mute();
  // Both are stored before Show, which may report the end at once.
  onScreen = ad;
  afterAd = std::move(call);
  ad->Show([] { Log::Info("插屏显示"); },
           [self = Ref(*this)](const std::string& error) {
             if (self) self->OnAdGone(error);
           });
}

void AdMobInterstitialAds::OnAdGone(const std::string& error) {
  // onScreen is kept until Update, so a request in between still finds the screen taken.
  canAdCallBack = true;
  interstitialAds.remove(onScreen);
  if (!error.empty()) return Log::Info("---插屏没显示出来 with error : {}", error);
  RequestInterstitial();
  Log::Info("---插屏关闭");
}

void AdMobInterstitialAds::Update() {
  if (!std::exchange(canAdCallBack, false)) return;
  onScreen = nullptr;
  RestoreVolume();
  lastAdStamp = Time::RealNow();
  std::exchange(afterAd, {})(true);
}

}  // namespace tt
