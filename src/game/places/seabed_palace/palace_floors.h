#pragma once

#include "game/touch/ground_line.h"

namespace tt {

/// The palace's two floors, one above the other: the throne room's over the hall's. What is let go in the throne room
/// falls onto its floor, and stays where it is put on the floor's own band; lower down it goes to the hall's floor.
class PalaceGroundLine : public MyGroundLine {
 public:
  COMPONENT(PalaceGroundLine, MyGroundLine, upperGround, upperFront, upperLeft, upperRight)
  void DropDown(Goods& dropGoods, Vec2 dropPos) override;

  /// The throne room's floor runs along `upperGround` between `upperLeft` and `upperRight`, and things stand on it
  /// down to `upperFront`.
  float upperGround = -7, upperFront = -8.8f;
  float upperLeft = 0, upperRight = 0;

 private:
  bool IsOverUpperFloor(Vec2 dropPos) const;
};

}  // namespace tt
