/*
 * Carries out what is called on tween and sequence handles. A call finds its timeline through Get
 * and does nothing when none is alive, so a handle may be kept and chained after its change has
 * ended. Options such as the ease or the delay are plain writes into the timeline's fields, while
 * Seek, Rewind and Complete also show another state at once through MoveTo.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace tt {
namespace {

/// Calls `change` if the timeline is there and is a T.
template <class T = Timeline, class F>
void With(Timeline* timeline, F change) {
  // A null pointer fails the cast too, so ended tweens and timelines of another kind are both
  // skipped.
  if (auto* wanted = dynamic_cast<T*>(timeline)) change(*wanted);
}

}  // namespace

Timeline* Tween::Get() const {
  auto* found = static_cast<Timeline*>(timeline.GetObject());
  return found && found->IsAlive() ? found : nullptr;
}

Event<>* Tween::EventAt(Moment moment) const { return Get() ? &Get()->events[static_cast<size_t>(moment)] : nullptr; }

Tween Tween::SetEase(Ease ease) const {
  if (Get()) Get()->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (Get()) Get()->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  With(Get(), [&](Timeline& t) { t.loops = count, t.loopType = type; });
  return *this;
}

Tween Tween::SetSpeedBased() const {
  With<ValueTimeline>(Get(), [](ValueTimeline& t) { t.speedBased = true; });
  return *this;
}

Tween Tween::SetRelative() const {
  With<ValueTimeline>(Get(), [](ValueTimeline& t) { t.relative = true; });
  return *this;
}

Tween Tween::From() const {
  With<ValueTimeline>(Get(), [](ValueTimeline& t) { t.Reverse(); });
  return *this;
}

Tween Tween::From(Vec3 start) const {
  // A Vec3 has no fourth number, so the present one stays: a tint started from a colour keeps its
  // alpha.
  With<ValueTimeline>(Get(), [&](ValueTimeline& t) { t.StartFrom(Vec4(start, t.get().w)); });
  return *this;
}

Tween Tween::SetRealTime() const {
  if (Get()) Get()->realTime = true;
  return *this;
}

Tween Tween::KeepAlive() const {
  if (Get()) Get()->keepAlive = true;
  return *this;
}

void Tween::Kill() const {
  if (Get()) Get()->killed = true;
}

void Tween::Complete() const {
  // An endless timeline must leave here, since Length counts it as a single loop and Seek would
  // stop at the end of that.
  if (!Get() || Get()->IsEndless()) return;
  Get()->Prepare();
  Seek(static_cast<float>(Get()->Length()));
}

Tween Tween::Pause() const {
  if (Get()) Get()->paused = true;
  return *this;
}

Tween Tween::Play() const {
  if (Get()) Get()->paused = false;
  return *this;
}

void Tween::Rewind() const {
  With(Get(), [](Timeline& t) {
    // Without a start value read there is nothing to put back. Elapsed counts the delay, so at 0
    // the delay runs again after Play.
    if (t.prepared) t.MoveTo(-1);
    t.elapsed = 0;
    t.paused = true;
  });
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Seek(float seconds) const {
  With(Get(), [&](Timeline& t) {
    // With a delay of 0.5, Seek(0.2) sets elapsed to 0.7 but moves to 0.2, as MoveTo leaves the
    // delay out.
    t.elapsed = t.delay + seconds;
    t.MoveTo(seconds);
  });
}

bool Tween::IsAlive() const { return Get() != nullptr; }
bool Tween::IsPlaying() const { return Get() && !Get()->paused && !Get()->completed; }
float Tween::Duration() const { return Get() ? static_cast<float>(Get()->Length()) : 0; }
float Tween::Elapsed() const { return Get() ? std::max(static_cast<float>(Get()->elapsed) - Get()->delay, 0.f) : 0; }

std::optional<Vec3> Tween::EndValue() const {
  const auto* value = dynamic_cast<ValueTimeline*>(Get());
  return value ? value->EndValue() : std::nullopt;
}

Wait Tween::operator co_await() const {
  // The handle is copied into the test, so a temporary can be awaited. A paused tween keeps its
  // waiter waiting.
  return Until([tween = *this] { return !tween.Get() || tween.Get()->completed; });
}

Sequence::Sequence(const Object& owner) : Tween(Timeline::Launch(std::make_unique<SequenceTimeline>(owner))) {}

Sequence Sequence::Append(Tween tween) const {
  // Marks the present end, so this tween and any that Join adds after it begin there together.
  With<SequenceTimeline>(Get(), [](SequenceTimeline& t) { t.lastAppendedAt = t.duration; });
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
  With<SequenceTimeline>(Get(), [&](SequenceTimeline& t) { Insert(t.lastAppendedAt, tween); });
  return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
  if (tween) With<SequenceTimeline>(Get(), [&](SequenceTimeline& t) { t.Insert(seconds, *tween.Get()); });
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The exchange yields the old end: a pause of 1 after 2 seconds makes the duration 3 and the
  // mark 2, so a Join that follows starts with the pause.
  With<SequenceTimeline>(
      Get(), [&](SequenceTimeline& t) { t.lastAppendedAt = std::exchange(t.duration, t.duration + seconds); });
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  // Leaves lastAppendedAt alone, so a later Join still starts with the last tween or pause
  // appended.
  return Get() ? InsertCallback(Get()->duration, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float seconds, Action callback) const {
  return Get() ? Insert(seconds, Tweens::After(*Get()->target.GetObject(), 0, std::move(callback))) : *this;
}

}  // namespace tt
