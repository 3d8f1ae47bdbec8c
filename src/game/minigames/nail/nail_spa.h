#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tt {

/// A spa of one step, which the salon's child "spa" carries until it carries the spa itself: a tap on its button
/// finishes it, so that play never dead-ends without the real one. It answers what the salon asks of the spa.
class NailSpaStandIn : public Component {
 public:
  COMPONENT(NailSpaStandIn, Component, btnDone)
  METHODS(Finish)

  void OnCreate() override;
  void StartGame();
  void DoClean() { started = false; }
  /// What the button does.
  void Finish();

  Ref<Node> btnDone;
  bool started = false;
  /// Every step of the spa is done.
  Event<> onFinAll;
};

}  // namespace tt
