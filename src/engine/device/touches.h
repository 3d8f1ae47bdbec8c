#pragma once

#include <optional>
#include <span>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace tt {

ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// One finger in one frame.
struct Touch {
  int fingerId = 0;
  Vec2 position{0};       ///< Screen pixels from the bottom left.
  Vec2 deltaPosition{0};  ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The fingers on the screen. The list changes only at the very start of a step, and a finger has one phase a step: a
/// press, a move and a release that arrive together are spread over three.
namespace Touches {

/// In the order they came down, those that end in this frame included.
std::span<const Touch> All();
int Count();
/// Null when that finger is not on the screen.
const Touch* Find(int fingerId);
/// Where a finger was last seen, even if it has since lifted.
Vec2 LastPosition();

/// How far apart the first two fingers were in the last frame and are in this one, and the point between them.
struct Pinch {
  float before, now;
  Vec2 centre;
};
std::optional<Pinch> FindPinch();

// What the window, a script or a test reports. It shows from the next step on.

void Press(int fingerId, Vec2 position);
void Move(int fingerId, Vec2 position);
/// Where the finger last was.
void Release(int fingerId);
void Cancel(int fingerId);
void CancelAll();

}  // namespace Touches
}  // namespace tt
