/*
 * Checks the HTTP client and the device layer against real peers on this machine: a loopback
 * server, an openssl process and a shell script posing as the desktop's link opener. An answer
 * arrives through a callback while frames are stepped, so a test sends first, then steps until the
 * client is idle, then looks. The device tests steer the code through environment variables, which
 * belong to the whole process and outlast a test unless it puts them back.
 */
#include "engine/device/services.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/device/locale.h"
#include "engine/storage/files.h"
#include "loopback/loopback_server.h"
#include "support/support.h"

namespace tt {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The status starts at -1, so a callback that never ran can't pass for a failed request, whose
// status is 0. The callback writes to a local by reference, hence the wait before returning.
HttpResponse Fetch(HttpRequest request) {
  HttpResponse answer{-1};
  Http::Send(*Forever(), std::move(request), [&](const HttpResponse& response) { answer = response; });
  StepUntilHttpIsIdle();
  return answer;
}

TEST(Http, CarriesRawBytesAndTellsFailureFromSuccess) {
  const LoopbackServer server([](const std::string& request) {
    // The longer prefix has to be tested first, as "GET /hang-up" starts with "GET" too and would
    // otherwise be answered with 404.
    return HttpResponse{request.starts_with("GET /hang-up") ? 0 : request.starts_with("GET") ? 404 : 200, request};
  });
  // The length is given because the zero byte would otherwise end the string after "a".
  const std::string body("a\0b", 3);
  const HttpResponse echoed = Fetch({server.Url() + "verify", body, {"Content-Type: text/odd"}});
  EXPECT_TRUE(echoed.Succeeded());
  EXPECT_THAT(echoed.body, AllOf(StartsWith("POST /verify "), HasSubstr("Content-Type: text/odd"), EndsWith(body)));

  EXPECT_EQ(Fetch({server.Url()}).status, 404);
  for (const std::string& url : {server.Url() + "hang-up", std::string("file:///etc/passwd"), std::string()}) {
    const HttpResponse failed = Fetch({url});
    EXPECT_EQ(failed.status, 0) << url;
    EXPECT_NE(failed.error, "");
  }
}

TEST(Http, AServerWithASelfSignedCertificateIsRefused) {
  const TempFolder folder;
  // Port 0 lets the system choose a free port, which the server then prints. It ends after one
  // connection, or after 60 seconds if none comes, so pclose, which waits for it, can't hang for
  // good.
  const std::string serveOnce =
      "cd '" + folder.Path().string() +
      "' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout key -out cert 2>log"
      " && timeout 60 openssl s_server -key key -cert cert -accept 127.0.0.1:0 -naccept 1 -www 2>log";
  const std::unique_ptr<FILE, decltype(&pclose)> server(popen(serveOnce.c_str(), "r"), pclose);
  int port = 0;
  for (char line[200]; port == 0 && fgets(line, sizeof line, server.get());) sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
  ASSERT_NE(port, 0) << ReadFile(folder.Path() / "log").value_or("");

  const HttpResponse refused = Fetch({"https://127.0.0.1:" + std::to_string(port)});
  EXPECT_EQ(refused.status, 0);
  EXPECT_THAT(refused.error, HasSubstr("certificate"));
}

TEST(Http, ASilentServerHoldsUpNoFrameAndAGoneOwnerIsNotCalled) {
  std::promise<void> release;
  const LoopbackServer server([released = release.get_future().share()](const std::string&) {
    released.wait();
    return HttpResponse{200};
  });
  EXPECT_EQ(Fetch({.url = server.Url(), .timeout = 50ms}).status, 0);

  auto owner = std::make_unique<Object>();
  Http::Send(*owner, {server.Url()}, [](const HttpResponse&) { ADD_FAILURE() << "the owner has gone"; });
  StepFrames(10);
  EXPECT_TRUE(Http::IsBusy());
  // The owner has to go while the server still holds the answer back; released first, the answer
  // could arrive with the owner alive.
  owner.reset();
  release.set_value();
  StepUntilHttpIsIdle();
}

TEST(Device, ALinkReachesTheOpenerAsOneArgumentOrIsReportedUnopened) {
  const TempFolder bin;
  const std::string link = "https://example.org/?a=$(id);b='1'&c=`id`", path = getenv("PATH");
  setenv("PATH", bin.Path().c_str(), 1);
  Device::ConnectToDesktop();
  EXPECT_FALSE(Device::OpenLink(link)) << "there is no opener yet";

  // With PATH reduced to this folder, the script can use only what the shell has built in, such as
  // echo. It writes the number of arguments and the first one beside itself, so a link split or
  // expanded by a shell would show.
  WriteFileAtomically(bin.Path() / "xdg-open", "#!/bin/sh\necho \"$# $1\" >\"$0.got\"\n");
  std::filesystem::permissions(bin.Path() / "xdg-open", std::filesystem::perms::owner_all);
  for (const char* refused : {"", "--help", "file:///bin/sh", "https://a b"}) EXPECT_FALSE(Device::OpenLink(refused));
  ASSERT_TRUE(Device::OpenLink(link));
  setenv("PATH", path.c_str(), 1);
  const auto received = [&] { return ReadFile(bin.Path() / "xdg-open.got").value_or(""); };
  for (int tries = 0; tries < 3000 && received().empty(); ++tries) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(received(), "1 " + link + "\n");
}

TEST(Device, ReadsLanguageAndCountryFromTheLocale) {
  using enum SystemLanguage;
  const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
      {"zh_CN.UTF-8", ChineseSimplified, "CN"},
      {"zh_TW", ChineseTraditional, "TW"},
      {"de_AT@euro", German, "AT"},
      {"fi_FI.UTF-8", English, "FI"},
      {"C.UTF-8", English, ""},
  };
  // In GNU gettext LANGUAGE outranks even LC_ALL, so one inherited from the caller's shell could
  // decide the result.
  unsetenv("LANGUAGE");
  for (const auto& [locale, language, country] : cases) {
    setenv("LC_ALL", locale, 1);
    Device::ReadLocale();
    EXPECT_EQ(Device::Language(), language) << locale;
    EXPECT_EQ(Device::Country(), country) << locale;
  }
  EXPECT_EQ(ParseLanguage("arabic"), Arabic);
  EXPECT_EQ(ParseLanguage("Klingon"), std::nullopt);
}

}  // namespace
}  // namespace tt
