/*
 * A necklace whose look follows from its skin name, which is what it adds to the saved record.
 * Loading, a change of skin and the preview copy all go through ChangeClothes.
 */
#pragma once

#include "game/goods/goods_f.h"
#include "game/goods/interaction.h"
#include "game/goods/worn_item.h"

namespace tt {

class SpriteRenderer;

struct FloorNecklaceSaveData : GoodsSaveData {
  RECORD(FloorNecklaceSaveData, GoodsSaveData, skinName)
  std::string skinName;
};

/// A necklace. A head or a body wears it.
class FloorNecklace : public Goods_F, public IInteractionTrigger, public IWearable, public IInterBanPreview {
 public:
  COMPONENT(FloorNecklace, Goods_F, interType, skinName, partType)
  SAVED_AS(FloorNecklace, FloorNecklaceSaveData)
  void SaveTo(FloorNecklaceSaveData& data) const { data.skinName = skinName; }
  // A skin that is not empty needs the renderer that InitAll finds, so InitAll has to run first.
  void LoadFrom(const FloorNecklaceSaveData& data) { ChangeClothes(data.skinName); }

  FloorNecklace() { partType = ClothesPartType::necklace; }
  void InitAll() override;
  /// Shows that skin's picture, and fits the collider to it.
  void ChangeClothes(std::string skin);

  void ShowSkin(ClothesPartType, std::string_view skin) override { ChangeClothes(std::string(skin)); }
  WornAs GetWornAs() const override { return WornAs::kNecklace; }
  void ShowPicture(bool shown) override;
  // The cast throws if the copy is of another class.
  void OnInterBanPreviewTar(Goods& copy) override { dynamic_cast<FloorNecklace&>(copy).ChangeClothes(skinName); }

 private:
  Ref<SpriteRenderer> necklaceSR;
};

}  // namespace tt
