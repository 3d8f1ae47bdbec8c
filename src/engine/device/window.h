#pragma once

#include <string>

#include "engine/core/math.h"

/// The one window and its GL context.
namespace tt::Window {

struct Options {
  std::string title;
  int width = 0;  ///< Zero chooses a size that suits the display.
  int height = 0;
  bool fullscreen = false;
};

/// Throws, with a line that a player can act on, when there is no display or no usable GL.
void Open(const Options& options);
/// Opens one that is never shown and needs no display. Does nothing if a window is open already.
void OpenOffscreen(int width, int height);
void Close();
bool IsOpen();

/// Passes on what the device has reported: touches, keys, focus, size and the wish to quit.
void PumpEvents();
/// Whether any of it can be seen, and so is worth drawing.
bool IsVisible();
/// Where the screen's bottom left corner lies: not at the window's when that is too wide or too tall and has bars.
Vec2 ScreenOrigin();
/// Shows what has been drawn.
void Present();
/// Gives the system back what malloc's heap holds freed, once GL has let go of large blocks.
void GiveBackFreedMemory();

}  // namespace tt::Window
