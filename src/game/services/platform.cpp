/*
 * Connects the game's shell to its services: it starts them in order, and forwards ads, events,
 * reviews and log sharing to whichever service handles them. Places reach the same services
 * through ArrivalServices, which is handed to the global object during the start. What this
 * platform lacks gets a neutral answer, such as a banner height of 0.
 */
#include "game/shell/platform.h"

#include "engine/device/locale.h"
#include "engine/scene/template.h"
#include "game/menus/noob_guide.h"
#include "game/services/ads.h"
#include "game/services/age_rules.h"
#include "game/services/analytics.h"
#include "game/services/log_save.h"
#include "game/services/native_utils.h"
#include "game/services/settings.h"
#include "game/services/version_check.h"
#include "game/shell/review.h"
#include "game/touch/my_global.h"

namespace tt {
namespace {

/// The services, as a place that has just been entered sees them.
class ArrivalServices : public Object, public IArrivalServices {
 public:
  void SetBannerShown(bool) override {}  // There is no banner.
  // A player is asked only after finishing all of the beginner's guide, and not again once a
  // review is recorded.
  bool MayAskForReview() override { return NoobGuideCtrl::isFinAllNoobGuide && !InAppReview::isReviewed; }
  void Review() override { InAppReview::Review(); }
  void LogEvent(const std::string& eventName) override { MyFlurry::LogEvent(eventName); }
  void StartTime(const std::string& eventName) override { MyFlurry::StartTime(eventName); }
  void EndTime(const std::string& eventName) override { MyFlurry::EndTime(eventName); }
};

}  // namespace

void Platform::StartServices() {
  // Comes first, so that what the later services log is captured in the file.
  MyLogSave::Instance();
  AdMobInterstitialAds::InitAdmobUMP();
  MyFlurry::Instance().InitFirebase();
  AdMobInterstitialAds::Instance().InitInterstitialAds(1);
  // Static, because the global object goes on using it after this function has returned.
  static ArrivalServices arrivalServices;
  MyGlobal::Instance().arrival.services = arrivalServices;

  const Settings& settings = Settings::Get();
  // Must precede the check for the age rules, which depend on the country.
  if (!settings.country.empty()) Device::SetCountry(settings.country);
  if (IdVerifyHelper::Applies()) Instantiate("general/ui/prefabs/IdVerify").KeepAcrossScenes();
  // Without a store to go to, a forced update would be a dead end.
  if (!settings.storeLink.empty()) UI_HintNewVersion::CheckVersion([] { UI_HintNewVersion::HintNewVersion(); });
}

void Platform::ShowAds(std::function<void(bool)> onClosed) {
  AdMobInterstitialAds::Instance().ShowAds(std::move(onClosed));
}
float Platform::BannerHeight() { return 0; }
void Platform::LogEvent(std::string_view eventName) { MyFlurry::LogEvent(eventName); }
void Platform::OpenReviewPage() { LumoUtils::Jump2Rate(); }
// Tells only that a link is set, not that anything can open it.
bool Platform::HasReviewPage() { return !Settings::Get().reviewLink.empty(); }
std::string_view Platform::RequestReview() { return "Unavailable"; }
void Platform::ShareLog() { MyLogSave::ShareLog(); }

}  // namespace tt
