/*
 * Offers loading signs, alerts, toasts and links to the rest of the game, and passes what depends
 * on the device to one replaceable client. Questions to the player go through Ask, which picks the
 * language and acts only on a yes. Links end in OpenInStore, which logs those that cannot be
 * opened; social pages have their addresses checked before that.
 */
#include "game/services/native_utils.h"

#include <array>

#include "engine/device/locale.h"
#include "engine/device/services.h"
#include "engine/scene/template.h"
#include "game/menus/alert_panel.h"
#include "game/services/settings.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(HaoPingBtn);

namespace {

struct AlertData {
  const char *title, *message, *btnYes, *btnNo;
};

constexpr AlertData rateUsZh{
    "请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢", "给好评", "稍后提醒"};
constexpr AlertData rateUsEn{"Rate this game",
                             "Rate this game please! We appreciate your comments as they means a lot to us!",
                             "Rate it Now", "Remind Me Later"};
constexpr AlertData newVersionZh{"新版本发布啦", "新功能，快去体验吧!", "去更新", "稍后"};
constexpr AlertData newVersionEn{"New Version Available", "A new version is available.Please update now.", "Update",
                                 "Later"};

void Ask(const AlertData& chinese, const AlertData& english, Action onYes) {
  constexpr int kYes = 1;
  const AlertData& texts = IsChinese(Device::Language()) ? chinese : english;
  // No comes first and yes second, so yes has index 1, which must match kYes and the client's rule
  // that the last button is the yes.
  LumoUtils::ShowAlert(texts.title, texts.message, {texts.btnNo, texts.btnYes}, [onYes = std::move(onYes)](int index) {
    if (index == kYes) onYes();
  });
}

void OpenPage(const SocialPage& page) {
  // The app link needs both a plain https address and one installed app. With the base client no
  // app counts as installed, so the web link is used.
  const bool inApp = SocialUtil::IsSafeAddress(page.appLink) && std::ranges::any_of(page.packages, LumoUtils::CanOpen);
  const std::string& link = inApp ? page.appLink : page.webLink;
  if (!SocialUtil::IsSafeAddress(link))
    return Log::Info("the link \"{}\" is no https address, and no social page is opened", link);
  LumoUtils::OpenInStore(link);
}

}  // namespace

void LumoUtilsClient::SetLoadingShown(bool shown) {
  // The spinner is made when it is first needed and then reused. Hiding it before it was ever
  // shown does nothing.
  if (shown && !spinner) spinner = Instantiate("general/ui/prefabs/spinner", GameUI::Instance().topPar);
  if (spinner) spinner->SetActive(shown);
}

void LumoUtilsClient::ShowAlert(const std::string& title, const std::string& message,
                                const std::vector<std::string>& buttons, ButtonChosen callback) {
  // The panel knows only OK and Cancel, so answers are mapped back to button indices. Two buttons
  // give 1 for OK and 0 for anything else; a single button gives 0 and is shown without Cancel.
  const int last = static_cast<int>(buttons.size()) - 1;
  const UI_AlertPanel::Callback answered = [=](int button) {
    if (callback) callback(button == UI_AlertPanel::kOk ? last : 0);
  };
  const int shown = UI_AlertPanel::kOk | (last > 0 ? UI_AlertPanel::kCancel : 0);
  GameUI::ShowUI(UIPanelEnum::UI_AlertPanel, Args(title + "\n" + message, shown, answered));
}

bool LumoUtilsClient::OpenLink(const std::string& link) { return Device::OpenLink(link); }

// Gives the owning pointer by reference, so that another device's client can be put in its place.
// The base client is made on first use.
std::unique_ptr<LumoUtilsClient>& LumoUtils::client() {
  static std::unique_ptr<LumoUtilsClient> instance = std::make_unique<LumoUtilsClient>();
  return instance;
}

void LumoUtils::ShowLoading() { client()->SetLoadingShown(true); }
void LumoUtils::HideLoading() { client()->SetLoadingShown(false); }

void LumoUtils::ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                          LumoUtilsClient::ButtonChosen callback) {
  client()->ShowAlert(title, message, buttons, std::move(callback));
}

void LumoUtils::ShowToast(const std::string& message, bool isLong) { Device::ShowToast(message, isLong); }
bool LumoUtils::CanOpen(const std::string& packageName) { return client()->IsAppInstalled(packageName); }

bool LumoUtils::OpenInStore(const std::string& link) {
  // An empty link never reaches the client, and counts as one that could not be opened.
  const bool opened = !link.empty() && client()->OpenLink(link);
  if (!opened) Log::Info("the link \"{}\" is unavailable", link);
  return opened;
}

bool LumoUtils::Jump2Rate() { return OpenInStore(Settings::Get().reviewLink); }
bool LumoUtils::Jump2Update() { return OpenInStore(Settings::Get().storeLink); }

void LumoUtils::ShowRateAlert(Action onClose) {
  Ask(rateUsZh, rateUsEn, [onClose = std::move(onClose)] {
    // Runs before the page is opened, and whether or not the opening then succeeds. Choosing to be
    // reminded later runs neither.
    if (onClose) onClose();
    Jump2Rate();
  });
}

void LumoUtils::ShowUpdateHint() { Ask(newVersionZh, newVersionEn, Jump2Update); }

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings, const LumoUtilsClient::ButtonChosen&) {
  if (strings.size() < 3) return Log::Error("AlertView requires at least 3 strings");
  Log::Warning("AlertView not supported on this platform");
}

void SocialUtil::OpenFacebook() { OpenPage(Settings::Get().facebook); }
void SocialUtil::OpenYoutube() { OpenPage(Settings::Get().youtube); }
void SocialUtil::OpenTikTok() { OpenPage(Settings::Get().tiktok); }

bool SocialUtil::IsSafeAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  // Nothing blank or unprintable, which an opener could take for a second word; and a host after the scheme.
  const auto isPlain = [](unsigned char letter) { return letter > ' ' && letter < 0x7F; };
  return address.starts_with(kScheme) && address.size() > kScheme.size() && std::ranges::all_of(address, isPlain);
}

bool SocialUtil::HasAnyPage() {
  const Settings& settings = Settings::Get();
  // Only web links count, because an app link is of use only where its app is installed. The array
  // holds pointers so that no page is copied.
  return std::ranges::any_of(std::array{&settings.facebook, &settings.youtube, &settings.tiktok},
                             [](const SocialPage* page) { return IsSafeAddress(page->webLink); });
}

}  // namespace tt
