#pragma once

#include <string>
#include <vector>

#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Collider;
class Cup;
class ParticleSystem;

/// A drink tap: a tap turns its stream on or off, and an empty cup held under the running stream for half a second
/// fills. It is off at every visit.
class Furn_YinLiaoTong : public MyCollButton {
 public:
  COMPONENT(Furn_YinLiaoTong, MyCollButton, water_Coll2D, theEffect, waterName)
  void InitAll() override;
  void SwitchFun();

  /// Where the stream falls.
  Ref<Collider> water_Coll2D;
  Ref<ParticleSystem> theEffect;
  std::string waterName = "#FBDF28";
  bool canAddWater = false;
  bool isOpen = false;

 protected:
  virtual Task AddWater();

 private:
  std::vector<Ref<Cup>> CupsUnder() const;

  Routine pouring;
};

/// A spot that fills a cup set on it with a hot drink.
class Palace_CoffeeVessel : public Vessel {
 public:
  COMPONENT(Palace_CoffeeVessel, Vessel, effect, waterName)
  void InitAll() override;
  void OnCollect() override;

  Ref<ParticleSystem> effect;
  /// Our cups have no look of coffee: cocoa is their hot brown drink.
  std::string waterName = "cocoa";

 private:
  void CheckCup(Goods& goods);
};

}  // namespace tt
