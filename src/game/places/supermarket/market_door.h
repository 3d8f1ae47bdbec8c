#pragma once

#include "game/touch/my_coll_button.h"

namespace tt {

/// The sliding doors out to the town. A tap on the closed doors slides them apart, a tap on the glass between slides
/// them shut, and the open doorway leads to the hub, unless a cart holds goods not yet paid for: then it asks first.
class MarketDoor : public Component {
 public:
  COMPONENT(MarketDoor, Component, doorL, doorR, openBtn, closeBtn, sceneBtn)

  void Start() override;

  Ref<Node> doorL, doorR;
  Ref<MyCollButton> openBtn, closeBtn, sceneBtn;

 private:
  void Open();
  void Shut();
  void GoOut();
};

}  // namespace tt
