#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tt {

/// What the salon asks of its first step, the paw spa: the salon starts it once the loading cover has gone, stops it
/// when the child leaves early, and turns to the nails when it says that every step is done. The spa's controller
/// derives from this; until it stands in the salon's template, NailSpaStandIn does.
class NailSpa : public Component {
 public:
  COMPONENT(NailSpa, Component)

  virtual void StartGame() = 0;
  /// Stops the tool at work, for a salon left during the spa.
  virtual void DoClean() = 0;

  /// Every step of the spa is done.
  Event<> onFinAll;
};

/// A spa of one step: a tap on its button finishes it. Play never dead-ends while the real spa is missing.
class NailSpaStandIn : public NailSpa {
 public:
  COMPONENT(NailSpaStandIn, NailSpa, btnDone)
  METHODS(Finish)

  void OnCreate() override;
  void StartGame() override;
  void DoClean() override { started = false; }
  /// What the button does.
  void Finish();

  Ref<Node> btnDone;
  bool started = false;
};

}  // namespace tt
