/*
 * Keeps the started coroutines in one list and resumes those whose wait is over. Awaiting a `Wait`
 * reaches `Wait::await_suspend`, which hands the innermost coroutine and the wait to
 * `RunningTask::current`, the routine that `Run` has put on the stack. `ResumeDue` walks the list
 * for waits on frames, time and conditions, and `ResumeAtEndOfFrame` for the rest. Stopping a
 * routine leaves its entry in the list; `Sweep` takes ended ones out after a walk, so that indices
 * hold during it.
 */
#include "engine/tasks/task.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace tt {

/// A started routine: its outermost task, and the innermost one with what it is waiting for.
class RunningTask : public Object {
 public:
  // `this->task` because the parameter of that name is already moved from; `task` must stay
  // declared before `waiting`.
  RunningTask(const Object& owner, Task task, std::string_view name)
      : owner(&owner), name(name), task(std::move(task)), waiting(this->task.handle) {}

  bool IsOver() const { return stopped || !owner; }
  bool BelongsTo(const Object& object) const { return !lasting && owner.GetObject() == &object; }
  bool IsNamed(std::string_view other) const { return name == other; }
  bool WaitsForEndOfFrame() const { return wait.kind == Wait::Kind::EndOfFrame; }

  // With one task awaiting another, `innermost` is the inner one, and `Resume` continues it
  // directly. The time comes from the clock that `IsDue` will compare it with, so `wait` must be
  // set first.
  void Suspend(std::coroutine_handle<> innermost, Wait newWait) {
    waiting = innermost;
    wait = std::move(newWait);
    suspendedFrame = Time::Frame();
    suspendedTime = wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
  }

  void Resume() {
    Run([&] {
      if (waiting) waiting.resume();
      if (!task.await_ready()) return;
      // Set before `await_resume`, which throws again what the routine threw. An empty task also
      // ends here, on its first resume.
      stopped = true;
      task.await_resume();
    });
  }

  // The test goes through `Run` because a condition is game code: it may throw, which leaves `due`
  // false, or stop this very routine, which `Resume` then notices.
  void ResumeIfDue() {
    bool due = false;
    Run([&] { due = IsDue(); });
    if (due) Resume();
  }

  // A coroutine that is executing cannot be destroyed, so `Run` calls this again once it has
  // returned. Destroying the outermost frame takes the awaited tasks in it along. `waiting` then
  // dangles, but `Run` turns ended routines away.
  void Stop() {
    stopped = true;
    if (!onStack) task = {};
  }

  static inline RunningTask* current = nullptr;
  bool lasting = false;

 private:
  /// Whatever game code does meanwhile, this routine's frames stay until it has returned.
  template <class F>
  void Run(F call) {
    if (IsOver()) return;
    // Routines nest: when A starts B, `current` goes from A to B and back to A, so that A's next
    // wait is recorded for A.
    RunningTask* const outer = std::exchange(current, this);
    onStack = true;
    bool failed = true;
    Guarded(owner, [&] {
      call();
      failed = false;
    });
    onStack = false;
    current = outer;
    if (failed || IsOver()) Stop();
  }

  bool IsDue() const {
    // Sixty steps must count as a second, and 0.1f as six steps, whatever the rounding.
    constexpr double kTolerance = 1e-5;
    const int64_t framesPassed = Time::Frame() - suspendedFrame;
    // No wait ends in the frame it began in, so `Seconds(0)` lasts until the next one. `Frames(3)`
    // begun in frame 10 is due in frame 13.
    if (framesPassed == 0) return false;
    switch (wait.kind) {
      case Wait::Kind::Frames:
        return static_cast<double>(framesPassed) >= wait.amount;
      case Wait::Kind::Seconds:
        return Time::Now() - suspendedTime >= wait.amount - kTolerance;
      case Wait::Kind::RealSeconds:
        return Time::RealNow() - suspendedTime >= wait.amount - kTolerance;
      case Wait::Kind::Condition:
        return wait.condition();
      case Wait::Kind::EndOfFrame:
        return false;
    }
    return false;
  }

  AnyRef owner;
  std::string name;
  Task task;
  std::coroutine_handle<> waiting;
  Wait wait;
  int64_t suspendedFrame = 0;
  double suspendedTime = 0;
  bool stopped = false;
  bool onStack = false;
};

namespace {

/// In the order started. Walked by index, since a routine may start others.
std::vector<std::unique_ptr<RunningTask>>& all() {
  // Never deleted, so leaving the program destroys no routine that is still listed.
  static auto& routines = *new std::vector<std::unique_ptr<RunningTask>>;
  return routines;
}

template <class Predicate>
void StopWhere(Predicate matches) {
  for (size_t i = 0; i < all().size(); ++i) {
    if (matches(*all()[i])) all()[i]->Stop();
  }
}

void Sweep() {
  // Destroying a routine's locals may run game code that starts others. That happens here, while
  // the list is walked by index, and not while `erase_if` is moving its elements.
  StopWhere([](const RunningTask& routine) { return routine.IsOver(); });
  std::erase_if(all(), [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace

bool Wait::await_ready() const {
  // `Frames(0)` and a condition that already holds go on without suspending.
  return (kind == Kind::Frames && amount <= 0) || (kind == Kind::Condition && condition());
}

void Wait::await_suspend(std::coroutine_handle<> waiting) { RunningTask::current->Suspend(waiting, std::move(*this)); }

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

void Routine::Stop() const {
  if (running) static_cast<RunningTask*>(running.GetObject())->Stop();
}

bool Routine::IsRunning() const { return running && !static_cast<RunningTask*>(running.GetObject())->IsOver(); }

Wait Routine::operator co_await() const {
  // Holds a copy of the handle, so the awaited one may be a temporary. The wait ends however the
  // routine did, and an error in it is not passed on.
  return Until([routine = *this] { return !routine.IsRunning(); });
}

Routine Routines::Start(const Object& owner, Task task, std::string_view name) {
  // Refers to the routine and not to its slot in the list, which may move when the first step
  // starts others.
  RunningTask& routine = *all().emplace_back(std::make_unique<RunningTask>(owner, std::move(task), name));
  routine.Resume();
  return Routine(&routine);
}

Routine Routines::StartLasting(const Object& owner, Task task) {
  RunningTask& routine = *all().emplace_back(std::make_unique<RunningTask>(owner, std::move(task), ""));
  // Set before the first step, so that a `StopAll` in there already passes it by.
  routine.lasting = true;
  routine.Resume();
  return Routine(&routine);
}

void Routines::Stop(const Object& owner, std::string_view name) {
  StopWhere([&](const RunningTask& routine) { return routine.BelongsTo(owner) && routine.IsNamed(name); });
}

void Routines::StopAll(const Object& owner) {
  StopWhere([&](const RunningTask& routine) { return routine.BelongsTo(owner); });
}

void Routines::ResumeDue() {
  // Routines started during the walk are reached too, but are not due in the frame they began
  // waiting in.
  for (size_t i = 0; i < all().size(); ++i) all()[i]->ResumeIfDue();
}

void Routines::ResumeAtEndOfFrame() {
  // Those started here wait for the next frame's end, or one that restarts itself would never let this frame finish.
  for (size_t i = 0, count = all().size(); i < count; ++i) {
    if (all()[i]->WaitsForEndOfFrame()) all()[i]->Resume();
  }
  Sweep();
}

void Routines::StopEverything() {
  StopWhere([](const RunningTask&) { return true; });
  Sweep();
}

}  // namespace tt
