#pragma once

// The beauty shops' photo frame.

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace tt {

class MyCollButton;

/// A frame on the wall that flashes at a tap, as if a photo were taken in it. A tap during a flash starts another.
class TevPaizhaoKuang : public Component {
 public:
  COMPONENT(TevPaizhaoKuang, Component, collButton, kuang)

  static constexpr float kFlashSeconds = 0.2f;

  void Start() override;
  void OnDestroy() override;
  void OnClick();

  Ref<MyCollButton> collButton;
  /// The flash.
  Ref<Node> kuang;

 private:
  Task Flash();

  Routine flash;
};

}  // namespace tt
