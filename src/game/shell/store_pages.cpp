#include "game/shell/store_pages.h"

#include "game/services/native_utils.h"
#include "game/services/settings.h"

namespace tt {
namespace {

constexpr std::string_view kPackageSlot = "{id}";
constexpr std::string_view kHuaweiMarket = "com.huawei.appmarket";

/// A package name is letters, digits, dots and underscores. Anything else is escaped, so that it stays one value
/// wherever the page puts it.
std::string EscapedForQuery(std::string_view text) {
  constexpr std::string_view kUnreserved = "-._~";
  const auto isKept = [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kUnreserved.find(c) != std::string_view::npos;
  };
  std::string escaped;
  for (const char c : text) escaped += isKept(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  return escaped;
}

}  // namespace

std::string StorePageOf(std::string_view appPkg) {
  std::string page = Settings::Get().storePage;
  const size_t slot = page.find(kPackageSlot);
  // Without a place for the package, every app would get the same page.
  if (appPkg.empty() || slot == std::string::npos) return {};
  return page.replace(slot, kPackageSlot.size(), EscapedForQuery(appPkg));
}

void RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  const std::string page = StorePageOf(appPkg);
  if (page.empty() || !LumoUtils::client()->OpenLinkIn(page, marketPkg)) {
    Log::Info("the page of {} in the store {} is unavailable", appPkg, marketPkg);
  }
}

void OpenHuaweiMarket(const std::string& appID) { RateToOther(appID, std::string(kHuaweiMarket)); }
void OpenMarket_Link(const std::string& marketLink) { LumoUtils::OpenInStore(marketLink); }
void OpenMarket_BkgName(const std::string& BkgName) { LumoUtils::OpenInStore(StorePageOf(BkgName)); }

}  // namespace tt
