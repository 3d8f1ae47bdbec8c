#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace tt {

class Ho_Baby;

/// Every two minutes one of the babies below it that is not crying yet starts to, unless four are crying already.
class BabyRoom_RandomCry : public Component {
 public:
  COMPONENT(BabyRoom_RandomCry, Component)

  static constexpr float kCycleSeconds = 120;
  static constexpr int kMostCrying = 3;

  void OnEnable() override { cycle = StartRoutine(Cycles()); }
  void OnDisable() override { cycle.Stop(); }

  /// Rebuilt at every cycle, so that a baby brought in since takes part.
  std::vector<Ref<Ho_Baby>> babys;

 private:
  Task Cycles();
  void FindBabies();
  void CryOne();

  Routine cycle;
};

}  // namespace tt
