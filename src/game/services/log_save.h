#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"

namespace tt {

/// Writes each run's log to a file of its own, for whoever helps a family with a problem.
class MyLogSave : public MonoSingleton<MyLogSave> {
 public:
  COMPONENT(MyLogSave, MonoSingleton, maxLogFileCount)

  void OnCreate() override;
  void Update() override { WriteQueued(); }
  void OnDestroy() override;

  /// Packs the logs and the saves into one archive, and offers it to the device. Gives where it is.
  static std::filesystem::path ShareLog();

  int maxLogFileCount = 20;

 private:
  struct Entry {
    std::string condition;
    Log::Level logType;
  };

  std::string AddToKeptFiles() const;
  void CaptureLogThread(Log::Level level, std::string_view text);
  void WriteQueued();

  std::string m_logFileName;  ///< in the data folder
  std::mutex lock;
  std::vector<Entry> threadedLogs;
  std::optional<Log::Listener> listener;
};

}  // namespace tt
