/*
 * Checks which store page is built from the setting and which opener it goes to. Phone takes the
 * place of the native client and lists each opened link with its app. Client and settings are
 * global, so the fixture installs its own client and puts plain ones of both back at the end.
 */
#include "game/shell/store_pages.h"

#include <gmock/gmock.h>

#include "game/services/native_utils.h"
#include "game/services/settings.h"
#include "support/support.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Has one store app, and notes what it was asked to open and where: "" for the machine's own opener.
struct Phone : LumoUtilsClient {
  bool OpenLink(const std::string& link) override { return opened.emplace_back(link, ""), true; }
  bool OpenLinkIn(const std::string& link, const std::string& app) override {
    // A link is noted only if it is meant for the one store; the comma then makes the result true.
    return app == store && (opened.emplace_back(link, app), true);
  }

  std::string store;
  std::vector<std::pair<std::string, std::string>> opened;
};

class StorePages : public testing::Test {
 protected:
  StorePages() {
    auto client = std::make_unique<Phone>();
    // The raw pointer is taken before ownership moves to LumoUtils, and it holds until the
    // destructor replaces the client.
    phone = client.get();
    LumoUtils::client() = std::move(client);
  }
  ~StorePages() override {
    LumoUtils::client() = std::make_unique<LumoUtilsClient>();
    Settings::Get() = {};
  }

  Phone* phone;
};

TEST_F(StorePages, APageNamesTheAppOnlyWhereTheSettingLeavesRoomForIt) {
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"", "org.tide.paint", ""},
      {"https://example.org/apps", "org.tide.paint", ""},
      {"https://example.org/apps?id={id}", "", ""},
      {"https://example.org/apps?id={id}", "org.tide.paint", "https://example.org/apps?id=org.tide.paint"},
      {"https://example.org/{id}/page", "a&b=c d", "https://example.org/a%26b%3Dc%20d/page"}};
  // The package is percent-encoded on its way into {id}: "a&b=c d" becomes a%26b%3Dc%20d, so its
  // signs cannot be read as part of the link.
  for (const auto& [setting, package, page] : cases) {
    Settings::Get().storePage = setting;
    EXPECT_EQ(StorePageOf(package), page) << setting << " " << package;
  }
}

TEST_F(StorePages, EachHelperOpensItsPageWhereItSaysOrNowhere) {
  Settings::Get().storePage = "https://example.org/apps?id={id}";
  phone->store = "com.huawei.appmarket";
  // A store the phone lacks opens nothing, and there is no falling back to the machine's own
  // opener: the expected list starts with the next call.
  RateToOther("org.tide.paint", "org.other.store");  // not on this phone
  RateToOther("org.tide.paint", "com.huawei.appmarket");
  OpenHuaweiMarket("org.tide.bake");
  OpenMarket_BkgName("org.tide.cook");
  OpenMarket_Link("https://example.org/sea");
  OpenMarket_Link("");
  EXPECT_THAT(phone->opened,
              ElementsAre(Pair("https://example.org/apps?id=org.tide.paint", "com.huawei.appmarket"),
                          Pair("https://example.org/apps?id=org.tide.bake", "com.huawei.appmarket"),
                          Pair("https://example.org/apps?id=org.tide.cook", ""), Pair("https://example.org/sea", "")));

  // Out of the box there is no page.
  phone->opened.clear();
  Settings::Get() = {};
  OpenMarket_BkgName("org.tide.cook");
  // The store is still there, so only the lack of a page stops this call.
  RateToOther("org.tide.paint", "com.huawei.appmarket");
  EXPECT_TRUE(phone->opened.empty());
}

}  // namespace
}  // namespace tt
