#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/skeleton/animation.h"

namespace tt {

using Keys = std::vector<Keyframe>;

/// An animation while it is being put together. Moves are in pixels, and Channel::Order holds the bone to be drawn next
/// to, counted from 1: positive for above it, negative for below.
struct Clip {
  using Target = std::pair<int, Channel>;

  /// Two keys this far apart make a jump.
  static constexpr float kInstant = 1e-4f;

  /// Plays in `newLength` seconds.
  void Stretch(float newLength);
  /// Is cut short, or holds its last pose until then.
  void Resize(float newLength);
  void Reverse();
  void Repeat(int times);
  /// Rests for so long first.
  void Delay(float seconds);
  /// Runs so much behind, as a loop.
  void Lag(float seconds);
  /// Scales how far it moves from rest.
  void Weigh(float weight);
  /// Becomes its last pose alone.
  void KeepEnd();
  /// Left for right. `twinOf` gives each bone's counterpart, or itself.
  void Mirror(const std::function<int(int)>& twinOf);

  /// Goes on with `next`; each is at rest in what only the other keys.
  void Append(Clip next);
  /// Plays `other` at the same time.
  void Layer(const Clip& other);

  float length = 0;
  std::map<Target, Keys> curves;
  std::vector<SkeletonEvent> events;
};

/// Drops the keys that change the curve by less than `tolerance`.
Keys Simplified(const Keys& keys, float tolerance, bool steps);

}  // namespace tt
