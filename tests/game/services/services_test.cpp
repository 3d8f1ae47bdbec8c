/*
 * Checks the services around the game: analytics, advertisements, logs, social links, version
 * hints and the age rules. Each test works in a temporary data folder and replaces the outside
 * world where it needs to, with an ad provider it answers by hand, a phone client that records
 * links, a pinned clock or a local HTTP server. Results are read back from the stored files or
 * from the services' public state. Much of that state is global, so the fixture resets it after
 * each test.
 */
#include <gmock/gmock.h>

#include "engine/device/locale.h"
#include "engine/device/touches.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "engine/storage/zip.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/services/ads.h"
#include "game/services/age_rules.h"
#include "game/services/analytics.h"
#include "game/services/consent.h"
#include "game/services/log_save.h"
#include "game/services/native_utils.h"
#include "game/services/settings.h"
#include "game/services/version_check.h"
#include "game/shell/game_ui.h"
#include "loopback/loopback_server.h"
#include "support/support.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Services : public testing::Test {
 protected:
  Services() { DataFolder::Open(folder.Path()); }
  ~Services() override {
    // The world goes down while the data folder is still open. The settings, the provider and the
    // country are process-wide and would otherwise carry over into the next test.
    World::Shutdown();
    Settings::Get() = {};
    AdProvider::Current() = std::make_unique<AdProvider>();
    Device::SetCountry("");
    DataFolder::Close();
  }
  // A missing file reads as empty text, so an empty result does not tell the two apart.
  static std::string Stored(std::string_view name) { return ReadFile(DataFolder::Get().PathOf(name)).value_or(""); }

  TempFolder folder;
};

void Tap() {
  // The press needs a frame of its own to be noticed before the finger lifts.
  Touches::Press(0, {1, 1});
  StepFrames(1);
  Touches::Release(0);
}

TEST_F(Services, ATimedEventLeavesOutPausesAndLongAbsences) {
  MyFlurry::LogEvent("too early");
  MyFlurry::StartTime("visit");
  MyFlurry::Instance().InitFirebase();
  // The 49 seconds count and the 60 are left out as an absence. The 10 seconds between the two
  // PauseTime calls are left out too, so of 119 seconds the event reports 49.
  for (const int untouched : {49, 60}) {
    StepSeconds(untouched);
    Tap();
  }
  MyFlurry::PauseTime("visit", true);
  StepSeconds(10);
  MyFlurry::PauseTime("visit", false);
  MyFlurry::EndTime("visit");
  // The whole file is parsed as one JSON value, so this also shows that the event logged before
  // InitFirebase left no line.
  const Value only = ParseJson(Stored("analytics.log"));
  EXPECT_NEAR(only["time"].AsDouble(), 49, 0.1);
  // The first EndTime used the timer up, so a second one has nothing to end and reports an error.
  const ExpectedError error("no timer");
  MyFlurry::EndTime("visit");
}

TEST_F(Services, TheAnalyticsFilesStayBounded) {
  AnalyticsFile file;
  // At least 900,000 bytes go out, enough to make the file roll over: the old log must exist, and
  // neither file may pass the limit.
  for (int i = 0; i < 900; ++i) file.Send(std::string(1000, 'e'), {});
  EXPECT_LE(Stored("analytics.log").size(), AnalyticsFile::kMaxBytes);
  EXPECT_THAT(Stored("analytics.old.log").size(),
              testing::AllOf(testing::Gt(0u), testing::Le(AnalyticsFile::kMaxBytes)));
}

/// Waits for the test to answer.
struct SlowProvider : AdProvider {
  struct Ad : IInterstitial {
    bool CanShowAd() const override { return true; }
    void Show(Action, Outcome whenGone) override { gone = std::move(whenGone); }
    Outcome gone;
  };

  // The callbacks are stored instead of run, so a test decides when an answer comes and what it
  // says. An empty outcome means success, and a text names the failure.
  void UpdateConsent(const ConsentRequest&, Outcome done) override { updated = std::move(done); }
  bool CanRequestAds() const override { return consents; }
  void Initialize(const std::string&) override { ++starts; }
  void LoadInterstitial(const std::string&, Loaded done) override { loads.push_back(std::move(done)); }

  static SlowProvider& Install() {
    AdProvider::Current() = std::make_unique<SlowProvider>();
    // The cast holds because the line before installed this very type. The reference is good until
    // the provider is replaced, which the fixture does at the end of the test.
    return static_cast<SlowProvider&>(*AdProvider::Current());
  }

  Outcome updated;
  std::vector<Loaded> loads;
  bool consents = false;
  int starts = 0;
};

// Even on a device in China, with nothing in the settings the game asks nobody anything and shows nothing.
TEST_F(Services, OutOfTheBoxNothingIsSentOrShown) {
  Device::SetCountry("CN");
  IdVerifyHelper rules;
  rules.DoInit();
  UI_HintNewVersion::CheckVersion();
  EXPECT_FALSE(Http::IsBusy());
  EXPECT_EQ(rules.User().state, UserState::Grownup);
  EXPECT_EQ(rules.State(), GameState::Allowed);
  EXPECT_TRUE(DataFolder::Get().List("tpdata").empty());

  std::vector<bool> answers;
  AdMobInterstitialAds::InitAdmobUMP();
  AdMobInterstitialAds::Instance().InitInterstitialAds(1);
  AdMobInterstitialAds::Instance().ShowAds([&](bool wasShown) { answers.push_back(wasShown); });
  EXPECT_THAT(answers, ElementsAre(false)) << "at once";
  EXPECT_FALSE(LumoUtils::Jump2Rate());
  EXPECT_FALSE(LumoUtils::Jump2Update());
}

TEST_F(Services, TheProviderStartsOnceAndOnlyWithConsent) {
  SlowProvider& provider = SlowProvider::Install();
  AdMobInterstitialAds::InitAdmobUMP();
  provider.updated("no network");
  StepFrames(1);
  EXPECT_TRUE(UMPController::Instance().failed);
  EXPECT_EQ(provider.starts, 0);
  provider.consents = true;
  // Consent is granted twice here, but the provider may be started just once.
  for (int step = 0; step < 2; ++step) {
    UMPController::Instance().Start("");
    provider.updated({});
    StepFrames(1);
  }
  EXPECT_EQ(provider.starts, 1);
}

TEST_F(Services, AnAdvertisementLeavesAMutedGameMutedAndIsReplacedOnlyIfItShowed) {
  SlowProvider& provider = SlowProvider::Install();
  SaveManager::DataInfo().isMusicMute = true;
  AdMobInterstitialAds& ads = AdMobInterstitialAds::Instance();
  std::vector<bool> answers;
  const auto ask = [&] { ads.ShowAds([&](bool wasShown) { answers.push_back(wasShown); }); };
  ads.InitInterstitialAds(1);
  // No advertisement has arrived yet, so this first request is answered with false.
  ask();  // still loading
  // The first advertisement ends well, so a second load is asked for. The second one fails, and 31
  // seconds later there is still no third load, which is why the count is 2 in both rounds.
  for (const char* failure : {"", "broken"}) {
    const auto ad = std::make_shared<SlowProvider::Ad>();
    provider.loads.back()(ad, {});
    ask();
    ad->gone(failure);
    StepSeconds(31);
    EXPECT_EQ(provider.loads.size(), 2u);
  }
  EXPECT_THAT(answers, ElementsAre(false, true, true));
  EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0);
  EXPECT_EQ(AudioManager::Instance().SoundVolume(), 1);
}

TEST_F(Services, OnlyTheLatestLogsAreKeptAndNothingElseIsRemoved) {
  DataFolder::Get().Write("SaveFile.es3", "precious");
  // The stored list of log names points at the save file outside the log folder. Trimming old logs
  // must not delete what such an entry names.
  KeyValueFile::Open("logs/setting.json").SetValue("setting", ParseJson(R"({"logFileNameList": ["../SaveFile.es3"]})"));
  for (int run = 0; run < 22; ++run) {
    // Each run starts a minute after the last, so every log belongs to a different time.
    Calendar::Pin(1'800'000'000 + run * 60);
    MyLogSave::Instance();
    Log::Info("trans->noise");
    Log::Info("run {}", run);
    World::Shutdown();
  }
  const std::vector<std::string> files = DataFolder::Get().List("logs");
  // The 20 latest logs and setting.json. Runs 0 and 1 are gone, so the first file is that of run
  // 2.
  ASSERT_EQ(files.size(), 21u);
  EXPECT_THAT(Stored(files.front()), testing::AllOf(HasSubstr("【Log】run 2\n"), testing::Not(HasSubstr("noise"))));
  EXPECT_EQ(Stored("SaveFile.es3"), "precious");
}

TEST_F(Services, TheLogFileHearsWhatWentWrongBeforeItOpened) {
  Log::Warning("the save file cannot be read");
  MyLogSave::Instance();
  StepFrames(1);
  EXPECT_THAT(Stored(DataFolder::Get().List("logs").front()), HasSubstr("【Warning】the save file cannot be read"));
}

TEST_F(Services, TheLogsAndTheAnalyticsFollowNoLinkOutOfTheDataFolder) {
  namespace fs = std::filesystem;
  const TempFolder elsewhere;
  WriteFileAtomically(elsewhere.Path() / "system.log", "system");
  // One link stands in place of a file and the other in place of a whole folder; writing through
  // either would change the folder elsewhere.
  fs::create_symlink(elsewhere.Path() / "system.log", DataFolder::Get().PathOf(AnalyticsFile::kFile));
  fs::create_directory_symlink(elsewhere.Path(), DataFolder::Get().PathOf("logs"));
  MyLogSave::Instance();
  Log::Info("a line of the run");
  StepFrames(1);
  AnalyticsFile().Send("an event", {});

  std::vector<std::string> there;
  for (const auto& entry : fs::directory_iterator(elsewhere.Path())) there.push_back(entry.path().filename());
  EXPECT_THAT(there, ElementsAre("system.log"));
  EXPECT_EQ(ReadFile(elsewhere.Path() / "system.log"), "system");
  // The links stood where the logs go, and are kept aside in favour of files of their own.
  EXPECT_THAT(Stored("analytics.log"), HasSubstr("an event"));
  const std::vector<std::string> logs = DataFolder::Get().List("logs");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_THAT(Stored(logs.front()), HasSubstr("a line of the run"));
  // Nor does the report take a link along.
  fs::create_symlink(elsewhere.Path() / "system.log", DataFolder::Get().PathOf("logs/old.txt"));
  const std::vector<std::string> packed = ZipReader(MyLogSave::ShareLog()).Names();
  EXPECT_TRUE(std::ranges::none_of(packed, [](const std::string& name) { return name.ends_with("old.txt"); }));
  // Without this check an empty report would pass the one above.
  EXPECT_TRUE(std::ranges::any_of(packed, [](const std::string& name) { return name.ends_with(".log"); }));
}

TEST_F(Services, ASocialPageOpensInItsAppWhenAnyOfItsAppsIsInstalled) {
  // Static, because the member functions of a local class cannot use the automatic variables
  // around it.
  static std::vector<std::string> opened;
  struct Phone : LumoUtilsClient {
    bool IsAppInstalled(const std::string& name) override { return name == "second"; }
    bool OpenLink(const std::string& link) override { return opened.push_back(link), true; }
  };
  LumoUtils::client() = std::make_unique<Phone>();
  // The second of these two apps is installed, so the app link is used. The app for the next page
  // is not, so its web link opens, and the page without settings opens nothing.
  Settings::Get().tiktok = {{"first", "second"}, "https://app", "https://web"};
  Settings::Get().youtube = {{"other"}, "https://app2", "https://web2"};
  SocialUtil::OpenTikTok();
  SocialUtil::OpenYoutube();
  SocialUtil::OpenFacebook();
  EXPECT_THAT(opened, ElementsAre("https://app", "https://web2"));
}

// The pages come from a file that anyone may write: only a plain https address is opened, and only one counts as set.
TEST_F(Services, ASocialPageOpensOnlyAPlainHttpsAddress) {
  static std::vector<std::string> opened;
  struct Phone : LumoUtilsClient {
    bool IsAppInstalled(const std::string&) override { return true; }
    bool OpenLink(const std::string& link) override { return opened.push_back(link), true; }
  };
  LumoUtils::client() = std::make_unique<Phone>();
  EXPECT_FALSE(SocialUtil::HasAnyPage());
  const std::pair<SocialPage, const char*> cases[] = {
      {{{"app"}, "fb://page", "https://web"}, "https://web"},  // an app's own scheme is not ours to run
      {{{"app"}, "https://app", "http://web"}, "https://app"},
      {{{}, "", "file:///etc/passwd"}, nullptr},
      {{{}, "", "https://web --help"}, nullptr},
      {{{}, "", "https://web\n/bin/sh"}, nullptr},
      {{{}, "", "https://"}, nullptr},
  };
  // An unfit app link falls back to the web link, as in the first case. A space, a line break or a
  // missing host makes an address unfit, and when neither link is fit nothing is opened.
  for (const auto& [page, expected] : cases) {
    // The list is static and would otherwise still hold the links of the case before.
    opened.clear();
    Settings::Get().facebook = page;
    SocialUtil::OpenFacebook();
    EXPECT_EQ(opened, expected ? std::vector<std::string>{expected} : std::vector<std::string>{}) << page.webLink;
    // HasAnyPage goes by the web link: in the second case the app link opens, yet the page does
    // not count as set.
    EXPECT_EQ(SocialUtil::HasAnyPage(), SocialUtil::IsSafeAddress(page.webLink)) << page.webLink;
  }
  Settings::Get().youtube.webLink = "https://example.org/page";
  EXPECT_TRUE(SocialUtil::HasAnyPage());
}

TEST_F(Services, OnlyAGoodReplyChangesTheStoredVersions) {
  // The cases build on each other. The first stores 3.1.0, the next three must leave it alone, and
  // the last replaces it, even with a lower number.
  const std::pair<HttpResponse, const char*> cases[] = {{{200, R"({"latest": "3.1.0"})"}, "3.1.0"},
                                                        {{500, R"({"message": "down"})"}, "3.1.0"},
                                                        {{200, R"({"latest": "soon"})"}, "3.1.0"},
                                                        {{200, "<html>"}, "3.1.0"},
                                                        {{200, R"({"latest": "2.0", "force": "1.6"})"}, "2.0"}};
  const ExpectedError notJson("not JSON"), notAVersion("is not a version");
  for (const auto& [reply, latest] : cases) {
    const LoopbackServer server([&reply = reply](const std::string&) { return reply; });
    Settings::Get().versionAddress = server.Url();
    UI_HintNewVersion::CheckVersion();
    // The server lives for one round of the loop, so the request has to finish before the round
    // ends.
    StepUntilHttpIsIdle();
    EXPECT_EQ(SaveManager::DataInfo().appVersionData.latest, latest);
  }
  // 2.0.0 equals the stored latest 2.0, so no hint appears.
  UI_HintNewVersion::HintNewVersion("2.0.0");
  EXPECT_TRUE(GameUI::uiIns_List().empty());
  // Parts are compared as numbers: 1.5.10 is below the forced 1.6, so the hint comes up without
  // its button for later.
  UI_HintNewVersion::HintNewVersion("1.5.10");
  ASSERT_EQ(GameUI::uiIns_List().size(), 1u);
  EXPECT_FALSE(GameUI::uiIns_List()[0]->node().FindDeep("laterBtn")->ActiveSelf());
}

// The age rules with a country and an address that put them to work, and a server that gives the
// reply set by Answer and counts the requests.
class AgeRules : public Services {
 protected:
  AgeRules() {
    Device::SetCountry("CN");
    Settings::Get().verifyAddress = server.Url();
  }
  static void SetClock(int day, int hour, int minute = 0, int second = 0) {
    // Month 2 is March and year 126 is 2026, both as std::tm counts them. The time is local, and
    // -1 lets mktime work out daylight saving.
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = 2,
                  .tm_year = 126,
                  .tm_isdst = -1};
    Calendar::Pin(std::mktime(&local));
  }
  void Answer(std::string body) {
    // The server's handler takes the same lock, since it may run while the test changes the reply
    // or reads the count.
    const std::lock_guard guard(lock);
    reply = std::move(body);
  }

  int Requests() {
    const std::lock_guard guard(lock);
    return requests;
  }

  std::mutex lock;
  std::string reply;
  int requests = 0;
  // Declared last, so it is destroyed before the lock, the reply and the counter that its handler
  // uses.
  LoopbackServer server{[this](const std::string&) {
    const std::lock_guard guard(lock);
    ++requests;
    return HttpResponse{200, reply};
  }};
};

TEST_F(AgeRules, TheCalendarOverridesTheWeekAndSurvivesAnUnreadableUpdate) {
  const std::string calendar = R"({"allowed": ["0304"], "dis": ["0307"]})";
  // The birthday is written month first: 10 March 2008.
  DataFolder::Get().Write("tpdata/d", "03/10/2008");
  DataFolder::Get().Write("tpdata/cpt_date", calendar);
  SetClock(2, 12);
  Answer("[oops");
  const ExpectedError error("calendar");
  IdVerifyHelper rules;
  rules.DoInit();
  StepUntilHttpIsIdle();
  EXPECT_EQ(Stored("tpdata/cpt_date"), calendar);

  // The 4th is a Wednesday, the 7th a Saturday, and on the 10th the player turns 18.
  const std::tuple<int, int, bool> cases[] = {{3, 20, false}, {4, 19, false}, {4, 20, true},  {4, 21, false},
                                              {6, 20, true},  {7, 20, false}, {9, 20, false}, {10, 9, true}};
  // Hour 20 is the playable one. The 4th is allowed by the calendar, but not at 19 or 21; Friday
  // the 6th needs no entry; Saturday the 7th is struck out by one. From the 10th on the hour no
  // longer matters, so 9 in the morning is fine.
  for (const auto& [day, hour, mayPlay] : cases) {
    SetClock(day, hour);
    rules.DoTick();
    EXPECT_EQ(rules.State() == GameState::Allowed, mayPlay) << "day " << day << " at " << hour;
  }
}

TEST_F(AgeRules, ARunThatPassesMidnightTakesUpTheNewDaysCalendarOnce) {
  DataFolder::Get().Write("tpdata/d", "03/10/2012");
  DataFolder::Get().Write("tpdata/cpt_date", R"({"allowed": [], "dis": []})");
  // The date of the last update equals the pinned day, so no request goes out before midnight.
  DataFolder::Get().Write("tpdata/update", "20260303");
  SetClock(3, 23, 59, 58);  // a Tuesday
  IdVerifyHelper rules;
  int allowChanges = 0;
  rules.OnAllowChanged.Add(Forever(), [&] { ++allowChanges; });
  rules.DoInit();
  SetClock(3, 23, 59, 59);
  rules.DoTick();
  EXPECT_EQ(Requests(), 0) << "the calendar is up to date";

  // The Wednesday that follows is a play day only in the calendar that the new day brings.
  const std::string calendar = R"({"allowed": ["0304"], "dis": []})";
  Answer(calendar);
  SetClock(4, 0);
  // The first tick of the new date asks for the calendar.
  rules.DoTick();
  StepUntilHttpIsIdle();
  EXPECT_EQ(Stored("tpdata/cpt_date"), calendar);
  EXPECT_EQ(Stored("tpdata/update"), "20260304");
  SetClock(4, 20);
  rules.DoTick();
  EXPECT_EQ(rules.State(), GameState::Allowed);
  // The one change is from refused to allowed, at 20 on the 4th.
  EXPECT_EQ(allowChanges, 1);

  // An update that fails is not asked for again until the next date.
  Answer("[oops");
  const ExpectedError error("calendar");
  for (const auto& [day, hour] : {std::pair{5, 0}, {5, 1}, {5, 20}, {6, 0}}) {
    SetClock(day, hour);
    rules.DoTick();
    StepUntilHttpIsIdle();
  }
  // One request on the 4th, one for the three ticks on the 5th and one on the 6th. The stored date
  // stays at the last update that could be read.
  EXPECT_EQ(Requests(), 3);
  EXPECT_EQ(Stored("tpdata/update"), "20260304");
}

TEST_F(AgeRules, ARefusalOrABadBirthdayVerifiesNobodyAndStoresNothing) {
  IdVerifyHelper rules;
  std::vector<int> codes;
  rules.OnVerify.Add(Forever(), [&](VerifyResult result) { codes.push_back(result.code); });
  rules.DoInit();
  const ExpectedError error("cannot be read");
  for (const char* body :
       {R"({"result": 1})", "{}", R"({"result": 0, "birthday": "19/39/2000"})", R"({"result": 0})"}) {
    // The replies are a refusal, one without a result, one whose month is 19, and one that accepts
    // but brings no birthday. Each must end in code -1.
    Answer(body);
    rules.DoVerify("11010120000101002X", "林海");
    StepUntilHttpIsIdle();
  }
  // A name of one character is turned down without a request, which adds the fifth -1.
  rules.DoVerify("11010120000101002X", "林");
  EXPECT_FALSE(Http::IsBusy());
  EXPECT_EQ(codes, std::vector(5, -1));
  EXPECT_EQ(rules.User().state, UserState::UnVerified);
  EXPECT_TRUE(DataFolder::Get().List("tpdata").empty());
}

}  // namespace
}  // namespace tt
