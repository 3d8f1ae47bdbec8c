#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/object.h"

namespace tt {

/// What a routine waits for. Anything becomes awaitable with `Wait operator co_await() const`.
struct [[nodiscard]] Wait {
  enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds, Condition };

  Kind kind = Kind::Frames;
  double amount = 0;
  std::function<bool()> condition;

  bool await_ready() const;
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}
};

inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count), {}}; }
inline Wait NextFrame() { return Frames(1); }
/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
/// Game seconds, and at least until the next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds, {}}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds, {}}; }
/// Tested at once, then every frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait While(std::function<bool()> condition);

/// A routine that has not been started: start it on a component, or `co_await` it from another.
///
/// Its parameters must outlive the waits, so take them by value (a Ref, a std::string). For the same reason write it
/// as a method or a function: a lambda's captures are gone after the first wait.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
  };

  struct promise_type {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return !handle || handle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
  }

 private:
  friend class RunningTask;
  explicit Task(Handle handle) : handle(handle) {}

  Handle handle;
};

/// A handle to a started routine. It tests true while the routine runs; stopping an ended one does nothing.
class Routine {
 public:
  Routine() = default;
  explicit Routine(AnyRef running) : running(running) {}

  /// Destroys the routine's locals at once; a routine that stops itself goes on to its next wait first.
  void Stop() const;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  Wait operator co_await() const;

 private:
  AnyRef running;
};

/// Runs routines. Components have shorter ways to say these.
namespace Routines {

/// Runs the first step before it returns. The routine never resumes once its owner is gone.
Routine Start(const Object& owner, Task task, std::string_view name = {});
/// The same, except that only its handle or its owner's end stops it: StopAll, and so deactivation, passes it by.
Routine StartLasting(const Object& owner, Task task);
void Stop(const Object& owner, std::string_view name);
void StopAll(const Object& owner);

// Called by the world.
void ResumeDue();
void ResumeAtEndOfFrame();
void StopEverything();

}  // namespace Routines
}  // namespace tt
