#pragma once

#include "game/goods/food.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A slice for the toaster. Its first child is how it looks, and its second how it looks when served.
class FryableBread : public Food {
 public:
  COMPONENT(FryableBread, Food)
  void InitAll() override;
  void SetSpecial() { ShowServed(true); }

 private:
  void ShowServed(bool isServed);

  Ref<Node> normal, setted;
};

/// A paper tray on which slices are served.
class FriedBreadPaper : public Vessel {
 public:
  COMPONENT(FriedBreadPaper, Vessel)
  void InitAll() override;
  void Init_DoneData() override;
  bool CanInVessel(Goods& goods) override { return Ref(goods).Is<FryableBread>(); }
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A toaster: the slice sinks, the lever (its child "switcher") creeps up, and the slice pops out.
class FryBreadMachine : public Vessel {
 public:
  COMPONENT(FryBreadMachine, Vessel)
  void InitAll() override;
  bool CanInVessel(Goods& goods) override { return Ref(goods).Is<FryableBread>(); }
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

 private:
  Ref<Node> switcher;
  Tween toasting;
};

}  // namespace tt
