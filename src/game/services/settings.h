#pragma once

#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace tt {

/// The game's identity with an advertising provider.
struct MyID {
  FIELDS(Ad_appId, Ad_interstitial)
  std::string Ad_appId;
  std::string Ad_interstitial;
};

/// The game's page on one social service.
struct SocialPage {
  FIELDS(packages, appLink, webLink)
  std::vector<std::string> packages;  ///< the service's apps; any one of them will do
  std::string appLink;
  std::string webLink;
};

/// What whoever hands out the game may set in "settings.json" (docs/settings.md). With all of it empty, as it starts,
/// the game sends nothing anywhere.
struct Settings {
  FIELDS(packageId, country, verifyAddress, versionAddress, storeLink, reviewLink, storePage, ads, facebook, youtube,
         tiktok)

  /// Read from the data folder on first use.
  static Settings& Get();
  /// An address joined to a path, with one slash between.
  static std::string Url(std::string_view address, std::string_view path);

  std::string packageId = "tidetown";
  std::string country;
  std::string verifyAddress;
  std::string versionAddress;
  std::string storeLink;
  std::string reviewLink;
  std::string storePage;  ///< any app's page in the store, with "{id}" where its package goes
  MyID ads;
  SocialPage facebook, youtube, tiktok;
};

}  // namespace tt
