// Stand-ins for the services that the game may be given: an advertising provider, an age check and social pages.

#include <fmt/format.h>

#include "drive/checks.h"
#include "engine/storage/data_folder.h"
#include "game/core/util/delay.h"
#include "game/core/util/zip_helper.h"
#include "game/services/ad_provider.h"
#include "game/services/native_utils.h"
#include "game/services/settings.h"
#include "loopback/loopback_server.h"

namespace tt {
namespace {

/// Stays for a time; without one, it fails to show.
class TimedAd : public IInterstitial {
 public:
  explicit TimedAd(std::optional<float> seconds) : seconds(seconds) {}

  // True even for an ad that is to fail, so the failure comes out of Show: `gone` gets the reason
  // and `opened` is not called.
  bool CanShowAd() const override { return true; }
  void Show(Action opened, Outcome gone) override {
    if (!seconds) return gone("it was told to fail");
    opened();
    // The delayed call holds its own copy of `gone` and nothing of the ad, so it does not need the
    // ad to be alive by then.
    DelayCall(Forever(), *seconds, [gone] { gone({}); });
  }

 private:
  std::optional<float> seconds;
};

class TimedAdProvider : public AdProvider {
 public:
  explicit TimedAdProvider(std::optional<float> seconds) : seconds(seconds) {}

  bool CanRequestAds() const override { return true; }
  void LoadInterstitial(const std::string&, Loaded done) override {
    constexpr float kLoadSeconds = 0.5f;
    // Loading succeeds even under `ads fail`. After `ads 3`, a request yields an ad in half a
    // second, which stays for three seconds once shown.
    DelayCall(Forever(), kLoadSeconds, [done, ad = std::make_shared<TimedAd>(seconds)] { done(ad, {}); });
  }

 private:
  std::optional<float> seconds;
};

void ProvideAds(Driver&, Words& words) {
  const auto seconds = words.Accept("fail") ? std::nullopt : std::optional(words.Number("the seconds"));
  AdProvider::Current() = std::make_unique<TimedAdProvider>(seconds);
}
DRIVE_COMMAND("ads", Prepares, ProvideAds);

void ProvideVerifier(Driver&, Words& words) {
  const std::string calendar = R"({"allowed": [], "dis": []})";
  // `config` carries the calendar as a string of JSON inside the JSON, not as a nested object.
  const std::string verified =
      ToJson(Value::Map{{"result", 0}, {"birthday", words.Next("a birthday")}, {"config", calendar}});
  // Static, so that the server goes on answering after this command returns; the handler copies
  // both replies for the same reason. A second `verifier` replaces the first server.
  static std::optional<LoopbackServer> server;
  server.emplace([=](const std::string& request) {
    return HttpResponse{200, request.starts_with("POST") ? verified : calendar};
  });
  Settings::Get().verifyAddress = server->Url();
  Settings::Get().country = "CN";
}
DRIVE_COMMAND("verifier", Prepares, ProvideVerifier);

/// A desktop that notes each page it is asked to open, and opens none.
class NotingOpener : public LumoUtilsClient {
 public:
  bool OpenLink(const std::string& link) override {
    Log::Info("opened {}", link);
    return true;
  }
};

/// `social-pages [ADDRESS]`: a page on each network, or ADDRESS for each, as a settings file might give it.
void ProvideSocialPages(Driver&, Words& words) {
  Settings& settings = Settings::Get();
  const std::string given = words.IsDone() ? std::string() : words.Next("an address");
  const auto page = [&](std::string_view network) {
    // Without an address the page ends in the network's name, so the log shows which of the three
    // was asked for.
    return given.empty() ? fmt::format("https://example.org/tidetown/{}", network) : given;
  };
  settings.facebook.webLink = page("facebook");
  settings.youtube.webLink = page("youtube");
  settings.tiktok.webLink = page("tiktok");
  LumoUtils::client() = std::make_unique<NotingOpener>();
}
DRIVE_COMMAND("social-pages", Prepares, ProvideSocialPages);

void AwaitNetwork(Driver&, Words&) { StepUntilHttpIsIdle(); }
// Being a command that watches, it may stand between one that raises an error and the `expect
// error` that awaits it.
DRIVE_COMMAND("network", Watches, AwaitNetwork);

// Joins the files of all the archives into one text, each under its name: a.txt holding "hi" adds
// the name, a line break, "hi" and another break, 9 bytes in all.
Verdict ReadReport(Driver&, Words& words) {
  const DataFolder& data = DataFolder::Get();
  const std::filesystem::path unpacked = data.PathOf("unpacked");
  std::string text;
  for (const std::string& archive : data.List("logRepot")) {
    ZipHelper2::UnZip(data.PathOf(archive), unpacked);
    for (const std::string& name : ZipHelper2::GetFiles(data.PathOf(archive)))
      text += name + "\n" + ReadFile(unpacked / name).value();
  }
  RemovePath(unpacked);
  return {Compare(text, words).holds, fmt::format("it holds {} bytes", text.size())};
}
DRIVE_CHECK("report", ReadReport);

}  // namespace
}  // namespace tt
