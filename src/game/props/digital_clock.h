#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tt {

class TextRenderer;

/// A digital clock: two labels that show the device's hours and minutes, each as two figures.
class DianZiClock : public Component {
 public:
  COMPONENT(DianZiClock, Component, hourText, minutesText, h, m)

  void Update() override;

  /// "07" for 7: every number from 0 to 59 as two figures.
  static std::string TwoFigures(int number);

  Ref<TextRenderer> hourText, minutesText;
  /// The hour, 0 to 23, and the minute, 0 to 59, last read.
  int h = 0, m = 0;
};

}  // namespace tt
