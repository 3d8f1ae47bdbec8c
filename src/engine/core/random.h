#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"

/// The game's one source of chance. The same seed gives the same numbers on every machine.
namespace tt::Random {

void Seed(uint64_t seed);

/// From `low` up to but not including `high`; `low` when there is nothing between them.
int Range(int low, int high);
float Range(float low, float high);
/// From 0 up to 1.
float Unit();
inline bool Chance(float probability) { return Unit() < probability; }
Vec2 InsideUnitCircle();

template <class List>
decltype(auto) Pick(const List& list) {
  if (std::empty(list)) throw Error("nothing to pick from");
  return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace tt::Random
