#pragma once

#include <string>

#include "game/goods/goods_f.h"
#include "game/goods/interaction.h"
#include "game/touch/drag_hit_tar.h"
#include "game/vessels/mouth_slot.h"

namespace tt {

class BowlVessel;
class SpriteRenderer;

/// Something that fills an empty cup which is carried over it.
class IDragAddCupWater_Machine : public IDragHitTar {
 public:
  virtual std::string waterName() const = 0;
};

/// A vessel on a cup for what goes with the drink, such as ice. Its goods is gone once the cup is empty.
class ICupToppingVessel {
 public:
  virtual ~ICupToppingVessel() = default;
};

struct CupSaveData : GoodsSaveData {
  RECORD(CupSaveData, GoodsSaveData, waterName)
  std::string waterName;
};

/// Anything to drink from. A drink is a name, shown by the child called "cup" and that name, or a colour such as
/// "#FFA63C", shown by tinting the child "cupWhite". See docs/food.md.
class Cup : public Goods_F, public IInteractionTrigger, public IDragHitTar, public IEdible {
 public:
  COMPONENT(Cup, Goods_F, interType, isEmpty, waterList, waterColorSR, waterName)
  SAVED_AS(Cup, CupSaveData)
  void SaveTo(CupSaveData& data) const { data.waterName = waterName; }
  void LoadFrom(const CupSaveData& data) { waterName = data.waterName; }

  Cup();
  void OnLoaded() override;
  void InitAll() override;
  void Init_DoneData() override;
  void TouchDown() override;
  void TouchUp() override;
  void ToHitVesselOnDrag() override;
  void InTrashReset() override;
  bool IsDrink() const override { return true; }
  bool IsReadyToEat() const override { return !isEmpty; }

  /// Sets the drink, and shows it. An empty name empties the cup.
  void ChangeCupState(std::string theName);
  virtual bool CanAddWater(std::string_view theName);
  // These two change only the look; ChangeCupState is what a save remembers.
  virtual void SetFull(std::string_view theName);
  virtual void SetEmpty();

  /// Has the mouth that it is held to drink from it.
  virtual void DragToDrink();
  virtual void OnPlayInterAnim(const std::string& animName, const std::string& eventName);

  bool isEmpty = false;
  /// Every child with "cup" in its name, unless set.
  std::vector<Ref<Node>> waterList;
  Ref<SpriteRenderer> waterColorSR;
  std::string waterName;

 private:
  Ref<Node> FindDrink(std::string_view theName) const;
};

/// A bowl: it holds soup, or else another bowl.
class Bowl : public Cup {
 public:
  COMPONENT(Bowl, Cup, canLadleSoup)

  void InitAll() override;
  void Init_DoneData() override;
  void TouchDown() override;
  bool CanAddWater(std::string_view theName) override { return canLadleSoup && Base::CanAddWater(theName); }
  void SetBowlCanLadleSoup(bool canLadle) { canLadleSoup = canLadle; }

  Ref<BowlVessel> bowlVessel;
  bool canLadleSoup = true;
};

/// A tap, an urn or a fountain with one drink.
class DrinkTap : public Component, public IDragAddCupWater_Machine {
 public:
  COMPONENT(DrinkTap, Component, drink)
  std::string waterName() const override { return drink; }

 private:
  std::string drink;
};

}  // namespace tt
