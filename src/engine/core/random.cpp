/*
 * Draws each number from one 64-bit state, so the order of calls matters as much as the seed.
 */
#include "engine/core/random.h"

namespace tt::Random {
namespace {

uint64_t state = 0;

/// SplitMix64: the standard distributions differ between libraries, and a replay must not.
uint64_t Next() {
  uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

}  // namespace

void Seed(uint64_t seed) { state = seed; }

int Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, as the difference may not fit in an int: the full range gives 4294967295.
  const auto count = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

float Range(float low, float high) { return LerpUnclamped(low, high, Unit()); }

float Unit() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds to 1.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

Vec2 InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // The root spreads points evenly by area; without it they would crowd the centre.
  return std::sqrt(Unit()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace tt::Random
