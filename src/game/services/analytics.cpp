/*
 * Appends analytics events to a size-limited file and times named stretches of play. InitFirebase
 * opens the gate: until the service answers without a problem, events and finished timings are
 * dropped. StartTime and EndTime bracket a timing, while Update collects idle time from touches in
 * between.
 */
#include "game/services/analytics.h"

#include "engine/core/time.h"
#include "engine/device/touches.h"
#include "engine/storage/data_folder.h"

namespace tt {

DEFINE_TYPE(MyFlurry);

void AnalyticsFile::Send(std::string_view name, std::optional<double> time) {
  Value event = Value::Map{{"at", Calendar::UnixSeconds()}, {"event", name}};
  if (time) event.Set("time", static_cast<float>(*time));
  const std::string line = ToJson(event) + '\n';

  // Nothing reads these back, so one that is lost to a full disk or a power cut is not worth a flush or an error.
  DataFolder& data = DataFolder::Get();
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(data.PathOf(kFile), error);
  // The new line is counted before it is written, so the file is moved aside before it would pass
  // the limit. A file that does not exist yet sets the error and skips this.
  if (!error && size + line.size() > kMaxBytes) {
    try {
      RenameFile(data.PathOf(kFile), data.PathOf(kOldFile));
    } catch (const StorageError&) {
      // If the move fails the event is given up, since appending would let the file outgrow its
      // limit.
      return;
    }
  }
  data.Append(kFile, line);
}

void MyFlurry::InitFirebase(std::function<void(bool)> done) {
  service->CheckDependencies([this, done = std::move(done)](const std::string& problem) {
    isFirebaseInit = problem.empty();
    if (!isFirebaseInit) Log::Error("analytics is unavailable: {}", problem);
    if (done) done(isFirebaseInit);
  });
}

void MyFlurry::LogEvent(std::string_view name) {
  MyFlurry& self = Instance();
  if (self.isFirebaseInit) self.service->Send(name, std::nullopt);
}

void MyFlurry::StartTime(const std::string& name) {
  MyFlurry& self = Instance();
  if (self.timer_Dic.contains(name)) Log::Error("有未正常结束的时长-{}", name);
  self.timer_Dic[name] = {.startStamp = Time::Now()};
  self.idleTimes = 0;
  self.isInRoom = true;
  self.lastActive = Time::Now();
}

void MyFlurry::EndTime(const std::string& name) {
  MyFlurry& self = Instance();
  self.isInRoom = false;
  // Closes a pause that is still open, and must come before the timer leaves the map. Started at
  // 100, paused at 130 and ended at 200, a timer has 70 idle and gives 30.
  PauseTime(name, false);
  const auto ended = self.timer_Dic.extract(name);
  if (!ended) return Log::Error("no timer \"{}\" is running", name);
  const double played = Time::Now() - ended.mapped().startStamp - ended.mapped().idleTimes - self.idleTimes;
  if (self.isFirebaseInit) self.service->Send(name, std::max(played, 0.0));
}

void MyFlurry::PauseTime(const std::string& name, bool pause) {
  const auto found = Instance().timer_Dic.find(name);
  if (found == Instance().timer_Dic.end()) return;
  FirebaseTimeItem& timer = found->second;
  timer.idleTimes += Time::Now() - timer.pauseStamp.value_or(Time::Now());
  timer.pauseStamp = pause ? std::optional(Time::Now()) : std::nullopt;
}

void MyFlurry::Update() {
  if (!isInRoom || Touches::All().empty()) return;
  // Touches at 10 and 70 leave a gap of 60, all of which is idle; a gap of 40 adds nothing.
  const double gap = Time::Now() - std::exchange(lastActive, Time::Now());
  if (gap > IDLE_THERSHOLD) idleTimes += gap;
}

}  // namespace tt
