#pragma once

#include <chrono>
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

/// Memory made ready in the heap ahead of a large block that software GL is about to take, a little at a time: a new
/// texture's pages are otherwise each faulted in by the system as GL clears it, a millisecond for every megabyte, all
/// in the frame that makes it. Grows the reserve towards `bytes` (at most kMostReservedBytes, and never less than it
/// was asked for before it was last released), touching more of it for at most `time`: pages that the heap holds
/// already take next to none.
void GrowMemoryReserve(size_t bytes, std::chrono::microseconds time);
/// How much of the reserve is ready.
size_t MemoryReserved();
/// Frees the reserve into the heap, just before GL takes a block of at most MemoryReserved() bytes, which it then finds
/// there with its pages in place.
void ReleaseMemoryReserve();
/// Lets the reserve go, and gives its memory back to the system.
void DropMemoryReserve();
/// malloc takes a block of at most 32 MB from its heap; the largest copy that a pan makes again holds about 21 MB.
inline constexpr size_t kMostReservedBytes = size_t{30} << 20;

}  // namespace tt::Window
