#pragma once

#include "game/core/config/food_config.h"
#include "game/goods/goods_f.h"
#include "game/goods/interaction.h"
#include "game/vessels/mouth_slot.h"

namespace tt {

class Food;
class FoodCutPileVessel;
class ParticleSystem;
class SpriteRenderer;

/// The scale at which cut pieces are made, and which their templates have too.
inline constexpr float kCutFoodScale = 1.2f;

/// A shop's shelf: nothing inside it is cut or combined.
class ILockFoodVessel {
 public:
  virtual ~ILockFoodVessel() = default;
};

/// A checkout's scanner, which foods look for while they are carried round the supermarket.
class IFoodScanner {
 public:
  virtual ~IFoodScanner() = default;
  virtual bool CanPay(Food& food) = 0;
  virtual void ScannerPayItemFun(Food& food) = 0;

  /// The checkout sets it.
  static inline Ref<IFoodScanner> inUse;
};

struct FoodSaveData : GoodsSaveData {
  RECORD(FoodSaveData, GoodsSaveData, foodElemIds, isPackaging)
  std::vector<Id> foodElemIds;
  bool isPackaging = false;
};

/// Anything that can be eaten. A tap unwraps or cuts it, and a drop on the right partner makes a dish. See
/// docs/food.md.
class Food : public Goods_F, public IInteractionTrigger, public IEdible {
 public:
  COMPONENT(Food, Goods_F, interType, canClickCut, foodElemIds, pileVessel, dragRotateZ, isPackaging, packFoodNum,
            orginSpr, foodInfo_)
  SAVED_AS(Food, FoodSaveData)
  void SaveTo(FoodSaveData& data) const;
  void LoadFrom(const FoodSaveData& data);

  Food();
  void InitAll() override;
  void Init_DoneData() override;
  void OnCollect() override;
  bool IsFood() const override { return true; }
  bool IsReadyToEat() const override { return !isPackaging; }
  FoodEatType GetFoodEatType() const override { return foodInfo_.foodEatType; }

  void TouchDown() override;
  void TouchUp() override;
  /// Offers it to the characters, then to the foods under it, then to the vessels.
  void ToHitAllVessel() override;
  /// Whether it combined, or piled up, with a food under it.
  virtual bool ComplateFood();
  /// Whether it was cut, and so is gone.
  virtual bool ClickCutFood();
  virtual void OnPlayInterAnim(const std::string& animName, const std::string& eventName);

  /// What it was made from comes back too.
  void InTrash() override;
  /// With false the food itself does not come back, since it lives on in another.
  virtual void InTrash(bool isRebuild);
  void InTrashReset() override;
  /// Notes that it was made from that food.
  void AddFoodElemIds(const Food& food);

  /// Its row of the food table, found by its own id. A template whose id lies outside that table (a place's own food)
  /// sets `foodInfo` instead. With neither it is a plain food that anybody eats, and never combines.
  const FoodConfigModel& foodInfo() const { return foodInfo_; }
  /// Whether it is a cut piece that carries another or lies on one.
  virtual bool isPile() const { return false; }
  bool IsInLockFoodVessel() const { return bool(node().GetAbove<ILockFoodVessel>()); }
  /// Whether a released food may be joined to it.
  bool IsInReach() const { return node().ActiveInHierarchy() && canTouch && !IsInLockFoodVessel(); }
  /// Wraps or unwraps it, without a sound.
  void SetPackaging(bool packaged);

  bool canClickCut = true;
  /// The saved foods that went into it.
  std::vector<Id> foodElemIds;
  /// On top of a piece that piles up; takes one more piece.
  Ref<FoodCutPileVessel> pileVessel;
  /// How it tilts while carried, in degrees.
  float dragRotateZ = 0;
  /// While set, the child "food_package" shows in its stead.
  bool isPackaging = false;
  /// How many foods the package holds, this one included.
  int packFoodNum = 1;
  Ref<SpriteRenderer> orginSpr;

  /// Raised once, when it has been thrown away or eaten.
  Event<Food&> onFoodRebuild;

 protected:
  void OnTouchClick();
  void CreatPileVessel();

  FoodConfigModel foodInfo_;

 private:
  void OpenPackage();
  void FitColliderTo(const SpriteRenderer& picture, float margin);
  void BeSwallowed();
  void FollowHandBone(const std::string& animName);
  Task LookForScanner();

  Color startColor;
  /// As the template has it.
  bool comesPackaged = false;
  Routine scannerCheck;
};

/// A slice, or a handful of pieces.
class Food_Cut : public Food {
 public:
  COMPONENT(Food_Cut, Food)

  Food_Cut() { canClickCut = false; }
  bool isPile() const override;
  bool ComplateFood() override { return !isPile() && Base::ComplateFood(); }
  bool ClickCutFood() override { return false; }
};

/// A shaker or a bottle of sauce: it tips over and sprinkles while it is carried.
class DragRotateFood : public Food {
 public:
  COMPONENT(DragRotateFood, Food, rotateZ, dragShowPart)

  void TouchDown() override;
  void TouchUp() override;

  float rotateZ = 135;
  Ref<ParticleSystem> dragShowPart;

 protected:
  /// Above the finger, so that it hangs down to it once it has tipped over.
  void InitGrabOffset() override { offset = {-0.16f, 0.87f}; }
};

/// An egg, which pans and mixers tell from other foods.
class Egg : public Food {
 public:
  COMPONENT(Egg, Food)
};

}  // namespace tt
