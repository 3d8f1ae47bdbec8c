#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/animation.h"
#include "engine/tasks/task.h"

namespace tt {

class Tracks;
class TrackEntry;

/// What is told of animations as they play. An entry's own listeners hear first, then the skeleton's.
struct AnimationListeners {
  /// It became the current one of its track.
  Event<TrackEntry&> onStart;
  Event<TrackEntry&, const SkeletonEvent&> onEvent;
  /// It reached its end; a loop does so on every round. One that was replaced before then never completes.
  Event<TrackEntry&> onComplete;
  /// Another took its place.
  Event<TrackEntry&> onInterrupt;
  /// It has no effect on the pose any more, and is about to go.
  Event<TrackEntry&> onEnd;
};

/// One playing, or queued, animation. Keep it as a Ref: it goes soon after it has been replaced.
///
///   co_await skeleton->Play("dian").SetMix(0).SetReverse(true);
class TrackEntry : public Object, public AnimationListeners {
 public:
  /// Empty for the rest pose.
  const std::string& Name() const { return name; }
  int Track() const { return track; }
  bool Loops() const { return loop; }
  float Duration() const { return animation.duration; }
  /// Seconds played; it runs on past the duration.
  float Time() const { return static_cast<float>(time); }
  /// The moment of the animation that shows.
  float AnimationTime() const;
  float TimeScale() const { return timeScale; }
  float Mix() const { return mixDuration; }
  /// Whether it has reached its end at least once.
  bool IsComplete() const { return completed; }

  /// Jumps; the events passed over are not sent.
  TrackEntry& SetTime(float seconds);
  /// 0 freezes it.
  TrackEntry& SetTimeScale(float scale);
  /// Seconds in which it blends in over what played before.
  TrackEntry& SetMix(float seconds);
  TrackEntry& SetReverse(bool backwards);
  TrackEntry& SetLoop(bool looping);

  /// Waits until it completes, or is replaced or dropped.
  Wait operator co_await() const;
  std::string Describe() const override { return "the animation \"" + name + "\""; }

 private:
  friend class Tracks;

  TrackEntry(Tracks& owner, int track, const Animation& animation, std::string_view name, bool loop);
  Pose Sample(int bone, const Pose& below) const;
  bool IsMixing() const { return from && mixTime < mixDuration; }

  Tracks& owner;
  const Animation& animation;
  std::string name;
  int track;
  double time = 0;
  float timeScale = 1;
  float mixDuration = 0, mixTime = 0;
  float delay = 0;
  bool loop;
  bool reverse = false;
  bool advanced = false;
  bool completed = false;
  bool replaced = false;
  std::unique_ptr<TrackEntry> from;  ///< what it is blending out of
  std::unique_ptr<TrackEntry> next;  ///< what is queued behind it
};

/// The animations playing on one skeleton. A higher track overrides the channels that it keys. It keeps time and sends
/// events; poses are worked out only when asked for, one bone at a time.
class Tracks {
 public:
  explicit Tracks(AnimationListeners& listeners) : listeners(listeners) {}

  /// A null animation is the rest pose.
  TrackEntry& Play(int track, const Animation* animation, std::string_view name, bool loop, float mix);
  TrackEntry& Queue(int track, const Animation* animation, std::string_view name, bool loop, float mix, float delay);
  void Clear(int track);
  /// Empties every track without a word. `animations` is kept alive for as long as the entries may still be in use.
  void Abandon(std::shared_ptr<const void> animations);
  int Count() const { return static_cast<int>(current.size()); }
  TrackEntry* Current(int track) const { return track >= 0 && track < Count() ? current[track].get() : nullptr; }

  void Advance(float seconds);
  Pose Sample(int bone) const;
  bool Reorders() const;

  /// Changes whenever a pose might have.
  uint64_t Version() const { return version; }
  void Touch() { ++version; }

 private:
  using Hook = Event<TrackEntry&> AnimationListeners::*;

  std::unique_ptr<TrackEntry> MakeEntry(int track, const Animation* animation, std::string_view name, bool loop,
                                        float mix);
  TrackEntry& Start(std::unique_ptr<TrackEntry> entry);
  void AdvanceBlends(TrackEntry& entry, float seconds);
  /// True when it reached an end.
  bool AdvanceTime(TrackEntry& entry, float seconds);
  void SendEvents(TrackEntry& entry, double from, double to);
  void DropQueue(TrackEntry& entry);
  void End(std::unique_ptr<TrackEntry> entry);
  void Tell(Hook hook, TrackEntry& entry) const;

  AnimationListeners& listeners;
  std::vector<std::unique_ptr<TrackEntry>> current;
  /// Listeners may replace the very entry that is calling them, so entries are only freed between steps.
  std::vector<std::unique_ptr<TrackEntry>> ended;
  std::vector<std::shared_ptr<const void>> abandoned;
  uint64_t version = 1;
};

}  // namespace tt
