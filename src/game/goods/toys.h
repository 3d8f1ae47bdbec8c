#pragma once

#include "game/goods/goods_f.h"

namespace tt {

/// An ordinary loose thing: it goes on any floor, table, seat or shelf, and comes back after it is thrown away.
class Toys : public Goods_F {
 public:
  COMPONENT(Toys, Goods_F, dragRotateZ)

  Toys();
  void TouchDown() override;

  /// How it tilts while carried, in degrees.
  float dragRotateZ = 0;
};

/// A toy from the decoration board. While decorating, any drag sends it to the delete tool.
class Toys_F : public Toys {
 public:
  COMPONENT(Toys_F, Toys)

  Toys_F() { canRebuild = false; }
  void TouchDown() override;
  void OnTouchDragMoving() override;
  void TouchUp() override;
  using Toys::HitVessel;
  void HitVessel(Vec2 rayOrigin) override;

 private:
  bool isBoundForDelTool = false;
};

}  // namespace tt
