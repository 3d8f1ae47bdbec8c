#include "engine/device/touches.h"

#include <vector>

#include "engine/scene/world.h"

namespace tt::Touches {
namespace {

struct Report {
  int fingerId;
  TouchPhase phase;
  Vec2 position{0};
};

std::vector<Touch> touches;
/// What has been reported and not shown yet, oldest first.
std::vector<Report> reports;
/// Fingers with a report that has to wait for the next step; their later ones wait behind it.
std::vector<int> waiting;
Vec2 lastPosition{0};

/// False when the finger has had its one change for this step.
bool Apply(const Report& report) {
  const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    if (report.phase == TouchPhase::Began) touches.push_back({report.fingerId, lastPosition = report.position});
    return true;
  }
  if (report.phase == TouchPhase::Moved && report.position == touch->position) return true;
  const bool movesOn = report.phase == TouchPhase::Moved && touch->phase == TouchPhase::Moved;
  if (touch->phase != TouchPhase::Stationary && !movesOn) return false;

  if (report.phase == TouchPhase::Began) {
    // Its release was lost; the old touch ends before the new one begins.
    touch->phase = TouchPhase::Canceled;
    return false;
  }
  touch->phase = report.phase;
  if (report.phase == TouchPhase::Moved) {
    touch->deltaPosition += report.position - touch->position;
    touch->position = lastPosition = report.position;
  }
  return true;
}

void Advance() {
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0);
  }
  waiting.clear();
  size_t kept = 0;
  for (const Report& report : reports) {
    if (std::ranges::find(waiting, report.fingerId) == waiting.end()) {
      if (Apply(report)) continue;
      waiting.push_back(report.fingerId);
    }
    reports[kept++] = report;
  }
  reports.resize(kept);
}

void Add(const Report& report) {
  // Ahead of everything else in the phase, which reads the list.
  [[maybe_unused]] static const bool joined = (World::On(Phase::Input).Prepend(Forever(), &Advance), true);
  reports.push_back(report);
}

}  // namespace

std::span<const Touch> All() { return touches; }

int Count() { return static_cast<int>(touches.size()); }

const Touch* Find(int fingerId) {
  const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return touch == touches.end() ? nullptr : &*touch;
}

Vec2 LastPosition() { return lastPosition; }

std::optional<Pinch> FindPinch() {
  if (Count() < 2) return {};
  const Touch &first = All()[0], &second = All()[1];
  const Vec2 apart = first.position - second.position;
  return Pinch{glm::length(apart - first.deltaPosition + second.deltaPosition), glm::length(apart),
               (first.position + second.position) / 2.f};
}

void Press(int fingerId, Vec2 position) { Add({fingerId, TouchPhase::Began, position}); }
void Move(int fingerId, Vec2 position) { Add({fingerId, TouchPhase::Moved, position}); }
void Release(int fingerId) { Add({fingerId, TouchPhase::Ended}); }
void Cancel(int fingerId) { Add({fingerId, TouchPhase::Canceled}); }

void CancelAll() {
  for (size_t i = 0, count = reports.size(); i < count; ++i) {
    if (reports[i].phase == TouchPhase::Began) Cancel(reports[i].fingerId);
  }
  for (const Touch& touch : touches) Cancel(touch.fingerId);
}

}  // namespace tt::Touches
