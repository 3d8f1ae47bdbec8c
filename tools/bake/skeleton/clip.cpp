/*
 * Edits animation clips as sets of key curves: it changes their timing, weighs and mirrors them,
 * and puts two clips one after the other or on top of each other. Excerpt and Joined do the
 * cutting and splicing that Lag and Append share, and Repeat and Delay are in turn built on
 * Append. Each curve must hold at least one key and be in order of time, since its ends are read
 * without a check. Simplified stands apart and thins out a single curve.
 */
#include "bake/skeleton/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace tt {
namespace {

/// The part of a curve between two times, moved to start at 0, with a key on both ends.
Keys Excerpt(const Keys& keys, Channel channel, float from, float to) {
  const bool steps = IsDiscrete(channel);
  Keys excerpt{{0, SampleKeys(keys, from, steps)}};
  for (const Keyframe key : keys) {
    // Both comparisons are strict because the ends are sampled on their own; a key right on `from`
    // or `to` would otherwise appear twice.
    if (key.time > from && key.time < to) excerpt.push_back({key.time - from, key.value});
  }
  if (to > from) excerpt.push_back({to - from, SampleKeys(keys, to, steps)});
  return excerpt;
}

/// `head` until `seam`, then `tail`.
Keys Joined(const Keys& head, const Keys& tail, Channel channel, float seam) {
  // The head stops an instant early so that differing values at the seam make a jump: with a seam
  // at 0.5 it ends at 0.4999 and the tail starts at 0.5. A head no longer than an instant is left
  // out.
  Keys joined = seam > Clip::kInstant ? Excerpt(head, channel, 0, seam - Clip::kInstant) : Keys();
  for (const Keyframe key : tail) joined.push_back({key.time + seam, key.value});
  return joined;
}

float Combined(Channel channel, float under, float over) {
  if (IsDiscrete(channel)) return over != 0 ? over : under;
  return IsFactor(channel) ? under * over : under + over;
}

bool ChangesSide(Channel channel) {
  return channel == Channel::Rotate || channel == Channel::X || channel == Channel::ShearX ||
         channel == Channel::ShearY;
}

// Expects the first key in `kept` already. Splits at the key furthest from what the two ends alone
// would give; the halves share that key, but only the first adds it, as its own last. With values
// 0, 5, 0 at times 0, 1, 2 and a tolerance of 1, the middle key is 5 off and stays.
void Simplify(std::span<const Keyframe> keys, float tolerance, Keys& kept) {
  const std::array ends{keys.front(), keys.back()};
  const auto errorOf = [&](Keyframe key) { return std::abs(key.value - SampleKeys(ends, key.time, false)); };
  const size_t worst = std::ranges::max_element(keys, {}, errorOf) - keys.begin();
  if (errorOf(keys[worst]) <= tolerance || worst == 0 || worst + 1 == keys.size()) return kept.push_back(keys.back());
  Simplify(keys.first(worst + 1), tolerance, kept);
  Simplify(keys.subspan(worst), tolerance, kept);
}

}  // namespace

void Clip::Stretch(float newLength) {
  const float factor = length > 0 ? newLength / length : 0;
  for (auto& [target, keys] : curves) {
    for (Keyframe& key : keys) key.time *= factor;
  }
  for (SkeletonEvent& event : events) event.time *= factor;
  length = newLength;
}

void Clip::Resize(float newLength) {
  // Sums of times are a little off, and must not lose a jump or an event on the very end.
  if (std::abs(newLength - length) < kInstant) Stretch(newLength);
  for (auto& [target, keys] : curves) {
    // A curve is rebuilt when it is cut, starts late or stops early. One that ends within half an
    // instant of the new length only has its last key moved there.
    if (newLength < length || keys.front().time > 0 || keys.back().time < newLength - kInstant / 2) {
      keys = Excerpt(keys, target.second, 0, newLength);
    }
    keys.back().time = newLength;
  }
  std::erase_if(events, [&](const SkeletonEvent& event) { return event.time > newLength + kInstant; });
  length = newLength;
}

void Clip::Reverse() {
  // Gives each curve a key at 0 and at the full length. Without it, a curve that stopped early
  // would start late once its times are turned round.
  Resize(length);
  for (auto& [target, keys] : curves) {
    std::ranges::reverse(keys);
    for (Keyframe& key : keys) key.time = length - key.time;
  }
  for (SkeletonEvent& event : events) event.time = length - event.time;
}

void Clip::Repeat(int times) {
  // Append changes this clip, so the copies have to come from one taken beforehand.
  const Clip once = *this;
  for (int i = 1; i < times; ++i) Append(once);
}

void Clip::Delay(float seconds) {
  if (seconds <= 0) return;
  Clip delayed;
  delayed.length = seconds;
  delayed.Append(std::move(*this));
  *this = std::move(delayed);
}

void Clip::Lag(float seconds) {
  if (length <= 0) return;
  const float lag = tt::Repeat(seconds, length);
  if (lag < kInstant) return;
  for (auto& [target, keys] : curves) {
    const Channel channel = target.second;
    // With a length of 2 and a lag of 0.5, what ran from 1.5 to 2 now comes first, and what ran
    // from 0 to 1.5 follows from 0.5.
    keys = Joined(Excerpt(keys, channel, length - lag, length), Excerpt(keys, channel, 0, length - lag), channel, lag);
  }
}

void Clip::Weigh(float weight) {
  for (auto& [target, keys] : curves) {
    if (IsDiscrete(target.second)) continue;
    for (Keyframe& key : keys) key.value = LerpUnclamped(RestValue(target.second), key.value, weight);
  }
}

void Clip::KeepEnd() {
  for (auto& [target, keys] : curves) keys = {{0, keys.back().value}};
  events.clear();
  length = 0;
}

void Clip::Mirror(const std::function<int(int)>& twinOf) {
  std::map<Target, Keys> mirrored;
  for (auto& [target, keys] : curves) {
    const auto [bone, channel] = target;
    for (Keyframe& key : keys) {
      if (ChangesSide(channel)) key.value = -key.value;
      // Zero names no bone, so it must not reach `twinOf`. Otherwise -3 means below bone 2; if its
      // twin is bone 5, the value becomes -6.
      if (channel != Channel::Order || key.value == 0) continue;
      key.value = std::copysign(static_cast<float>(twinOf(static_cast<int>(std::abs(key.value)) - 1) + 1), key.value);
    }
    // Collected in a new map, because writing in place would overwrite the twin's curve before its
    // turn came.
    mirrored[{twinOf(bone), channel}] = std::move(keys);
  }
  curves = std::move(mirrored);
}

void Clip::Append(Clip next) {
  // Without these rest keys, a curve that `next` lacks would hold its last value instead of
  // returning to rest.
  for (const auto& [target, keys] : curves) next.curves.try_emplace(target, Keys{{0, RestValue(target.second)}});
  next.Resize(next.length);
  for (const auto& [target, tail] : next.curves) {
    Keys& keys = curves.try_emplace(target, Keys{{0, RestValue(target.second)}}).first->second;
    keys = Joined(keys, tail, target.second, length);
  }
  // Must run before `length` grows, since it is still the time of the seam here.
  for (const SkeletonEvent& event : next.events) events.push_back({event.name, event.time + length});
  length += next.length;
}

void Clip::Layer(const Clip& other) {
  for (const auto& [target, over] : other.curves) {
    const auto [entry, isNew] = curves.try_emplace(target, over);
    if (isNew) continue;
    const Channel channel = target.second;
    const bool steps = IsDiscrete(channel);
    Keys both;
    // Needs both curves sorted by time. A time that both have is taken once, and the value copied
    // here is replaced below.
    std::ranges::set_union(entry->second, over, std::back_inserter(both), {}, &Keyframe::time, &Keyframe::time);
    for (Keyframe& key : both) {
      key.value = Combined(channel, SampleKeys(entry->second, key.time, steps), SampleKeys(over, key.time, steps));
    }
    entry->second = std::move(both);
  }
  events.insert(events.end(), other.events.begin(), other.events.end());
  length = std::max(length, other.length);
}

Keys Simplified(const Keys& keys, float tolerance, bool steps) {
  Keys kept{keys.front()};
  if (steps) {
    for (const Keyframe key : keys) {
      if (key.value != kept.back().value) kept.push_back(key);
    }
  } else if (keys.size() > 1) {
    Simplify(keys, tolerance, kept);
  }
  if (kept.size() == 2 && kept[0].value == kept[1].value) kept.pop_back();
  return kept;
}

}  // namespace tt
