#include "engine/device/screen.h"

namespace tt::Screen {
namespace {

int screenWidth = 1920;
int screenHeight = 1080;

/// Displays sold as 21:9 are up to 2.4 times as wide as they are tall, and should not get bars for it.
constexpr float kWideAllowance = 1.03f;

}  // namespace

int Width() { return screenWidth; }
int Height() { return screenHeight; }
Vec2 Size() { return Vec2(screenWidth, screenHeight); }
float Aspect() { return Size().x / Size().y; }
Rect SafeArea() { return {Vec2(0), Size()}; }

void FitTo(int width, int height) {
  const Vec2 surface = glm::max(Vec2(width, height), 1.f);
  const glm::ivec2 fitted(std::round(std::min(surface.x, surface.y * kWidestAspect * kWideAllowance)),
                          std::round(std::min(surface.y, surface.x / kNarrowestAspect)));
  if (fitted == glm::ivec2(screenWidth, screenHeight)) return;
  screenWidth = fitted.x;
  screenHeight = fitted.y;
  OnResize()();
}

Event<>& OnResize() {
  static Event<> event;
  return event;
}

}  // namespace tt::Screen
