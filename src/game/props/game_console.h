#pragma once

#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class SpriteRenderer;

/// A game card.
class DBA_GameCard : public Toys {
 public:
  COMPONENT(DBA_GameCard, Toys)
};

/// The slot of a game console, whose screen shows the game on the card in it.
class DBA_GameCardVessel : public Vessel {
 public:
  COMPONENT(DBA_GameCardVessel, Vessel, GameCard_1, GameCard_2)

  void Init_DoneData() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void OutVessel(Goods& goods) override;

  Ref<SpriteRenderer> GameCard_1, GameCard_2;

 private:
  void ShowGameOf(const Goods& card);
};

}  // namespace tt
