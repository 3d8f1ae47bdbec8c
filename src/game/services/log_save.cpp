/*
 * Collects log lines in a queue and appends them to this run's file once a frame. Listener calls
 * fill the queue under a lock, and WriteQueued empties it. A list in the settings file records
 * which logs exist, so that old ones can be removed at the next start. ShareLog packs the folder
 * for sending.
 */
#include "game/services/log_save.h"

#include <fstream>

#include "engine/core/ordered_map.h"
#include "engine/device/services.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "game/core/util/zip_helper.h"
#include "game/menus/dates.h"

namespace tt {

DEFINE_TYPE(MyLogSave);

namespace {

constexpr std::string_view kLogFolder = "logs";
constexpr std::string_view kReportFolder = "logRepot";
constexpr std::string_view kSettingFile = "logs/setting.json";
constexpr std::string_view kSettingKey = "setting";
constexpr std::string_view kLogFileStartName = "output_";

struct LogSetting {
  FIELDS(logFileNameList)
  std::vector<std::string> logFileNameList;  ///< oldest first
};

std::string Stamp() { return ToDateString(Calendar::Now(), "yyyyMMdd_HHmmss"); }

std::string_view NameOf(Log::Level level) {
  return level == Log::Level::Error ? "Error" : (level == Log::Level::Warning ? "Warning" : "Log");
}

bool IsNoise(Log::Level level, std::string_view text) {
  // Only levels below a warning are filtered; a warning that starts with "trans->" is kept.
  return level < Log::Level::Warning && (text.starts_with("trans->") || text.starts_with("--SetUpdateRegionAtt"));
}

/// The names come from a file that anything may have written, so only what looks like a log is removed.
void RemoveLog(std::string_view name) {
  if (!name.starts_with(kLogFileStartName) || Contains(name, '/')) return;
  std::error_code ignored;
  std::filesystem::remove(DataFolder::Get().PathOf(kLogFolder) / name, ignored);
}

}  // namespace

void MyLogSave::OnCreate() {
  m_logFileSavePath = DataFolder::Get().PathOf(kLogFolder) / AddToKeptFiles();
  Log::Info("{}", m_logFileSavePath.string());
  listener.emplace([this](Log::Level level, std::string_view text) { CaptureLogThread(level, text); }, true);
  Log::Info("日志存储测试");
}

void MyLogSave::OnDestroy() {
  // The listener goes first, so that nothing is queued after the last write.
  listener.reset();
  WriteQueued();
}

std::string MyLogSave::AddToKeptFiles() const {
  KeyValueFile& file = KeyValueFile::Open(kSettingFile);
  std::optional<LogSetting> setting = file.Get<LogSetting>(kSettingKey);
  if (!setting) {
    // Without a list nobody would ever count these files, so they are removed. The cut turns
    // "logs/output_x.log" into "output_x.log"; the settings file lacks the prefix and is spared.
    for (const std::string& stray : DataFolder::Get().List(kLogFolder)) RemoveLog(stray.substr(kLogFolder.size() + 1));
    setting.emplace();
  }
  std::vector<std::string>& names = setting->logFileNameList;
  const std::string name = fmt::format("{}{}.log", kLogFileStartName, Stamp());
  std::erase(names, name);  // Two starts within a second share a file.
  // Makes room for the new name: with a limit of 20 and 20 names, the oldest goes and the push
  // brings the list back to 20.
  for (; !names.empty() && std::ssize(names) >= maxLogFileCount; names.erase(names.begin())) RemoveLog(names.front());
  names.push_back(name);
  file.Set(kSettingKey, *setting);
  return name;
}

void MyLogSave::CaptureLogThread(Log::Level level, std::string_view text) {
  if (IsNoise(level, text)) return;
  const std::lock_guard guard(lock);
  threadedLogs.push_back({std::string(text), level});
}

void MyLogSave::WriteQueued() {
  std::vector<Entry> entries;
  {
    const std::lock_guard guard(lock);
    // Swapping keeps the lock short: other threads that log do not wait for the disk.
    entries.swap(threadedLogs);
  }
  if (entries.empty()) return;
  // What cannot be written is dropped: saying so would only queue another line.
  std::ofstream file(m_logFileSavePath, std::ios::app);
  // This is the time of writing, shared by the whole batch, not the moment each line was logged.
  const std::string time = ToDateString(Calendar::Now(), "HH:mm:ss");
  for (const Entry& entry : entries) {
    file << fmt::format("【{}】【{}】【{}】{}\n\n\n", time, static_cast<float>(Time::RealNow()), NameOf(entry.logType),
                        entry.condition);
  }
}

std::filesystem::path MyLogSave::ShareLog() {
  // Puts the lines still waiting into the file before it is packed.
  if (Existing()) Existing()->WriteQueued();
  const DataFolder& data = DataFolder::Get();
  const std::filesystem::path folder = data.PathOf(kReportFolder), archive = folder / ("report_" + Stamp());
  // Clears earlier reports, so only the newest archive remains. The report folder lies outside the
  // packed ones, so the archive never takes itself in.
  RemovePath(folder);
  MakeFolders(folder);
  ZipHelper2::ZipFile({data.PathOf("furnRoom"), data.PathOf(kLogFolder), data.PathOf("SaveFile.es3")}, archive);
  Device::ShareFile(archive);
  return archive;
}

}  // namespace tt
