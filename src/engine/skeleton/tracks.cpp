/*
 * Keeps time for the animations on a skeleton's tracks, sends their events and works out a bone's
 * pose on request. A track owns its current entry, whose `next` leads to what is queued and whose
 * `from` leads to what it blends out of. Play goes straight to Start, while Queue leaves an entry
 * for Advance to start when it is due. Entries that are finished with wait in `ended` until the
 * next Advance, so that a listener's caller outlives the call.
 */
#include "engine/skeleton/tracks.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace tt {
namespace {

/// Steps of 1/60 s do not add up exactly; without this slack an animation of 0.5 s might take 31 of them.
constexpr double kTimeSlack = 1e-5;

Pose Blend(const Pose& from, Pose to, float share) {
  to[Channel::Rotate] = from[Channel::Rotate] + DeltaAngle(from[Channel::Rotate], to[Channel::Rotate]);
  // Channels before Show are blended; Show itself is taken from the incoming pose at once.
  for (size_t i = 0; i < static_cast<size_t>(Channel::Show); ++i) {
    to.values[i] = LerpUnclamped(from.values[i], to.values[i], share);
  }
  return to;
}

}  // namespace

TrackEntry::TrackEntry(Tracks& owner, int track, const Animation& animation, std::string_view name, bool loop)
    : owner(owner), animation(animation), name(name), track(track), loop(loop) {}

float TrackEntry::AnimationTime() const {
  const double duration = Duration();
  // With a duration of 2, a time of 4.5 shows 0.5 in a loop and holds 2 otherwise. A loop of no
  // length must not reach fmod, which would give NaN.
  const auto played = static_cast<float>(loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration));
  return reverse ? Duration() - played : played;
}

TrackEntry& TrackEntry::SetTime(float seconds) {
  time = std::max(seconds, 0.f);
  // A jump back before the end lets the entry complete again. A jump past the end does not
  // complete it; that is left to the next step that moves time.
  completed = completed && time >= Duration();
  owner.Touch();
  return *this;
}

TrackEntry& TrackEntry::SetTimeScale(float scale) {
  timeScale = std::max(scale, 0.f);
  return *this;
}

TrackEntry& TrackEntry::SetMix(float seconds) {
  mixDuration = seconds;
  owner.Touch();
  return *this;
}

TrackEntry& TrackEntry::SetReverse(bool backwards) {
  reverse = backwards;
  owner.Touch();
  return *this;
}

TrackEntry& TrackEntry::SetLoop(bool looping) {
  loop = looping;
  owner.Touch();
  return *this;
}

Wait TrackEntry::operator co_await() const {
  return Until([entry = Ref<const TrackEntry>(this)] { return !entry || entry->completed || entry->replaced; });
}

Pose TrackEntry::Sample(int bone, const Pose& below) const {
  Pose pose = below;
  animation.Apply(bone, AnimationTime(), pose);
  // Both sides start from the same `below`, and `from` may itself be mixing, so this recurses down
  // the chain. IsMixing also keeps a zero mixDuration out of the division. At 0.05 s of a 0.2 s
  // mix, the new pose has a share of a quarter.
  return IsMixing() ? Blend(from->Sample(bone, below), pose, mixTime / mixDuration) : pose;
}

std::unique_ptr<TrackEntry> Tracks::MakeEntry(int track, const Animation* animation, std::string_view name, bool loop,
                                              float mix) {
  static const Animation rest;
  if (track < 0) throw Error("there is no track {}", track);
  if (track >= Count()) current.resize(track + 1);
  std::unique_ptr<TrackEntry> entry(new TrackEntry(*this, track, animation ? *animation : rest, name, loop));
  entry->mixDuration = mix;
  return entry;
}

TrackEntry& Tracks::Play(int track, const Animation* animation, std::string_view name, bool loop, float mix) {
  return Start(MakeEntry(track, animation, name, loop, mix));
}

TrackEntry& Tracks::Queue(int track, const Animation* animation, std::string_view name, bool loop, float mix,
                          float delay) {
  TrackEntry* last = Current(track);
  if (!last) return Play(track, animation, name, loop, mix);
  while (last->next) last = last->next.get();
  last->next = MakeEntry(track, animation, name, loop, mix);
  last->next->delay = delay;
  return *last->next;
}

TrackEntry& Tracks::Start(std::unique_ptr<TrackEntry> entry) {
  TrackEntry& started = *entry;
  // The new entry is in place before listeners are told, so one that asks for the current entry
  // already gets it.
  std::unique_ptr<TrackEntry> old = std::exchange(current[started.track], std::move(entry));
  Touch();
  if (old) {
    TrackEntry& interrupted = *old;
    interrupted.replaced = true;
    DropQueue(interrupted);
    // One that was replaced in the frame it started has never been seen, so there is nothing of it to blend from.
    started.from = interrupted.advanced ? std::move(old) : std::move(interrupted.from);
    Tell(&AnimationListeners::onInterrupt, interrupted);
    // Does nothing if `old` became the new entry's `from`; its onEnd then comes when that blend is
    // over.
    End(std::move(old));
  }
  // A listener told above may already have replaced the new entry.
  if (!started.replaced) Tell(&AnimationListeners::onStart, started);
  return started;
}

void Tracks::Clear(int track) {
  if (!Current(track)) return;
  Touch();
  DropQueue(*current[track]);
  // The move empties the track before onEnd is told, so an entry that a listener plays here stays.
  End(std::move(current[track]));
}

void Tracks::Abandon(std::shared_ptr<const void> animations) {
  Touch();
  for (std::unique_ptr<TrackEntry>& entry : current) {
    if (!entry) continue;
    // Releases whoever awaits the entry, as no event will.
    entry->replaced = true;
    DropQueue(*entry);
    ended.push_back(std::move(entry));
  }
  if (!ended.empty()) abandoned.push_back(std::move(animations));
}

void Tracks::Advance(float seconds) {
  // Entries go first, as they refer to animations that `abandoned` keeps alive.
  ended.clear();
  abandoned.clear();
  for (int track = 0; track < Count(); ++track) {
    TrackEntry* entry = Current(track);
    if (!entry) continue;
    AdvanceBlends(*entry, seconds);
    const bool reachedEnd = !entry->replaced && AdvanceTime(*entry, seconds);
    if (!entry->next) continue;
    const float delay = entry->next->delay;
    // An entry that completed in an earlier step is still over, unless it loops: then the next one
    // waits for the end of the current round.
    const bool isOver = reachedEnd || (entry->completed && (!entry->loop || entry->Duration() == 0));
    if (delay > 0 ? entry->time + kTimeSlack >= delay : isOver) Start(std::move(entry->next));
  }
}

void Tracks::AdvanceBlends(TrackEntry& entry, float seconds) {
  for (TrackEntry* each = &entry; each->from; each = each->from.get()) {
    Touch();
    each->mixTime += seconds;
    each->from->time += seconds * each->from->timeScale;
    // Nothing older shows through a finished blend, so End takes the whole chain behind it, oldest
    // told first.
    if (!each->IsMixing()) return End(std::move(each->from));
  }
}

bool Tracks::AdvanceTime(TrackEntry& entry, float seconds) {
  const double duration = entry.Duration();
  const bool repeats = entry.loop && duration > 0;
  const double before = entry.time;
  const bool isFirstStep = !std::exchange(entry.advanced, true);
  entry.time += seconds * entry.timeScale;
  if (entry.time == before || (entry.completed && !repeats)) return false;

  Touch();
  const double from = before + kTimeSlack, to = entry.time + kTimeSlack;
  // Sent events lie after the first bound and up to the second, so steps that meet share no event.
  // The first step opens just before its start, to take in an event at 0 s.
  SendEvents(entry, isFirstStep ? before - kTimeSlack : from, to);
  // For a loop of 2 s, going from 3.9 to 4.1 raises the round from 1 to 2, which is an end.
  const bool reachedEnd = repeats ? std::floor(to / duration) > std::floor(from / duration) : to >= duration;
  if (!reachedEnd || entry.replaced) return false;
  entry.completed = true;
  Tell(&AnimationListeners::onComplete, entry);
  return true;
}

void Tracks::SendEvents(TrackEntry& entry, double from, double to) {
  const std::vector<SkeletonEvent>& events = entry.animation.events;
  if (events.empty()) return;
  const double duration = entry.Duration();
  const auto roundOf = [&](double time) { return entry.loop && duration > 0 ? std::max(time / duration, 0.0) : 0; };
  // A step may span rounds: with a duration of 2 and an event at 0.5, going from 1.9 to 2.6 skips
  // round 0's event and sends round 1's, due at 2.5.
  for (auto round = static_cast<int64_t>(roundOf(from)); round <= static_cast<int64_t>(roundOf(to)); ++round) {
    for (size_t i = 0; i < events.size() && !entry.replaced; ++i) {
      const SkeletonEvent& event = events[entry.reverse ? events.size() - 1 - i : i];
      const double due = static_cast<double>(round) * duration + (entry.reverse ? duration - event.time : event.time);
      if (due <= from || due > to) continue;
      entry.onEvent(entry, event);
      listeners.onEvent(entry, event);
    }
  }
}

void Tracks::DropQueue(TrackEntry& entry) {
  // Each queued entry is moved to the back of `ended`, and the one behind it is then fetched from
  // there. They never started, so no listener is told.
  for (std::unique_ptr<TrackEntry> queued = std::move(entry.next); queued; queued = std::move(ended.back()->next)) {
    queued->replaced = true;
    ended.push_back(std::move(queued));
  }
}

void Tracks::End(std::unique_ptr<TrackEntry> entry) {
  if (!entry) return;
  // Refers to the entry itself, not its place in the vector, so it stays valid when the calls
  // below make `ended` grow.
  TrackEntry& ending = *ended.emplace_back(std::move(entry));
  ending.replaced = true;
  End(std::move(ending.from));
  Tell(&AnimationListeners::onEnd, ending);
}

void Tracks::Tell(Hook hook, TrackEntry& entry) const {
  (entry.*hook)(entry);
  (listeners.*hook)(entry);
}

Pose Tracks::Sample(int bone) const {
  Pose pose;
  for (const auto& entry : current) {
    if (entry) pose = entry->Sample(bone, pose);
  }
  return pose;
}

bool Tracks::Reorders() const {
  // Entries that are only being blended out of do not count.
  return std::ranges::any_of(current, [](const auto& entry) { return entry && entry->animation.reorders; });
}

}  // namespace tt
