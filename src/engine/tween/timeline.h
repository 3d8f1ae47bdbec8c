#pragma once

// The inside of tweens; only this folder includes it.

#include <array>
#include <memory>

#include "engine/tween/tween.h"

namespace tt {

/// The clock of a tween or sequence: delay, loops, pausing and callbacks.
class Timeline : public Object {
 public:
  Timeline(const Object& target, float duration) : target(&target), duration(duration) {}
  /// Hands a new timeline to the world, which advances it every frame.
  static Tween Launch(std::unique_ptr<Timeline> timeline);

  std::string Describe() const override;
  bool IsAlive() const;
  bool IsEndless() const { return loops < 0; }
  /// Of all the loops, without the delay.
  double Length() const { return static_cast<double>(duration) * std::max(loops, 1); }
  void Advance();
  /// Shows the state this long after the delay, with the callbacks passed on the way forward.
  void MoveTo(double seconds);
  /// Reads the start value, once.
  void Prepare();

  AnyRef target;
  float duration;
  float delay = 0;
  double elapsed = 0;  ///< counts the delay
  Ease ease = Ease::Unset;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool keepAlive = false;
  bool paused = false;
  bool killed = false;
  bool completed = false;
  bool prepared = false;
  std::optional<Ref<Timeline>> sequence;  ///< the one that drives it
  std::array<Event<>, 4> events;

 protected:
  virtual void ReadStart() {}
  /// `progress` is eased; `increments` is how many whole changes an incremental loop has added up.
  virtual void Show(float progress, int increments) = 0;
  /// A restarting loop has gone back to its beginning.
  virtual void Wrap() {}

 private:
  void ShowLoop(int loop, float fraction);
  void Raise(Tween::Moment moment);

  int currentLoop = 0;
  bool started = false;
};

/// Changes up to four numbers.
class ValueTimeline : public Timeline {
 public:
  /// Replaces the straight way from start to end.
  using Course = std::function<Vec4(const Vec4& start, const Vec4& end, float progress)>;

  ValueTimeline(const Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                float duration)
      : Timeline(target, duration), get(std::move(get)), set(std::move(set)), end(end) {}

  void StartFrom(Vec4 value);
  void Reverse();
  std::optional<Vec3> EndValue() const;

  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  Vec4 end;
  Vec4 axes{1};  ///< 1 for each number that takes part
  Course course;
  std::function<float(const Vec4& start)> courseLength;
  bool relative = false;
  bool speedBased = false;
  bool shortestTurn = false;
  bool returnsToStart = false;

 private:
  void ReadStart() override;
  void Show(float progress, int increments) override;

  std::optional<Vec4> start;
  Vec4 change{0};
};

/// Drives other timelines.
class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(const Object& owner) : Timeline(owner, 0) { ease = Ease::Linear; }

  void Insert(float seconds, Timeline& part);

  float lastAppendedAt = 0;

 private:
  struct Entry {
    Ref<Timeline> part;
    double begin;
    bool entered = false;
  };

  void Show(float progress, int increments) override;
  void Wrap() override;

  std::vector<Entry> entries;  ///< by begin
  double shownAt = 0;
};

}  // namespace tt
