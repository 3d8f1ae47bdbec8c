#pragma once

#include "game/vessels/vessel.h"

namespace tt {

class BoxCollider;
class Food;

/// A machine that wants to know when a pile inside it grows.
class IPileWatcher {
 public:
  virtual ~IPileWatcher() = default;
  virtual void OnPileGrown() = 0;
};

/// The top of a slice, on which the next lies. A whole food that is dropped here is cut first.
class FoodCutPileVessel : public Vessel {
 public:
  COMPONENT(FoodCutPileVessel, Vessel)

  FoodCutPileVessel();
  void InitAll() override;
  bool CanInVessel(Goods& inGoods) override;
  using Base::InVessel;
  void InVessel(Goods& inGoods, Vec3 dropPos) override;
};

/// The inside of a bun, which takes any number of slices and lifts its top to make room. They stay there.
class PileVessel_Ham : public FoodCutPileVessel {
 public:
  COMPONENT(PileVessel_Ham, FoodCutPileVessel, nextFoodY, nowStackCount, foodUpItem, stackMoveY)

  void OnCreate() override;
  void Start() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void StackFood(Food& inFoodCut);

  /// Where the next slice goes.
  float nextFoodY = 0;
  int nowStackCount = 0;
  /// Rides on top of the pile.
  Ref<Node> foodUpItem;
  float stackMoveY = 0.1f;

 private:
  void Release(Goods& slice);
  void FlattenIfEmpty();
  /// Makes the pile, and the touch areas, that much taller.
  void Grow(float height);

  float startNextFoodY = 0, foodUpStartLocalY = 0;
  Ref<BoxCollider> hamFoodCutBoxColl2D;
};

/// Moves the top of a box, and leaves its bottom.
void GrowUpwards(BoxCollider& box, float height);

}  // namespace tt
