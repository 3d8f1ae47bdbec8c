/*
 * Keeps the step count and game time in file-level variables that Advance moves forward, and reads
 * the calendar from the device or, once pinned, from the step count.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace tt {
namespace {

int64_t frame = 0;
double now = 0;
float delta = Time::kStep;
float timeScale = 1;
/// With a pinned calendar, what the wall clock read at frame 0.
std::optional<int64_t> pinnedStart;

}  // namespace

int64_t Time::Frame() { return frame; }
double Time::Now() { return now; }
float Time::Delta() { return delta; }
double Time::RealNow() { return static_cast<double>(frame) / kStepsPerSecond; }
float Time::Scale() { return timeScale; }
void Time::SetScale(float scale) { timeScale = std::max(scale, 0.f); }

void Time::Advance() {
  ++frame;
  // Worked out anew at each step, so a changed scale shows in Delta and Now from the next Advance
  // on.
  delta = kStep * timeScale;
  now += static_cast<double>(timeScale) / kStepsPerSecond;
}

int64_t Calendar::UnixSeconds() {
  return pinnedStart ? *pinnedStart + frame / Time::kStepsPerSecond : std::time(nullptr);
}

DateTime Calendar::Now() { return LocalTime(UnixSeconds()); }

DateTime Calendar::LocalTime(int64_t unixSeconds) {
  const std::time_t moment = unixSeconds;
  std::tm local{};
  localtime_r(&moment, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     local.tm_wday};
}

// Takes off the seconds already stepped: pinning 1000 at frame 120 stores 998, and UnixSeconds
// then gives 998 + 120 / 60 = 1000.
void Calendar::Pin(int64_t unixSeconds) { pinnedStart = unixSeconds - frame / Time::kStepsPerSecond; }

}  // namespace tt
