#pragma once

#include <chrono>

#include "engine/core/event.h"

/// The running program. Without a window there is no loop: call World::Step, and Graphics::Screenshot to look.
namespace tt::App {

/// Steps the world sixty times a second and draws it in the open window, until it is asked to quit.
void Run();
/// How many steps of logic Run takes for a picture that comes `late` past the step that was due, the picture's own
/// among them: those due, up to a limit. Beyond it, the time is let go.
int StepsForPicture(std::chrono::steady_clock::duration late);
/// Ends Run after the current frame, as closing the window, SIGTERM and SIGINT do.
void RequestQuit();
bool IsQuitRequested();

/// Sent with false when the player turns to something else, and with true when they come back.
Event<bool>& OnFocus();
/// Sent once as the game closes, while the scene still stands: the last chance to save.
Event<>& OnQuit();
/// Sent once, just after the first picture has been handed to the display.
Event<>& OnFirstPicture();

}  // namespace tt::App
