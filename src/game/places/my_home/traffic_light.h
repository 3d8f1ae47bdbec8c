#pragma once

#include "engine/scene/component.h"

namespace tt {

/// A toy traffic light that changes by itself: the lit lamp blinks three times, then yellow shows, then the other.
class TrafficLight : public Component {
 public:
  COMPONENT(TrafficLight, Component, red, yellow, green)
  void Start() override { Routines::StartLasting(*this, Run()); }

  Ref<Node> red, yellow, green;

 private:
  Task Run();
};

}  // namespace tt
