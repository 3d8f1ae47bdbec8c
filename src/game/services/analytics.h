#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/core/mono_singleton.h"

namespace tt {

/// Where analytics events end up.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  /// Answers on the main loop, now or later, with what is wrong or with the empty text.
  virtual void CheckDependencies(std::function<void(const std::string& problem)> done) = 0;
  virtual void Send(std::string_view name, std::optional<double> time) = 0;
};

/// Keeps the events in "analytics.log" in the data folder, a JSON object a line. A full file replaces the one before.
class AnalyticsFile : public IAnalyticsService {
 public:
  static constexpr uintmax_t kMaxBytes = 256 * 1024;
  static constexpr std::string_view kFile = "analytics.log", kOldFile = "analytics.old.log";

  void CheckDependencies(std::function<void(const std::string&)> done) override { done({}); }
  void Send(std::string_view name, std::optional<double> time) override;
};

/// Counts what is played and times how long, leaving out the time that the player was away from the screen.
class MyFlurry : public MonoSingleton<MyFlurry> {
 public:
  COMPONENT(MyFlurry, MonoSingleton, isFirebaseInit)
  /// A longer gap between two touches is not play.
  static constexpr double IDLE_THERSHOLD = 50;

  /// Events are dropped until the service has said that it is ready.
  void InitFirebase(std::function<void(bool isReady)> done = {});

  static void LogEvent(std::string_view name);
  static void StartTime(const std::string& name);
  static void EndTime(const std::string& name);
  static void PauseTime(const std::string& name, bool pause);

  void Update() override;

  std::unique_ptr<IAnalyticsService> service = std::make_unique<AnalyticsFile>();

 private:
  struct FirebaseTimeItem {
    double startStamp = 0;
    std::optional<double> pauseStamp;
    double idleTimes = 0;
  };

  bool isFirebaseInit = false;
  std::map<std::string, FirebaseTimeItem> timer_Dic;
  // Shared by all the running timers: counted from the latest start until the next end.
  double idleTimes = 0;
  double lastActive = 0;
  bool isInRoom = false;
};

}  // namespace tt
