#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tt {

class Goods;
class Vessel;

/// The sea-horse carriage: a townsperson put on its seat is driven off to `targetX`, and the carriage swims back
/// down from above to where it stood. Her own characters, and babies, only sit in it.
class CarCtrl : public Component {
 public:
  COMPONENT(CarCtrl, Component, horseToys, charaVessel, targetX)

  void Start() override;

  /// The sea horse harnessed to it, in its Christmas look, which stays harnessed: shown, and never taken by a finger.
  Ref<Node> horseToys;
  /// The seat.
  Ref<Vessel> charaVessel;
  /// The local x it drives to.
  float targetX = 0;
  /// Where it comes back in from, and where it comes back to: its own start.
  Vec3 inMoveinitPos{0}, inResumeInitPos{0};

 private:
  void CharaVesIn(Goods& inGoods);
  Task DriveRound();

  Routine drive;
};

}  // namespace tt
