/*
 * Advances tweens and sequences and raises their callbacks. all() owns the timelines: one phase
 * advances them and another erases the dead, so a callback that kills a timeline does not remove
 * it from under a running loop. MoveTo turns a time into a loop and a fraction, and Show applies
 * these to a value or to the parts of a sequence. Parts do not advance themselves; their sequence
 * calls MoveTo on them.
 */
#include "engine/tween/timeline.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace tt {
namespace {

/// Twelve steps must count as 0.2 s, whatever the rounding.
constexpr double kTolerance = 1e-5;

using Timelines = std::vector<std::unique_ptr<Timeline>>;
Timelines& all();

/// Those started by a callback begin in the next frame, so a tween that restarts itself cannot hold the frame up.
template <class F>
void ForEachLiving(F call) {
  // Goes by index, since a callback may launch a timeline and make the vector reallocate; the
  // Timeline itself stays where it is.
  for (size_t i = 0, count = all().size(); i < count; ++i) {
    Timeline& timeline = *all()[i];
    if (!timeline.IsAlive()) continue;
    bool failed = true;
    Guarded(&timeline, [&] {
      call(timeline);
      failed = false;
    });
    // `failed` is still true when `call` did not run to its end; such a timeline is killed instead
    // of being tried again in the next frame.
    timeline.killed |= failed;
  }
}

Timelines& all() {
  static Timelines& timelines = []() -> Timelines& {
    World::On(Phase::Tweens).Add(Forever(), [] { ForEachLiving([](Timeline& each) { each.Advance(); }); });
    World::On(Phase::Finish).Add(Forever(), [] { std::erase_if(all(), [](auto& each) { return !each->IsAlive(); }); });
    return *new Timelines;
  }();
  return timelines;
}

}  // namespace

Tween Timeline::Launch(std::unique_ptr<Timeline> timeline) {
  return Tween(all().emplace_back(std::move(timeline)).get());
}

std::string Timeline::Describe() const { return "a tween of " + (target ? target.GetObject()->Describe() : "nothing"); }

bool Timeline::IsAlive() const { return !killed && target && (!sequence || (*sequence && (*sequence)->IsAlive())); }

void Timeline::Advance() {
  if (paused || completed || sequence) return;
  elapsed += realTime ? Time::kStep : Time::Delta();
  if (elapsed >= delay - kTolerance) MoveTo(elapsed - delay);
}

void Timeline::Prepare() {
  if (!std::exchange(prepared, true)) ReadStart();
}

void Timeline::MoveTo(double seconds) {
  if (!std::exchange(started, true)) Raise(Tween::Moment::Start);
  if (!IsAlive()) return;
  Prepare();
  const bool atEnd = duration <= 0 ? seconds >= -kTolerance : !IsEndless() && seconds >= Length() - kTolerance;
  // With a duration of 0.5 and 3 loops, 1.2 s gives 2.4 turns: loop 2, fraction 0.4. At the end
  // there are 3 turns but the loop is held at 2, so the fraction is 1 and not the 0 of a fourth
  // loop.
  const double turns = atEnd ? std::max(loops, 1) : (duration > 0 ? std::max(seconds, 0.0) / duration : 0);
  const int loop = static_cast<int>(turns) - (atEnd ? 1 : 0);
  for (; currentLoop < loop && IsAlive(); ++currentLoop) {
    ShowLoop(currentLoop, 1);
    Raise(Tween::Moment::Loop);
    if (loopType != LoopType::Yoyo) Wrap();
  }
  if (!IsAlive()) return;
  currentLoop = loop;
  ShowLoop(loop, static_cast<float>(turns - loop));
  Raise(Tween::Moment::Update);
  // Staying at the end raises completion once, but moving a part back clears `completed`, so it
  // can complete again.
  if (std::exchange(completed, atEnd) || !atEnd || !IsAlive()) return;
  Raise(Tween::Moment::Loop);
  // Dead before the callback, which often starts the successor and kills "the old one".
  killed = !keepAlive && !sequence;
  Raise(Tween::Moment::Complete);
}

void Timeline::ShowLoop(int loop, float fraction) {
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  Show(Eased(ease, backwards ? 1 - fraction : fraction), loopType == LoopType::Incremental ? loop : 0);
}

void Timeline::Raise(Tween::Moment moment) { events[static_cast<size_t>(moment)](); }

void ValueTimeline::StartFrom(Vec4 value) {
  start = value;
  set(glm::mix(get(), value, axes));
}

void ValueTimeline::Reverse() {
  // With the value at 10 and a relative end of 3, it starts at 13 and ends at 10.
  const Vec4 present = get();
  StartFrom(std::exchange(relative, false) ? present + end : end);
  end = present;
}

std::optional<Vec3> ValueTimeline::EndValue() const {
  if (returnsToStart) return std::nullopt;
  return Vec3((relative ? start.value_or(get()) + end : end) * axes);
}

void ValueTimeline::ReadStart() {
  if (!start) start = get();
  // `end` becomes absolute before `change` is taken from it; `relative` is cleared after the turn
  // test, as a relative turn keeps its full angle.
  if (relative) end += *start;
  change = (end - *start) * axes;
  if (shortestTurn && !relative) {
    for (int i = 0; i < 3; ++i) change[i] = DeltaAngle((*start)[i], end[i]);
  }
  relative = false;
  // Until here `duration` holds the speed: a length of 10 at a speed of 5 takes 2 seconds.
  if (speedBased && duration > 0) duration = (courseLength ? courseLength(*start) : glm::length(change)) / duration;
}

void ValueTimeline::Show(float progress, int increments) {
  Vec4 value = course ? course(*start, end, progress) : *start + change * progress;
  if (progress == 1) value = returnsToStart ? *start : end;
  value += change * static_cast<float>(increments);
  set(axes == Vec4(1) ? value : glm::mix(get(), value, axes));
}

void SequenceTimeline::Insert(float seconds, Timeline& part) {
  part.sequence = this;
  // The delay goes into `begin`, because MoveTo counts from after it.
  const Entry entry{part, seconds + part.delay};
  const auto earlier = [](const Entry& a, const Entry& b) { return a.begin < b.begin; };
  entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, earlier), entry);
  duration = std::max(duration, static_cast<float>(entry.begin + part.Length()));
}

void SequenceTimeline::Show(float progress, int) {
  const double now = static_cast<double>(progress) * duration;
  // Going back, the later parts are undone first, so that the earlier ones have the last word.
  const bool back = now < std::exchange(shownAt, now);
  for (size_t i = 0; i < entries.size() && IsAlive(); ++i) {
    Entry& entry = entries[back ? entries.size() - 1 - i : i];
    if (!entry.part || !entry.part->IsAlive()) continue;
    const double local = now - entry.begin;
    // A part that was just left backwards gets one more move: with a begin of 1, going from 1.2 to
    // 0.8 gives a local time of -0.2, which shows its start.
    const bool wasEntered = std::exchange(entry.entered, local >= -kTolerance);
    // Moving a finished part again would overwrite what later parts do to the same property.
    const bool staysDone = entry.part->completed && local >= entry.part->Length() - kTolerance;
    if ((entry.entered || wasEntered) && !staysDone) entry.part->MoveTo(local);
  }
}

void SequenceTimeline::Wrap() {
  shownAt = 0;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    // MoveTo treats -1 as the start, yet it lies below the tolerance, so even a part of no length
    // counts as not completed and can run again.
    if (std::exchange(entry->entered, false) && entry->part && entry->part->IsAlive()) entry->part->MoveTo(-1);
  }
}

void Tweens::Kill(const Object& target) {
  // Only living timelines are visited, so assigning false revives none.
  ForEachLiving([&](Timeline& each) { each.killed = each.target.GetObject() == &target; });
}

void Tweens::Complete(const Object& target) {
  ForEachLiving([&](Timeline& each) {
    if (each.target.GetObject() == &target && !each.sequence) Tween(&each).Complete();
  });
}

bool Tweens::IsTweening(const Object& target) {
  return std::any_of(all().begin(), all().end(), [&](const auto& each) {
    return each->target.GetObject() == &target && Tween(each.get()).IsPlaying();
  });
}

}  // namespace tt
