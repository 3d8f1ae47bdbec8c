#pragma once

#include "game/touch/my_coll_button.h"
#include "game/vessels/passing_vessels.h"

namespace tt {

class SupermarketRoom;

/// The spot before the till. A player character let go on it with her list done and goods in her cart becomes the
/// payer, and the checkout screen opens. Everything dropped here goes on to the floor before the till.
class JieSuanVessel : public EndToTargetVessel {
 public:
  COMPONENT(JieSuanVessel, EndToTargetVessel)

  void InitAll() override;
  void HowDoInVessel(Goods& inGoods, Vec3 dropPos) override;
};

/// The till's button: it takes at most one tap a second. What it starts is bound to it in the place.
class JiesuanBtn : public MyCollButton {
 public:
  COMPONENT(JiesuanBtn, MyCollButton, theRoom)

  void InitAll() override;

  Ref<SupermarketRoom> theRoom;
};

}  // namespace tt
