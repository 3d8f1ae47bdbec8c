#pragma once

#include <optional>

#include "game/goods/food.h"
#include "game/goods/goods.h"
#include "game/vessels/chara_slots.h"
#include "game/vessels/vessel.h"

namespace tt {

/// What the small things of a doll's house share: while carried they stay inside the house's play area, the outline
/// that the place lists in `miniPlayRangePar`, and let go where nothing takes them they go back where they came from.
class MiniPlayRules {
 public:
  /// Where a carried thing may be when the finger would put it at `target`: the target itself inside the area, or
  /// else where the line from the area's own middle to it leaves the outline. Empty when it lies in no area and has
  /// been in none, and then it is free to go anywhere.
  static std::optional<Vec2> Clamp(Vec2 target, int& p0Index);
  /// The point where the segment from `from` to `to` leaves the convex outline, or `to` when it lies inside.
  static std::optional<Vec2> ExitPoint(Vec2 from, Vec2 to, std::span<const Vec2> outline);
};

/// A doll of the doll's house. Its small slots below it, such as a mouth that eats the house's food, are its own, as a
/// character's are.
class Chara_mini : public Goods, public ICharaInsideVesselPar {
 public:
  COMPONENT(Chara_mini, Goods, p0Index)
  void InitAll() override;
  void TouchDown() override;
  void OnTouchDragMoving() override;
  void DropInGroundLine(Vec2 rayOrigin) override;

  int p0Index = -1;
  /// Where it was taken from.
  Ref<Vessel> lastInVessel;
};

/// Food of the doll's house, which only a mouth takes.
class Food_mini : public Food {
 public:
  COMPONENT(Food_mini, Food, p0Index)
  void InitAll() override;
  void TouchDown() override;
  void OnTouchDragMoving() override;
  void DropInGroundLine(Vec2 rayOrigin) override;

  int p0Index = -1;
  Ref<Vessel> lastInVessel;
};

/// A doll's chair, for one.
class Chair_mini : public Vessel {
 public:
  COMPONENT(Chair_mini, Vessel, miniScale)
  Chair_mini();
  void InitAll() override;
  /// With no drop motion, the doll is on the seat at once rather than left where the finger let go of it.
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  float miniScale = 0.5f;

 private:
  void CharacterSitDown(Goods& goods, bool isSitDown);
};

}  // namespace tt
