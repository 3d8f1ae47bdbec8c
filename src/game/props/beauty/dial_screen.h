#pragma once

// The beauty shop's screen with a dial.

#include <vector>

#include "engine/scene/component.h"

namespace tt {

class MyCollButton;

/// A screen that shows the next of its pictures at each tap of its knob, with the dial's pointer turned to the
/// picture's mark.
class TevScreenChange : public Component {
 public:
  COMPONENT(TevScreenChange, Component, changecoll, allobj, zhizhen, allrotate, index)

  void Start() override;
  void OnDestroy() override;
  void ChangeScreen();

  Ref<MyCollButton> changecoll;
  std::vector<Ref<Node>> allobj;
  /// The dial's pointer, and its angle for each picture. There must be an angle for every picture.
  Ref<Node> zhizhen;
  std::vector<float> allrotate{0, -125, -245};
  int index = 0;

 private:
  void Show();
};

}  // namespace tt
