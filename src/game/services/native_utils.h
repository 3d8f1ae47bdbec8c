#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/touch/my_coll_button.h"

namespace tt {

/// What differs from one kind of device to the next. This one does the desktop's thing.
class LumoUtilsClient {
 public:
  using ButtonChosen = std::function<void(int index)>;
  virtual ~LumoUtilsClient() = default;

  virtual void SetLoadingShown(bool shown);
  /// The game's own alert stands in: its no is the first button, and its yes the last.
  virtual void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                         ButtonChosen callback);
  /// A desktop has no apps to ask about.
  virtual bool IsAppInstalled(const std::string& /*packageName*/) { return false; }
  virtual bool OpenLink(const std::string& link);
  /// In that app and in no other. A desktop has no store apps to hand a page to.
  virtual bool OpenLinkIn(const std::string& /*link*/, const std::string& /*app*/) { return false; }
  /// Only a phone has a host that waits to be told.
  virtual void OnGameReady() {}

 private:
  Ref<Node> spinner;
};

/// Toasts, alerts and links.
namespace LumoUtils {

std::unique_ptr<LumoUtilsClient>& client();

void ShowLoading();
void HideLoading();
void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               LumoUtilsClient::ButtonChosen callback);
void ShowToast(const std::string& message, bool isLong);
bool CanOpen(const std::string& packageName);
/// False, with a line in the log, when the link is not set or nothing can open it.
bool OpenInStore(const std::string& link);
bool Jump2Rate();
bool Jump2Update();
/// On a yes, runs `onClose` and opens the review page.
void ShowRateAlert(Action onClose);
void ShowUpdateHint();

}  // namespace LumoUtils

namespace MyAlert {
/// `strings` is the title, the message and one or more buttons. Only Android has this alert.
void ShowAlertDialog(const std::vector<std::string>& strings, const LumoUtilsClient::ButtonChosen& callback);
}  // namespace MyAlert

/// A button in a place that opens the store's review page.
class HaoPingBtn : public MyCollButton {
 public:
  COMPONENT(HaoPingBtn, MyCollButton)
  HaoPingBtn() { onClick.Add(this, LumoUtils::Jump2Rate); }
};

/// Opens the game's page on a social service: in its app if that is installed, else in the browser. An address comes
/// from the settings, so only a plain `https:` one is opened, and a page without one is not there.
namespace SocialUtil {
void OpenFacebook();
void OpenYoutube();
void OpenTikTok();
bool IsSafeAddress(std::string_view address);
/// Whether the settings give the game at least one page.
bool HasAnyPage();
}  // namespace SocialUtil

}  // namespace tt
