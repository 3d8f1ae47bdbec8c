#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tt {

/// An aid for laying out a scene: numbers the drawing order of everything below it, `spacing` apart from
/// `startOrder`, in the order of the tree, and then removes itself. Nothing in the game calls it; authors run it from
/// the driver.
class Test_SetChildOrder : public Component {
 public:
  COMPONENT(Test_SetChildOrder, Component, startOrder, spacing)
  METHODS(SetOrder)

  void SetOrder();

  int startOrder = 0;
  int spacing = 3;
  /// What is numbered; everything active below, the first time, when it is empty.
  std::vector<Ref<Node>> tfs;
};

}  // namespace tt
