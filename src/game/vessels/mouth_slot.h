#pragma once

#include "game/core/enums/food_enums.h"
#include "game/vessels/chara_inside_vessel.h"

namespace tt {

class IDiner;
class TrackEntry;

/// A food or a cup, as a mouth sees it.
class IEdible {
 public:
  virtual ~IEdible() = default;
  virtual bool IsDrink() const { return false; }
  /// False for a food that is still wrapped, and for an empty cup.
  virtual bool IsReadyToEat() const = 0;
  /// Not asked of a drink.
  virtual FoodEatType GetFoodEatType() const { return FoodEatType::both; }

  /// With the mouth that has eaten it.
  Event<Vessel&> onEatFood;
};

/// A mouth that a cup or a ladle can feed without being let go.
class ICharaMouthVessel {
 public:
  virtual ~ICharaMouthVessel() = default;
  /// The sound and the puff of a mouthful. It leaves the goods as it is.
  virtual void EatFood(Goods& goods) = 0;
};

/// A mouth that tells its owner of each mouthful.
class IMouth {
 public:
  virtual ~IMouth() = default;
  Event<Goods&> onEatFood;
};

/// What the two kinds of mouth share.
class MouthVessel : public CharaInsideVessel {
 public:
  COMPONENT(MouthVessel, CharaInsideVessel, catEatFood, effectPoint)

  MouthVessel();
  bool CanEatFood(const IEdible& food) const { return Overlap(catEatFood, food.GetFoodEatType()); }
  /// Where the crumbs fly.
  Node& EffectPoint() { return effectPoint ? *effectPoint : node(); }

  FoodEatType catEatFood = FoodEatType::both;

 protected:
  void ShowMouthful();

 private:
  Ref<Node> effectPoint;
};

/// A character's mouth. One of the townsfolk eats or drinks what is dropped on it; the food hears "chi" through its
/// `onPlayAnim`, and the cup every event of "chi/he2".
class CharaMouthVessel : public MouthVessel, public ICharaMouthVessel, public IMouth {
 public:
  COMPONENT(CharaMouthVessel, MouthVessel)

  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  void EatFood(Goods& goods) override;

 private:
  void Drink(Goods& cup, IDiner& drinker);
  void Eat(Goods& food, IDiner& eater);
  void GiveBack(Ref<Goods> food);
  /// Calls back once, when the motion is over or replaced; at once if it was refused.
  void AfterMotion(Ref<TrackEntry> motion, Action finish);
};

/// The mouth of a small figure, which swallows any food at once.
class CharaMiniMouthVessel : public MouthVessel {
 public:
  COMPONENT(CharaMiniMouthVessel, MouthVessel)

  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
};

}  // namespace tt
