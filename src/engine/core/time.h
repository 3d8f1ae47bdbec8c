#pragma once

#include <cstdint>

namespace tt {

/// The engine's clock. It moves only in whole steps, so a script repeats exactly.
namespace Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;

int64_t Frame();
/// Game seconds since the start, and in this frame. Both follow the time scale.
double Now();
float Delta();
/// Seconds since the start, whatever the time scale.
double RealNow();
float Scale();
void SetScale(float scale);

/// Called by the world, once a step.
void Advance();

}  // namespace Time

/// A moment in the device's time zone.
struct DateTime {
  int year = 0, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int weekday = 0;  ///< 0 is Sunday
};

/// The wall clock.
namespace Calendar {

int64_t UnixSeconds();
DateTime Now();
DateTime LocalTime(int64_t unixSeconds);
/// Leaves the device's clock: it is now `unixSeconds`, and moves on with the engine's steps.
void Pin(int64_t unixSeconds);

}  // namespace Calendar
}  // namespace tt
