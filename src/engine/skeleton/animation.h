#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tt {

/// What a curve changes. Offsets add to a bone's own values; factors and colours multiply.
enum class Channel : uint32_t { Rotate, X, Y, ShearX, ShearY, ScaleX, ScaleY, Red, Green, Blue, Alpha, Show, Order };
inline constexpr size_t kChannelCount = 13;

constexpr bool IsFactor(Channel channel) { return channel >= Channel::ScaleX && channel <= Channel::Alpha; }
/// These jump from key to key, and are 0 where the animation leaves them alone.
constexpr bool IsDiscrete(Channel channel) { return channel >= Channel::Show; }
constexpr float RestValue(Channel channel) { return IsFactor(channel) ? 1 : 0; }

// The values of Channel::Show. From kShowFirstKey on they count through the skeleton's attachment keys.
inline constexpr int kShowRest = 0;
inline constexpr int kShowNothing = 1;
inline constexpr int kShowOwn = 2;
inline constexpr int kShowFirstKey = 3;

/// What the animations make of one bone and its slot at one moment. Channel::Order is how many places the slot moves.
struct Pose {
  float& operator[](Channel channel) { return values[static_cast<size_t>(channel)]; }
  float operator[](Channel channel) const { return values[static_cast<size_t>(channel)]; }

  std::array<float, kChannelCount> values{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};
};

struct Keyframe {
  float time = 0, value = 0;
};

/// The value at `time` of keys joined by straight lines, or by steps. The first and last hold beyond the ends.
float SampleKeys(std::span<const Keyframe> keys, float time, bool steps);

/// Something that happens at a moment of an animation: a bite, a footstep.
struct SkeletonEvent {
  std::string name;
  float time = 0;

  void Transfer(auto& io) { io(name, time); }
};

/// One named motion of a skeleton. Eases and reuse are worked out by the bake: only straight lines are left.
struct Animation {
  struct Curve {
    Channel channel;
    uint32_t firstKey, keyCount;
  };

  /// Overwrites the channels that this animation keys on that bone.
  void Apply(int bone, float time, Pose& pose) const;
  void Transfer(auto& io) { io(name, duration, reorders, firstCurve, curves, keys, events); }

  std::string name;
  float duration = 0;
  bool reorders = false;
  /// The curves of bone i run from firstCurve[i] to firstCurve[i + 1]. Empty when nothing is keyed.
  std::vector<uint16_t> firstCurve;
  std::vector<Curve> curves;
  std::vector<Keyframe> keys;
  std::vector<SkeletonEvent> events;  ///< by time
};

}  // namespace tt
