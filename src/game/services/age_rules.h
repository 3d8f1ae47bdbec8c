#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/time.h"

namespace tt {

struct HttpResponse;

ENUM(UserState, UnVerified, Teenager, Grownup);
ENUM(TodayState, NotAllowed, Allowed, Unlimited);
ENUM(GameState, Allowed, Forbidden);

struct UserData {
  DateTime birthday;
  UserState state = UserState::UnVerified;
  int age = 0;
  TodayState todayState = TodayState::NotAllowed;
};

/// The days, each "MMdd", on which a minor may play although it is a weekday, and may not whatever day it is.
struct DateSettings {
  FIELDS(allowed, dis)
  std::vector<std::string> allowed;
  std::vector<std::string> dis;
};

struct VerifyResult {
  static constexpr int kVerified = 0;
  static constexpr int kFailed = -1;
  int code = kFailed;
};

/// China's rules for young players: a real name first, and for a minor one hour in the evening of some days.
/// They apply only there, and only when a verification address is set. The name and number are never kept or logged.
class IdVerifyHelper : public Object {
 public:
  static bool Applies();
  static bool IsIDValid(std::string_view id);
  /// The bytes that are sent for a request. It is the connection, not this, that keeps them private.
  static std::string DoEncode(std::string_view json);

  void DoInit();
  /// Ends, now or later, with one OnVerify.
  void DoVerify(const std::string& id, const std::string& name);
  void CheckDate();
  /// Every frame.
  void DoTick();
  void GetDateSetting();

  const UserData& User() const { return user; }
  GameState State() const { return gameState; }

  Event<> OnStateChanged;
  Event<> OnAllowChanged;
  Event<> OnGameStateChanged;
  Event<VerifyResult> OnVerify;

 private:
  bool Accept(const HttpResponse& response);
  void StoreCalendar(const std::string& text);
  void ApplyBirthday(const DateTime& birthday);
  void SetGameState(GameState state);
  /// Asks for the calendar once on each date that it has not been brought up to date on.
  void UpdateCalendarDaily();

  UserData user;
  DateSettings setting;
  std::string lastCheckDate;
  GameState gameState = GameState::Allowed;
  int64_t tickedSecond = 0;
  std::string askedDate;  ///< "yyyyMMdd" of the last update asked for in this run
};

}  // namespace tt
