#pragma once

// Ink squirted over the whole screen: it blots out the middle, spreads and fades away by itself.

#include "engine/tasks/task.h"
#include "engine/ui/widget.h"

namespace tt {

/// A splash of ink over the panels. It lives only as long as it shows, and is never saved.
class HD_UIInk : public Component {
 public:
  COMPONENT(HD_UIInk, Component, holdSeconds, fadeSeconds, growTo)

  /// The splash's templates: the one that any squirt makes.
  static constexpr int kInkId = 22606;

  /// Shows it in the middle of the screen, spreads it and fades it out; then it is gone.
  void PlayInk();

  /// How long it stays dark before it starts to fade, and how long the fading takes.
  float holdSeconds = 1.6f;
  float fadeSeconds = 1.2f;
  /// How much it has spread by the time it is gone.
  float growTo = 1.4f;

 private:
  Task Play();
};

}  // namespace tt
