#include "engine/device/app.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace tt::App {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kStepsPerSecond;
/// A slow machine keeps game time by taking up to this many steps a picture, down to five pictures a second: a busy
/// machine draws a whole screen of software GL that slowly, and the fades and waits of a place change would otherwise
/// stretch with it. A step of logic costs a small part of a picture. After a longer stall, the time is let go.
constexpr int kMaxStepsPerPicture = 12;

bool quitRequested = false;

}  // namespace

void Run() {
  const Action draw = [] {
    if (!Window::IsVisible()) return;
    Graphics::DrawScene();
    Window::Present();
    static bool shown = false;
    if (!std::exchange(shown, true)) OnFirstPicture()();
  };

  Clock::time_point due = Clock::now();
  while (!quitRequested) {
    std::this_thread::sleep_until(due);
    Window::PumpEvents();
    const Clock::duration late = Clock::now() - due;
    due += (1 + late / kStep) * kStep;
    for (int step = 1; step < StepsForPicture(late); ++step) World::Step();
    World::Step(draw);
  }
}

int StepsForPicture(Clock::duration late) {
  return static_cast<int>(std::min<Clock::rep>(1 + late / kStep, kMaxStepsPerPicture));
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

Event<>& OnFirstPicture() {
  static Event<> event;
  return event;
}

}  // namespace tt::App
