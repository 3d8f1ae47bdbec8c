#pragma once

#include "game/goods/toys.h"

namespace tt {

struct CDC_ClickPetFoodPackSaveData : GoodsSaveData {
  RECORD(CDC_ClickPetFoodPackSaveData, GoodsSaveData, isOPened)
  bool isOPened = false;
};

/// A pack of pet food. A tap tears it open: a portion drops out below it, into a bowl or onto the floor, and the pack
/// is gone until the next visit, when it is whole again.
class CDC_ClickPetFoodPack : public Toys {
 public:
  COMPONENT(CDC_ClickPetFoodPack, Toys, createFoodId, isOpened)
  SAVED_AS(CDC_ClickPetFoodPack, CDC_ClickPetFoodPackSaveData)
  void SaveTo(CDC_ClickPetFoodPackSaveData& data) const { data.isOPened = isOpened; }
  void LoadFrom(const CDC_ClickPetFoodPackSaveData& data) { isOpened = data.isOPened; }

  void InitAll() override;
  void Init_DoneData() override;
  /// Whole again before it is saved.
  void SaveRoomData_Before() override;

  void ClickCreateFood();
  /// Open, it neither shows nor takes a touch.
  void SetFunc(bool isOpen);

  /// What drops out.
  int createFoodId = 0;
  bool isOpened = false;
};

}  // namespace tt
