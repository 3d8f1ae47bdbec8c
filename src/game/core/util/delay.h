#pragma once

#include <functional>

#include "game/core/mono_singleton.h"

namespace tt {

/// The long-lived runner: a routine started on it goes on through place changes, so it must hold only Refs.
class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
 public:
  COMPONENT(CoroutineHelper, MonoSingleton)
};

using CallBack = Action;
using Condition = std::function<bool()>;

// Unstarted routines that wait and then call the action, if it is set. No time and no frames mean at once.
Task DelayToInvokeDo(Action action, float delaySeconds);
Task DelayToInvokeDoEndFrame(Action action);
Task DelayToInvokeFrame(Action action, int frameCount);
Task DelayToInvokeUntil(Action action, Condition func);
Task DelayToInvokeWhile(Action action, Condition func);

/// Starts a routine on the long-lived runner. Stop it with its handle.
Routine StartCoroutine_z(Task routine);

// These stop, without calling, when the owner's node is deactivated or destroyed.
Routine ThisDelayCall(Ref<Component> owner, float delaySeconds, Action action);
Routine ThisDelayEndFrameCall(Ref<Component> owner, Action action);
Routine ThisDelayFrameCall(Ref<Component> owner, int frameCount, Action action);
Routine ThisDelayUntilCall(Ref<Component> owner, Condition func, Action action);
Routine ThisDelayWhileCall(Ref<Component> owner, Condition func, Action action);

// These go on while the owner is inactive or parked, and end only once it is gone; so `this` is safe to capture.
// `Forever()` is the owner for a call that must come whatever happens.
Routine DelayCall(Ref<Object> owner, float delaySeconds, Action action);
Routine DelayEndFrameCall(Ref<Object> owner, Action action);
Routine DelayFrameCall(Ref<Object> owner, int frameCount, Action action);
Routine DelayUntilCall(Ref<Object> owner, Condition func, Action action);
Routine DelayWhileCall(Ref<Object> owner, Condition func, Action action);

}  // namespace tt
