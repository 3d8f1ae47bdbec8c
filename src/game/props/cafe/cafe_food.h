#pragma once

// The café's foods and what holds them: plates and a jar that each take one kind of food only, the jar's lid that
// opens at a tap, and the lids that cover a plate's food.

#include "game/goods/food.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The kinds of the café's foods. Each says only which vessel will take it.
class CDC_CoffeeToy : public Food {
 public:
  COMPONENT(CDC_CoffeeToy, Food)
};
class CDC_Food : public Food {
 public:
  COMPONENT(CDC_Food, Food)
};
class CDC_HuiYuGan : public Food {
 public:
  COMPONENT(CDC_HuiYuGan, Food)
};
class CDC_JinYuGan : public Food {
 public:
  COMPONENT(CDC_JinYuGan, Food)
};

/// A vessel for one kind of food: it takes a `Kind` that the ordinary vessel rules take, and nothing else.
template <class Kind>
class OneFoodVessel : public Vessel {
 public:
  bool CanInVessel(Goods& goods) override { return goods.node().Get<Kind>() && Vessel::CanInVessel(goods); }
};

class CDC_CoffeeToyVes : public OneFoodVessel<CDC_CoffeeToy> {
 public:
  COMPONENT(CDC_CoffeeToyVes, Vessel)
};
class CDC_GuanZiVes : public OneFoodVessel<CDC_HuiYuGan> {
 public:
  COMPONENT(CDC_GuanZiVes, Vessel)
};
class CDC_JinYuVes : public OneFoodVessel<CDC_JinYuGan> {
 public:
  COMPONENT(CDC_JinYuVes, Vessel)
};

/// A jar with a lid. A tap opens or closes it; what is inside can be taken out, and more put in, only while it is open.
/// Whenever it comes back into the place it shuts again shortly after.
class CDC_GuanZiToy : public Toys {
 public:
  COMPONENT(CDC_GuanZiToy, Toys, ves, closeObj, isOpen)
  METHODS(ClickFunc, SwitchFunc)

  void InitAll() override;
  void OnEnable() override;

  void ClickFunc();
  /// Shows the closed lid, and lets the inside be reached, as `isOpen` says.
  void SwitchFunc();

  /// The vessel inside the jar.
  Ref<Vessel> ves;
  /// The child "Closed", the shut lid.
  Ref<Node> closeObj;
  bool isOpen = false;

 private:
  Task SwitchSoon();
};

struct CDC_PlateGaiSaveData : GoodsSaveData {
  RECORD(CDC_PlateGaiSaveData, GoodsSaveData, isSamll)
  bool isSamll = false;
};

/// A plate's lid, drawn in two sizes. Put on a plate it takes the plate's size.
class CDC_PlateGai : public Toys {
 public:
  COMPONENT(CDC_PlateGai, Toys, isSmall, small, big)
  SAVED_AS(CDC_PlateGai, CDC_PlateGaiSaveData)
  void SaveTo(CDC_PlateGaiSaveData& data) const { data.isSamll = isSmall; }
  void LoadFrom(const CDC_PlateGaiSaveData& data) { isSmall = data.isSamll; }

  void InitAll() override;
  void Init_DoneData() override;
  void ShowSize(bool smallOne);

  bool isSmall = false;
  /// Its children "small" and "big".
  Ref<Node> small, big;
};

/// Where a lid goes on a plate. While a lid is there the food on the plate, in the vessel of the plate itself, cannot
/// be picked up.
class CDC_PlateGaiVes : public Vessel {
 public:
  COMPONENT(CDC_PlateGaiVes, Vessel, isSmall)

  void InitAll() override;
  void Start() override;
  bool CanInVessel(Goods& goods) override;

  /// Whether the plate is a small one.
  bool isSmall = false;
  /// The plate's food place.
  Ref<Vessel> parentVes;

 private:
  void CoverFood(bool covered) const;
  Task CoverAfterRebuild();
};

}  // namespace tt
