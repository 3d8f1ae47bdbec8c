/*
 * Turns an animation's keyed curves into one bone's channel values at a given time.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

#include "engine/core/math.h"

namespace tt {

float SampleKeys(std::span<const Keyframe> keys, float time, bool steps) {
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, Keyframe key) { return t < key.time; });
  if (next == keys.begin()) return next->value;
  const Keyframe last = *(next - 1);
  if (steps || next == keys.end()) return last.value;
  // Here last.time <= time < next->time, so the divisor is above 0. Keys (0, 10) and (2, 20) give
  // 12.5 at 0.5.
  return LerpUnclamped(last.value, next->value, (time - last.time) / (next->time - last.time));
}

void Animation::Apply(int bone, float time, Pose& pose) const {
  if (firstCurve.empty()) return;
  for (size_t i = firstCurve[bone]; i < firstCurve[bone + 1]; ++i) {
    const Curve& curve = curves[i];
    const bool discrete = IsDiscrete(curve.channel);
    const float value = SampleKeys({keys.data() + curve.firstKey, curve.keyCount}, time, discrete);
    // A discrete 0 leaves the channel as it was, so what the pose already holds survives.
    if (!discrete || value != 0) pose[curve.channel] = value;
  }
}

}  // namespace tt
