#pragma once

// The clothing shop: a street-wear shop whose root remembers, besides the camera, the step that each step picture on
// its walls was left at.

#include <map>
#include <optional>
#include <string>

#include "game/props/clothing/step_picture.h"
#include "game/shell/room_base.h"

namespace tt {

/// The place's record, with the step of every step picture, by the picture's name.
struct ClothingShopRoomBaseSaveData : RoomBaseSaveData {
  RECORD(ClothingShopRoomBaseSaveData, RoomBaseSaveData, StepID)
  std::optional<std::map<std::string, int>> StepID;
};

/// The shop's root. Its one bus stop takes in only the riders of a bus that came from where the stop's own bus goes.
class RoomBase_ClothingShop : public RoomBase, public IStepPictureStore {
 public:
  COMPONENT(RoomBase_ClothingShop, RoomBase, StepID)
  SAVED_AS(RoomBase_ClothingShop, ClothingShopRoomBaseSaveData)
  void SaveTo(ClothingShopRoomBaseSaveData& data) const;
  void LoadFrom(const ClothingShopRoomBaseSaveData& data);

  void CheckSmallFishBusFun() override;

  std::optional<int> StoredStep(const std::string& picture) const override;
  void StoreStep(const std::string& picture, int step) override;

  /// None until a step picture first stores its step.
  std::optional<std::map<std::string, int>> StepID;

 private:
  /// Whether the stop's own bus runs to where that bus came from.
  bool StopServes(const ISmallFishBus& arrived) const;
};

}  // namespace tt
