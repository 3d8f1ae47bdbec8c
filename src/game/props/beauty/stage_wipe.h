#pragma once

// The beauty shop's photo stage backdrop.

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

class MyCollButton;

/// The backdrop behind the photo stage. A tap on its button turns a wipe once round, which uncovers the next backdrop
/// in place of the one before; a tap while the wipe turns does nothing.
class TevWutai : public Component {
 public:
  COMPONENT(TevWutai, Component, bgs, change, mask, index, canclick)

  static constexpr float kWipeSeconds = 2;
  /// Half a turn: our wipe is a half-plane hinged at the foot of the backdrop, which starts below it and ends over it.
  static constexpr float kWipeDegrees = 180;

  void Start() override;
  void OnDestroy() override;
  void TouchClick();

  std::vector<Ref<Node>> bgs;
  Ref<MyCollButton> change;
  /// The wipe, which turns about its centre. Only what lies under it shows the new backdrop.
  Ref<Node> mask;
  int index = 0;
  bool canclick = true;

 private:
  void EndWipe(int old);

  Tween masktweener;
};

}  // namespace tt
