#pragma once

// Take-away packing on the coffee shop's counter. A cup of drink let go on the drinks spot turns into a take-away cup
// of the same drink, with ice if the cup held an ice cube; a food let go on the bakery spot is wrapped in a bag that a
// tap opens and shuts. What is packed is saved, and, thrown away, does not come back.

#include <vector>

#include "game/goods/cup.h"
#include "game/goods/food.h"
#include "game/props/inter_toy.h"
#include "game/vessels/vessel.h"

namespace tt {

/// What both packing spots share: the take-aways that they make, and the rule that packs what comes to rest on them.
class TakeAwaySpot : public Vessel {
 public:
  COMPONENT(TakeAwaySpot, Vessel, cupDaBaoID1, cupDaBaoID2, foodDaBaoID)

  TakeAwaySpot();
  void InitAll() override;
  /// A cup or food that the place was left with before it was packed is packed as soon as the place is built.
  bool InitInVessel(Goods& goods) override;
  using Vessel::InitInVessel;

  /// Packs a cup: a take-away cup of its drink takes its place.
  void CupDaBao(Cup& cup);
  /// Packs a food into a bag, shut.
  void FoodDaBao(Food& food);

  /// The take-away cup with ice, and without.
  int cupDaBaoID1 = 13548, cupDaBaoID2 = 13549;
  /// The bags, one drawn for each food.
  std::vector<int> foodDaBaoID{13551, 13550};

 private:
  void Pack(Goods& goods);
};

/// The drinks spot: it takes cups.
class Qob_DaBaoVessel : public TakeAwaySpot {
 public:
  COMPONENT(Qob_DaBaoVessel, TakeAwaySpot)
  bool CanInVessel(Goods& goods) override;
};

/// The bakery spot: it takes food, and bags.
class CS_PackBreadVessel : public TakeAwaySpot {
 public:
  COMPONENT(CS_PackBreadVessel, TakeAwaySpot)
  bool CanInVessel(Goods& goods) override;
};

struct Qob_DaBaoCupSaveData : CupSaveData {
  RECORD(Qob_DaBaoCupSaveData, CupSaveData, dabaoID)
  int dabaoID = 0;
};

/// A take-away cup.
class Qob_DaBaoCup : public Cup {
 public:
  COMPONENT(Qob_DaBaoCup, Cup, dabaoID)
  SAVED_AS(Qob_DaBaoCup, Qob_DaBaoCupSaveData)
  void SaveTo(Qob_DaBaoCupSaveData& data) const { data.dabaoID = dabaoID; }
  void LoadFrom(const Qob_DaBaoCupSaveData& data) { dabaoID = data.dabaoID; }

  Qob_DaBaoCup() { canRebuild = false; }

  int dabaoID = 0;
};

struct Qob_DaBaoCup_IceSaveData : CupSaveData {
  RECORD(Qob_DaBaoCup_IceSaveData, CupSaveData, dabaoID)
  int dabaoID = 0;
};

/// A take-away cup with ice in it.
class Qob_DaBaoCup_Ice : public Cup {
 public:
  COMPONENT(Qob_DaBaoCup_Ice, Cup, dabaoID)
  SAVED_AS(Qob_DaBaoCup_Ice, Qob_DaBaoCup_IceSaveData)
  void SaveTo(Qob_DaBaoCup_IceSaveData& data) const { data.dabaoID = dabaoID; }
  void LoadFrom(const Qob_DaBaoCup_IceSaveData& data) { dabaoID = data.dabaoID; }

  Qob_DaBaoCup_Ice() { canRebuild = false; }

  int dabaoID = 0;
};

struct Qob_DaBaoFoodSaveData : GoodsSaveData {
  RECORD(Qob_DaBaoFoodSaveData, GoodsSaveData, isOpen)
  bool isOpen = false;
};

/// A bag with a food inside. A tap opens it, and only then can the food be taken out.
class Qob_DaBaoFood : public InterToy {
 public:
  COMPONENT(Qob_DaBaoFood, InterToy, isOpen, openObj, closeObj)
  SAVED_AS(Qob_DaBaoFood, Qob_DaBaoFoodSaveData)
  void SaveTo(Qob_DaBaoFoodSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const Qob_DaBaoFoodSaveData& data) { isOpen = data.isOpen; }

  static constexpr float kSettleSeconds = 0.3f;

  Qob_DaBaoFood() { canRebuild = false; }
  void InitAll() override;
  void Init_DoneData() override;

  /// Puts the food inside, as it sits in a bag.
  void PutFoodInVessel(Food& food);
  /// Shows the bag open or shut, as `isOpen` says.
  void SwitchBoxFun();
  void CloseBoxFun();
  /// The first vessel below the bag.
  Ref<Vessel> TheFoodVessel();

  bool isOpen = false;
  std::vector<Ref<Node>> openObj, closeObj;

 private:
  void Pose(Goods& goods, bool animated);

  Ref<Vessel> theFoodVessel;
};

/// An ice cube for a cup.
class Qob_ICEFood : public Food {
 public:
  COMPONENT(Qob_ICEFood, Food)
  Qob_ICEFood() { canRebuild = false; }
};

/// The place for an ice cube in a cup. Emptying the cup throws the ice away.
class Qob_ICEVessel : public Vessel, public ICupToppingVessel {
 public:
  COMPONENT(Qob_ICEVessel, Vessel)

  Qob_ICEVessel();
  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
