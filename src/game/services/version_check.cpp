/*
 * Asks a server for the latest and the lowest permitted version, stores both in the save data, and
 * shows an update panel when the installed one is older. CheckVersion fetches and stores, then
 * runs its callback, from which HintNewVersion can compare. Whether the update is forced travels
 * to OnShow as the panel's first argument.
 */
#include "game/services/version_check.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/http.h"
#include "engine/ui/button.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/services/analytics.h"
#include "game/services/native_utils.h"
#include "game/services/settings.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(UI_HintNewVersion);

namespace {

constexpr std::string_view kPlatform = "linux";
constexpr int kCacheBusterEnd = 9999;

/// Throws, leaving the record as it was, unless the reply holds two good versions.
void Store(const std::string& reply) {
  const Value json = ParseJson(reply);
  if (!json.IsMap()) throw Error("the version reply is no JSON object");
  const auto versions = FromValue<AppVersionData>(json);
  // Called only for the exception that a bad version raises; both must pass before the record is
  // touched.
  UI_HintNewVersion::ParseVersion(versions.latest);
  UI_HintNewVersion::ParseVersion(versions.force);
  Log::Info("store version-----{}   force Version----{}", versions.latest, versions.force);
  SaveManager::DataInfo().appVersionData = versions;
  SaveManager::SaveMyDataInfo();
}

}  // namespace

std::vector<int> UI_HintNewVersion::ParseVersion(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view field : Split(text, '.')) numbers.push_back(ParseNumber<int>(field).value_or(-1));
  // The count is tested first, so the minimum is never taken of an empty list. "1.x" becomes 1 and
  // -1 and is refused.
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
    throw Error("\"{}\" is not a version", text);
  return numbers;
}

std::string_view UI_HintNewVersion::InstalledVersion() { return TIDETOWN_VERSION; }

void UI_HintNewVersion::CheckVersion(Action onStored) {
  const std::string& address = Settings::Get().versionAddress;
  if (address.empty()) return;
  // The random number varies the address, so that a cached reply is less likely to be served.
  const std::string path = fmt::format("game/version?p={}&r={}", kPlatform, Random::Range(1, kCacheBusterEnd));
  Http::Send(*Forever(), {Settings::Url(address, path)},
             [onStored = std::move(onStored)](const HttpResponse& response) {
               if (!response.Succeeded() || response.body.empty()) return;
               Store(response.body);
               if (onStored) onStored();
             });
}

void UI_HintNewVersion::HintNewVersion(std::string_view installed) {
  const AppVersionData& stored = SaveManager::DataInfo().appVersionData;
  const std::vector<int> latest = ParseVersion(stored.latest), force = ParseVersion(stored.force),
                         own = ParseVersion(installed);
  Log::Info("{}   {}   {}", stored.latest, stored.force, installed);
  // Lists compare number by number, so 1.10 is above 1.9, and 1.2.0 above 1.2. With 1.2 installed
  // and 1.4 the latest, a forced version of 1.1 leaves the choice open, while 1.3 forces the
  // update.
  if (latest > own || force > own) GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_HintNewVersion, Args(force > own));
}

void UI_HintNewVersion::InitAll() {
  Base::InitAll();
  laterBtn->onClick.Add(this, [this] {
    MyFlurry::LogEvent("更新弹窗点下次的人数");
    Close();
  });
  // Unlike the other button this does not close the panel, so it is still there after the store
  // page opens.
  confirmBtn->onClick.Add(this, [] {
    MyFlurry::LogEvent("更新弹窗点更新的人数");
    LumoUtils::Jump2Update();
  });
}

void UI_HintNewVersion::OnShow(const Args& args) {
  Base::OnShow(args);
  // A forced update hides the button for later. Without a bool argument the button stays as it
  // was.
  if (args.Is<bool>(0)) laterBtn->node().SetActive(!args.Get<bool>(0));
}

}  // namespace tt
