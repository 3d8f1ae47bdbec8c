#pragma once

#include "game/goods/toys.h"
#include "game/goods/worn_item.h"
#include "game/vessels/vessel.h"

namespace tt {

class Ho_Baby;
class SpriteRenderer;

struct BabyClothSaveData : GoodsSaveData {
  RECORD(BabyClothSaveData, GoodsSaveData, _clothName)
  std::string _clothName;
};

/// A baby's pants or tail. While it is worn it lies unseen in the baby's clothes vessel.
class BabyCloth : public Toys {
 public:
  COMPONENT(BabyCloth, Toys, clothName)
  SAVED_AS(BabyCloth, BabyClothSaveData)
  void SaveTo(BabyClothSaveData& data) const { data._clothName = clothName; }
  void LoadFrom(const BabyClothSaveData& data) { clothName = data._clothName; }

  static constexpr int kBaseId = 1511;

  void Init_DoneData() override;
  /// Shows the picture of `clothName`, unless it is being worn.
  void InitCloth();
  /// Its picture and its touch area.
  void ShowOrHide(bool show);
  /// Pants, as opposed to a tail.
  bool isHuman() const { return clothName.find("neiku") != std::string::npos; }

  std::string clothName;
};

struct BabyTouShiSaveData : GoodsSaveData {
  RECORD(BabyTouShiSaveData, GoodsSaveData, _toushiName)
  std::string _toushiName;
};

/// A bonnet, a bow or a crown made for a baby.
class BabyTouShi : public Toys, public IWornItem {
 public:
  COMPONENT(BabyTouShi, Toys, toushiName)
  SAVED_AS(BabyTouShi, BabyTouShiSaveData)
  void SaveTo(BabyTouShiSaveData& data) const { data._toushiName = toushiName; }
  void LoadFrom(const BabyTouShiSaveData& data) { toushiName = data._toushiName; }

  void Init_DoneData() override;
  void ShowSkin(ClothesPartType, std::string_view skinName) override;
  void SetImg();
  void ShowHideImg(bool show);

  std::string toushiName;
};

/// A baby's body: a garment dropped on it is put on, and the old one falls off beside the baby.
class BabyClothVessel : public Vessel {
 public:
  COMPONENT(BabyClothVessel, Vessel)

  BabyClothVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  bool IsFull() override { return false; }
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  void OutGoodsMove(Goods& goods) override;

 private:
  void PutOn(Goods& goods);
  /// Makes a goods of a garment that was only part of the baby's look.
  void Shed(std::string clothName, Vec3 from);

  Ref<Ho_Baby> babyComp;
};

}  // namespace tt
