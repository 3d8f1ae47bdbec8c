#include "engine/device/app.h"

#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace tt::App {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kStepsPerSecond;
/// A slow machine keeps game time by taking up to this many steps a picture. After a longer stall, the time is let go.
constexpr int kMaxStepsPerPicture = 5;

bool quitRequested = false;

}  // namespace

void Run() {
  const Action draw = [] {
    if (!Window::IsVisible()) return;
    Graphics::DrawScene();
    Window::Present();
  };

  Clock::time_point due = Clock::now();
  while (!quitRequested) {
    std::this_thread::sleep_until(due);
    Window::PumpEvents();
    const auto stepsDue = 1 + (Clock::now() - due) / kStep;
    due += stepsDue * kStep;
    for (int step = 1; step < stepsDue && step < kMaxStepsPerPicture; ++step) World::Step();
    World::Step(draw);
  }
}

void RequestQuit() { quitRequested = true; }

bool IsQuitRequested() { return quitRequested; }

Event<bool>& OnFocus() {
  static Event<bool> event;
  return event;
}

Event<>& OnQuit() {
  static Event<> event;
  return event;
}

}  // namespace tt::App
