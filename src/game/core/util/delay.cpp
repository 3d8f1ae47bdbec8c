/*
 * Runs an action after a wait: a time, a number of frames, the end of the frame, or a condition.
 * The DelayToInvoke functions only build the task; the others start one on an owner and return its
 * Routine.
 */
#include "game/core/util/delay.h"

namespace tt {

DEFINE_TYPE(CoroutineHelper);

namespace {

// Both parameters are taken by value, so the coroutine keeps them through the wait after the
// caller has returned. An empty action is skipped.
Task WaitThenCall(Wait wait, Action action) {
  co_await wait;
  if (action) action();
}

}  // namespace

Task DelayToInvokeDo(Action action, float delaySeconds) {
  // A zero or negative delay becomes a wait of zero frames, so 0 and -1 behave alike.
  return WaitThenCall(delaySeconds > 0 ? Seconds(delaySeconds) : Frames(0), std::move(action));
}
Task DelayToInvokeDoEndFrame(Action action) { return WaitThenCall(EndOfFrame(), std::move(action)); }
Task DelayToInvokeFrame(Action action, int frameCount) { return WaitThenCall(Frames(frameCount), std::move(action)); }
Task DelayToInvokeUntil(Action action, Condition func) {
  return WaitThenCall(Until(std::move(func)), std::move(action));
}
Task DelayToInvokeWhile(Action action, Condition func) {
  return WaitThenCall(While(std::move(func)), std::move(action));
}

// Runs on the shared CoroutineHelper, for callers that have no component of their own to start it
// on.
Routine StartCoroutine_z(Task routine) { return CoroutineHelper::Instance().StartRoutine(std::move(routine)); }

// The routine belongs to `owner`, which is used unchecked and so must not be null.
Routine ThisDelayCall(Ref<Component> owner, float delaySeconds, Action action) {
  return owner->StartRoutine(DelayToInvokeDo(std::move(action), delaySeconds));
}

Routine ThisDelayEndFrameCall(Ref<Component> owner, Action action) {
  return owner->StartRoutine(DelayToInvokeDoEndFrame(std::move(action)));
}

Routine ThisDelayFrameCall(Ref<Component> owner, int frameCount, Action action) {
  return owner->StartRoutine(DelayToInvokeFrame(std::move(action), frameCount));
}

Routine ThisDelayUntilCall(Ref<Component> owner, Condition func, Action action) {
  // The condition comes first in this signature but second in DelayToInvokeUntil, so the two swap
  // places here.
  return owner->StartRoutine(DelayToInvokeUntil(std::move(action), std::move(func)));
}

Routine ThisDelayWhileCall(Ref<Component> owner, Condition func, Action action) {
  return owner->StartRoutine(DelayToInvokeWhile(std::move(action), std::move(func)));
}

Routine DelayCall(Ref<Object> owner, float delaySeconds, Action action) {
  // Takes any Object as owner, not just a Component, and therefore starts through Routines rather
  // than through the owner.
  return Routines::StartLasting(*owner, DelayToInvokeDo(std::move(action), delaySeconds));
}

Routine DelayEndFrameCall(Ref<Object> owner, Action action) {
  return Routines::StartLasting(*owner, DelayToInvokeDoEndFrame(std::move(action)));
}

Routine DelayFrameCall(Ref<Object> owner, int frameCount, Action action) {
  return Routines::StartLasting(*owner, DelayToInvokeFrame(std::move(action), frameCount));
}

Routine DelayUntilCall(Ref<Object> owner, Condition func, Action action) {
  return Routines::StartLasting(*owner, DelayToInvokeUntil(std::move(action), std::move(func)));
}

Routine DelayWhileCall(Ref<Object> owner, Condition func, Action action) {
  return Routines::StartLasting(*owner, DelayToInvokeWhile(std::move(action), std::move(func)));
}

}  // namespace tt
