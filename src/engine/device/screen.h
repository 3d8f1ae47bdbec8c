#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The picture that the player sees, in pixels from its bottom left corner. It has a size with or without a window.
namespace tt::Screen {

inline constexpr float kNarrowestAspect = 4.f / 3;
inline constexpr float kWidestAspect = 21.f / 9;

int Width();
int Height();
Vec2 Size();
float Aspect();
/// The part that no notch or rounded corner covers: on a desktop, all of it.
Rect SafeArea();

/// Takes as much of a surface of that size as keeps the aspect within its limits. Starts at 1920 by 1080.
void FitTo(int width, int height);
Event<>& OnResize();

}  // namespace tt::Screen
