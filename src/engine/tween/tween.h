#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace tt {

class Node;
class Timeline;

ENUM(LoopType, Restart, Yoyo, Incremental);
inline constexpr int kLoopForever = -1;

/// A handle to a running change. It plays by itself from this frame on, and dies with its target; once it has ended
/// or been killed the handle tests false and every call on it does nothing.
///
///   Tweens::LocalMoveY(node(), 2, 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Toaster::Ping);
///   co_await Tweens::Fade(*glow, 0, 1);
class Tween {
 public:
  Tween() = default;
  explicit Tween(AnyRef timeline) : timeline(timeline) {}

  Tween SetEase(Ease ease) const;
  /// The start value is read when the delay is over.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// The duration given was a speed, in units a second.
  Tween SetSpeedBased() const;
  /// The value given was a change from the start.
  Tween SetRelative() const;
  /// Jumps to the value given, and goes back to the present one.
  Tween From() const;
  /// Starts from this value instead of the present one.
  Tween From(Vec3 start) const;
  Tween From(float start) const { return From(Vec3(start)); }
  /// Ignores the time scale.
  Tween SetRealTime() const;
  /// Stays after it has completed, so that it can be rewound or restarted.
  Tween KeepAlive() const;

  /// Callbacks have an owner, as all handlers do, and are not called once it is gone.
  template <class O, class F>
  Tween OnStart(O* owner, F handler) const {
    return Listen(Moment::Start, owner, std::move(handler));
  }
  template <class O, class F>
  Tween OnUpdate(O* owner, F handler) const {
    return Listen(Moment::Update, owner, std::move(handler));
  }
  /// At the end of each loop.
  template <class O, class F>
  Tween OnLoop(O* owner, F handler) const {
    return Listen(Moment::Loop, owner, std::move(handler));
  }
  template <class O, class F>
  Tween OnComplete(O* owner, F handler) const {
    return Listen(Moment::Complete, owner, std::move(handler));
  }

  /// Stops where it is, without completing.
  void Kill() const;
  /// Jumps to the end and completes. An endless tween has none and goes on.
  void Complete() const;
  Tween Pause() const;
  Tween Play() const;
  /// Back to the start, paused.
  void Rewind() const;
  void Restart() const;
  /// To this many seconds after the delay.
  void Seek(float seconds) const;

  bool IsAlive() const;
  explicit operator bool() const { return IsAlive(); }
  bool IsPlaying() const;
  float Duration() const;
  float Elapsed() const;
  /// Where the value is heading. A tween of one axis fills only that axis. Nothing for a sequence, a punch or a shake.
  std::optional<Vec3> EndValue() const;
  /// Resumes when the tween has completed or been killed.
  Wait operator co_await() const;

  enum class Moment { Start, Update, Loop, Complete };

 protected:
  friend class Sequence;
  Timeline* Get() const;

 private:
  Event<>* EventAt(Moment moment) const;
  template <class O, class F>
  Tween Listen(Moment moment, O* owner, F handler) const {
    if (Event<>* event = EventAt(moment)) event->Add(owner, std::move(handler));
    return *this;
  }

  AnyRef timeline;
};

/// Tweens, pauses and callbacks on one time line. Set a tween's options before adding it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// The sequence dies with its owner, and its callbacks may capture it.
  explicit Sequence(const Object& owner);

  Sequence Append(Tween tween) const;
  /// Starts together with the last one appended.
  Sequence Join(Tween tween) const;
  Sequence Insert(float seconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float seconds, Action callback) const;
};

/// Which way round a rotation goes.
enum class Turn {
  Shortest,
  Exact,  ///< through every degree between the angles as written, so 0 to 720 is two turns
};

enum class PathShape { Straight, Smooth };

namespace Tweens {

Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveZ(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween LocalMoveZ(Node& node, float to, float seconds);
Tween Rotate(Node& node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Node& node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween Scale(Node& node, Vec3 to, float seconds);
inline Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);

/// Hops `hops` times, each `height` above the straight way.
Tween Jump(Node& node, Vec3 to, float height, int hops, float seconds);
Tween LocalJump(Node& node, Vec3 to, float height, int hops, float seconds);
/// From where the node is through each point, at an even pace.
Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight);
Tween LocalPath(Node& node, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight);
/// The way that a smooth path takes: a Catmull-Rom curve through the points, as many short straight pieces, so that a
/// cable or a track can be drawn where the path runs.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points);

// These swing out and die away, ending where they began; `vibrato` is swings a second. All are local.
Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10);
Tween PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato = 10);
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10);
Tween ShakePosition(Node& node, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Node& node, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeScale(Node& node, Vec3 strength, float seconds, int vibrato = 10);

/// Any value of up to four numbers. `get` and `set` are never called once `target` is gone.
Tween OfVector(const Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);
Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Between(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Between(const Object& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);

/// For anything with a public `color`: sprites, skeletons, images, texts.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
  const auto get = [&target] { return Vec4(target.color.r, target.color.g, target.color.b, target.color.a); };
  const auto set = [&target](Vec4 v) { target.color = {v.x, v.y, v.z, v.w}; };
  return OfVector(target, get, set, {to.r, to.g, to.b, to.a}, seconds);
}
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
  return To(
      target, [&target] { return target.color.a; }, [&target](float a) { target.color.a = a; }, alpha, seconds);
}

/// Calls back after a time. Unlike a routine, it goes on while the owner is inactive.
Tween After(const Object& owner, float seconds, Action callback);

/// Every tween of this target: the node for a placement, the component for a colour, the owner for the rest.
void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);

}  // namespace Tweens
}  // namespace tt
