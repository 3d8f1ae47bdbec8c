#pragma once

// The road that puts a room layout into the furnished room she is in, and the one that puts the room back. Both run
// behind the loading overlay, as a place change does: the characters go into the drawer, the room is saved and taken
// down, and is built again from the layout.

#include <functional>

#include "engine/tasks/task.h"
#include "game/blueprint/blueprint_module.h"

namespace tt {

namespace BlueprintRoad {

inline constexpr float kProgressStarted = 0.2f, kProgressSaved = 0.6f;
inline constexpr float kSecondsBeforeClosing = 0.5f;
/// The sparkle and the camera's sweep across the new room.
inline constexpr int kSweepEffect = 2033;
inline constexpr float kSecondsBeforeSweep = 1, kSweepSpeed = 5, kSecondsEffectLingers = 3;
inline constexpr float kEffectDepth = -10;

/// The steps that touch the disk and the scene, so that a test can make one fail.
struct Steps {
  std::function<Task()> save;
  std::function<Task(const BlueprintLayout&)> rebuild;
};
Steps& steps();
/// The game's own: a save that takes the room down, and a rebuild of the layout as the active place.
Steps DefaultSteps();

/// Applies a layout to the active place. False, with nothing changed, when the layout cannot be read or the overlay
/// is busy.
bool Apply(const BlueprintDetail& detail);
/// Puts the active place back as it was before its first layout of the run: from its undo copy, or else from its
/// first-visit records. False, with nothing changed, when neither can be read.
bool Undo();
/// The developers' trial of a raw layout: the active place is built from it, which also becomes the place's file;
/// no undo copy is taken and no sweep plays. False, with nothing changed, when the overlay is busy.
bool Try(BlueprintLayout layout);
/// Builds the active place again from `layout`, as undo does.
bool SetRoomData(BlueprintLayout layout);

/// Whether a road is under way, from its start to the end of its sweep.
bool IsRunning();

}  // namespace BlueprintRoad

}  // namespace tt
