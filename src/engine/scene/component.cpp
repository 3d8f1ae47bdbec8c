/*
 * Moves a component through its life by comparing its flags with its node's state. Enabling and
 * retiring only change a flag and leave it to Refresh to call the hooks that are due, through
 * Guarded.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace tt {

DEFINE_TYPE(Component);

std::string Component::Describe() const { return fmt::format("{}:{}", host ? host->Path() : "", Type().name); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Refresh reads the node, so without one only the flag is kept.
  if (host) Refresh();
}

void Component::DestroyComponent() { World::Doom(this); }

Routine Component::StartRoutine(Task task, std::string_view name) {
  if (!host->ActiveInHierarchy() || retired) {
    Log::Info("a routine was not started on inactive {}", Describe());
    return {};
  }
  hasRoutines = true;
  return Routines::Start(*this, std::move(task), name);
}

void Component::StopRoutine(std::string_view name) { Routines::Stop(*this, name); }

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Routines::StopAll(*this);
}

void Component::Refresh() {
  // Each hook may change the flags again, so they are read afresh after it.
  if (host->ActiveInHierarchy() && !retired && !std::exchange(created, true)) Guarded(this, [&] { OnCreate(); });
  if (!host->ActiveInHierarchy() || retired) StopAllRoutines();
  const bool wanted = enabled_ && !retired && host->ActiveInHierarchy();
  if (wanted == active) return;
  // Set before the hook runs, so that a hook which calls SetEnabled re-enters Refresh with the new
  // state and is not called twice.
  active = wanted;
  if (active) World::Enlist(*this);
  Guarded(this, [&] { wanted ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(retired, true)) return;
  // With `retired` already set, this stops the routines and calls OnDisable if it was active,
  // ahead of OnDestroy.
  Refresh();
  if (created) Guarded(this, [&] { OnDestroy(); });
}

}  // namespace tt
