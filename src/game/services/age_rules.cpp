/*
 * Decides whether play is allowed now, from a verified birthday and a calendar of play days. The
 * birthday comes from a stored file or from the server's reply, and both ways end in
 * ApplyBirthday, which has CheckDate work out age, day and hour. DoTick repeats that check as time
 * passes and renews the calendar, while listeners hear of changes alone. Where Applies is false,
 * the player counts as grown up and nothing is asked.
 */
#include "game/services/age_rules.h"

#include "engine/core/ordered_map.h"
#include "engine/device/http.h"
#include "engine/device/locale.h"
#include "engine/storage/data_folder.h"
#include "game/core/util/parse_util.h"
#include "game/menus/dates.h"
#include "game/services/settings.h"

namespace tt {
namespace {

constexpr std::string_view kCalendarFile = "tpdata/cpt_date";
constexpr std::string_view kBirthdayFile = "tpdata/d";
constexpr std::string_view kUpdatedFile = "tpdata/update";

constexpr int kAdultAge = 18;
constexpr int kPlayHour = 20;
constexpr int kPlayDays[] = {5, 6, 0};  // Friday to Sunday
constexpr int kShortestName = 2, kLongestName = 6;

struct ReqData {
  FIELDS(date, id, name, app_id)
  std::string date, id, name, app_id;
};

struct RespData {
  FIELDS(result, birthday, config)
  int result = VerifyResult::kFailed;
  std::string birthday, config;
};

std::string Now(std::string_view format) { return ToDateString(Calendar::Now(), format); }
std::string Today() { return Now("yyyyMMdd"); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int GetAge(const DateTime& birthday) {
  const DateTime now = Calendar::Now();
  // Month and day are compared as a pair. Born on 15 June 2008, a player is 2026 - 2008 - 1 = 17
  // on 14 June 2026 and 18 the day after.
  const bool isStillAhead = std::pair(now.month, now.day) < std::pair(birthday.month, birthday.day);
  return now.year - birthday.year - (isStillAhead ? 1 : 0);
}

/// "MM/dd/yyyy". The error does not repeat the text, which is private.
DateTime ParseBirthday(std::string_view text) {
  constexpr std::string_view kShape = "00/00/0000";
  const auto fits = [](char c, char shape) { return shape == '0' ? IsDigit(c) : c == shape; };
  try {
    // The shape is matched first, which also proves that text[6], the first digit of the year,
    // exists. "2/3/2010" fails here, as it lacks the leading zeros.
    if (std::ranges::equal(text, kShape, fits) && (text[6] == '1' || text[6] == '2')) return ParseUtil::ParseDate(text);
  } catch (const Error&) {
    // It has the shape of a date that does not exist.
  }
  throw Error("the birthday is not a date");
}

DateSettings ParseDateSetting(std::string_view text) {
  const Value json = ParseJson(text);
  // A bare number or a list is valid JSON as well, but holds no settings.
  if (!json.IsMap()) throw Error("the calendar is no JSON object");
  return FromValue<DateSettings>(json);
}

bool IsNameValid(std::string_view name) {
  // Counts characters rather than bytes by skipping UTF-8 continuation bytes: two Chinese
  // characters of three bytes each count as 2, not 6.
  const auto characters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
  return characters >= kShortestName && characters <= kLongestName;
}

}  // namespace

bool IdVerifyHelper::Applies() { return Device::Country() == "CN" && !Settings::Get().verifyAddress.empty(); }

bool IdVerifyHelper::IsIDValid(std::string_view id) {
  constexpr size_t kLength = 18;
  // The length is tested first, so that the last character exists when it is looked at. This is a
  // test of shape: 17 digits, then a digit or an X.
  return id.size() == kLength && std::all_of(id.begin(), id.end() - 1, IsDigit) &&
         (IsDigit(id.back()) || id.back() == 'x' || id.back() == 'X');
}

std::string IdVerifyHelper::DoEncode(std::string_view json) {
  std::string bytes(json);
  // Flips every bit, so '{' (0x7B) becomes 0x84; doing it again gives the text back.
  for (char& byte : bytes) byte = static_cast<char>(~byte);
  return bytes;
}

void IdVerifyHelper::DoInit() {
  Log::Info("Country {}", Device::Country());
  if (!Applies()) {
    user.state = UserState::Grownup;
    return;
  }
  DataFolder& data = DataFolder::Get();
  // The calendar is loaded before the birthday, because applying the birthday judges the day at
  // once by these settings.
  data.Load(kCalendarFile, [&](std::string_view text) { setting = ParseDateSetting(text); });
  data.Load(kBirthdayFile, [&](std::string_view text) { ApplyBirthday(ParseBirthday(text)); });
  // Without a stored birthday there is no one to judge yet; a calendar comes with the verification
  // reply.
  if (user.state == UserState::UnVerified) return;
  lastCheckDate = data.Read(kUpdatedFile).value_or("");
  UpdateCalendarDaily();
}

void IdVerifyHelper::DoVerify(const std::string& id, const std::string& name) {
  // Input of the wrong shape is answered within this call and nothing is sent, so listeners must
  // be ready before it.
  if (!IsNameValid(name) || !IsIDValid(id)) return OnVerify({VerifyResult::kFailed});
  const ReqData request{Now("yyyyMMddHHmmss"), id, name, Settings::Get().packageId};
  Http::Send(*this,
             {.url = Settings::Url(Settings::Get().verifyAddress, "idverify/verify.do"),
              .body = DoEncode(ToJson(ToValue(request))),
              .headers = {"Content-Type: application/json;charset=utf-8"}},
             [this](const HttpResponse& response) {
               OnVerify({Accept(response) ? VerifyResult::kVerified : VerifyResult::kFailed});
             });
}

bool IdVerifyHelper::Accept(const HttpResponse& response) {
  if (!response.Succeeded()) return false;
  RespData reply;
  DateTime birthday;
  try {
    reply = FromValue<RespData>(ParseJson(response.body));
    // Parsed before anything is written, so that a reply with a bad birthday leaves the stored
    // files as they were.
    if (reply.result == VerifyResult::kVerified) birthday = ParseBirthday(reply.birthday);
  } catch (const std::exception&) {
    // Not the reason: it would quote the reply, and the reply may quote the player.
    Log::Error("the verification reply cannot be read");
    return false;
  }
  const bool isVerified = reply.result == VerifyResult::kVerified;
  if (isVerified) {
    DataFolder::Get().Write(kBirthdayFile, reply.birthday);
    // Stored before the birthday is applied, so that the first judgement uses the new calendar. An
    // unreadable one is logged and the verification still stands.
    StoreCalendar(reply.config);
    ApplyBirthday(birthday);
  }
  OnStateChanged();
  return isVerified;
}

void IdVerifyHelper::GetDateSetting() {
  const std::string url = Settings::Url(Settings::Get().verifyAddress, "idverify/get_date.do");
  Http::Send(*this, {url}, [this](const HttpResponse& response) {
    if (response.Succeeded()) StoreCalendar(response.body);
  });
}

void IdVerifyHelper::StoreCalendar(const std::string& text) {
  try {
    // If parsing throws, the assignment does not happen and the earlier calendar stays in force.
    setting = ParseDateSetting(text);
  } catch (const std::exception&) {
    return Log::Error("the calendar of play days cannot be read");
  }
  lastCheckDate = Today();
  // The calendar and its date are committed together, so that a fresh date is not left beside an
  // old calendar.
  Transaction both;
  DataFolder::Get().Write(kCalendarFile, text);
  DataFolder::Get().Write(kUpdatedFile, lastCheckDate);
  both.Commit();
}

void IdVerifyHelper::ApplyBirthday(const DateTime& birthday) {
  user.birthday = birthday;
  // Set whatever the age, since CheckDate looks at this state alone and itself moves an adult on
  // to Grownup.
  user.state = UserState::Teenager;
  CheckDate();
}

void IdVerifyHelper::CheckDate() {
  if (user.state != UserState::Teenager) return;
  user.age = GetAge(user.birthday);
  if (user.age >= kAdultAge) {
    user.state = UserState::Grownup;
    return SetGameState(GameState::Allowed);
  }
  const DateTime now = Calendar::Now();
  const std::string key = Now("MMdd");
  // A date in dis is closed even on a Friday, and one in allowed is open even on a Wednesday. Keys
  // carry no year: 1 May is "0501".
  const bool isOpen =
      !Contains(setting.dis, key) && (Contains(setting.allowed, key) || Contains(kPlayDays, now.weekday));
  const TodayState today = isOpen ? TodayState::Allowed : TodayState::NotAllowed;
  if (std::exchange(user.todayState, today) != today) OnAllowChanged();
  // On an open day 20:00 to 20:59 is allowed, and 21:00 is forbidden again.
  SetGameState(isOpen && now.hour == kPlayHour ? GameState::Allowed : GameState::Forbidden);
}

void IdVerifyHelper::DoTick() {
  // Ticks within the same second stop here, so the work below is done at most once a second.
  if (std::exchange(tickedSecond, Calendar::UnixSeconds()) == Calendar::UnixSeconds()) return;
  // A run that passes midnight asks for the calendar as a start on the new day would, and the day is judged again
  // with the hour, so that none of the day's state goes stale.
  if (user.state != UserState::UnVerified && Applies()) UpdateCalendarDaily();
  CheckDate();
}

void IdVerifyHelper::UpdateCalendarDaily() {
  // Once a date in a run: after a failure the stored calendar stays, and the next start or midnight tries again.
  const std::string today = Today();
  // lastCheckDate is the day a calendar last arrived, askedDate the day one was last requested.
  // The second stops a failed request from being repeated every second.
  if (lastCheckDate == today || std::exchange(askedDate, today) == today) return;
  GetDateSetting();
}

void IdVerifyHelper::SetGameState(GameState state) {
  // The new state is in place before the listeners run, so they can read it back from the helper.
  if (std::exchange(gameState, state) != state) OnGameStateChanged();
}

}  // namespace tt
