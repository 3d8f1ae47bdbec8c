#pragma once

#include <string>
#include <string_view>

// The pages of apps in a store, such as the maker's other games; which apps they are is up to whoever calls. Like every
// link, a page that the settings do not give (docs/settings.md), or a store that this machine has not got, is logged as
// unavailable and nothing else happens.

namespace tt {

/// The setting `storePage` with the package in place of its "{id}". Empty when there is no such page to give.
std::string StorePageOf(std::string_view appPkg);
/// The page of `appPkg`, opened in the store app `marketPkg` and in no other.
void RateToOther(const std::string& appPkg, const std::string& marketPkg);
void OpenHuaweiMarket(const std::string& appID);
/// A store's link as it stands.
void OpenMarket_Link(const std::string& marketLink);
/// The page of `BkgName`, in whatever opens store pages on this machine.
void OpenMarket_BkgName(const std::string& BkgName);

}  // namespace tt
