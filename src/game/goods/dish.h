#pragma once

#include "game/goods/toys.h"

namespace tt {

class DishVessel;

/// A plate. Let go at a mouth, it feeds what lies on it.
class Dish : public Toys {
 public:
  COMPONENT(Dish, Toys)

  void InitAll() override;
  void TouchDown() override;
  void ToHitAllVessel() override;

  Ref<DishVessel> dishVessel;

 private:
  bool IsBare() const;
};

/// The dome that keeps a dish warm.
class DishCorver : public Toys {
 public:
  COMPONENT(DishCorver, Toys)
};

/// The clink of bare china, or the usual click when there is something in it.
void PlayCrockerySound(bool isBare);

}  // namespace tt
