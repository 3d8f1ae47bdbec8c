#pragma once

// Shoes, socks, limbs, necklaces and earrings that nobody is wearing. Garments are in floor_clothes.h.

#include "engine/render/sprite.h"
#include "game/goods/goods_f.h"
#include "game/goods/interaction.h"
#include "game/goods/worn_item.h"

namespace tt {

class SpriteRenderer;
struct HangUpClothesConfigModel;

/// The row that has that skin's pictures; null when there is none.
const HangUpClothesConfigModel* FindHangUpClothes(std::string_view skinName);
/// The scale, at most 1, at which a garment she painted (by its floor name) shows its unfolded look. The painting is
/// as large as its model's unfolded look, far larger than a town garment; shown within the hanger picture of its
/// model's row, it hangs and is carried as large as they are.
float DesignedGarmentFit(std::string_view floorName, const SpritePtr& unfolded);

struct FloorWearSaveData : GoodsSaveData {
  RECORD(FloorWearSaveData, GoodsSaveData, skinName)
  std::string skinName;
};

/// A loose piece of a look, which shows itself by its skin name. Its picture stands on its origin.
class FloorWear : public Goods_F, public IWearable, public IInterBanPreview {
 public:
  COMPONENT(FloorWear, Goods_F, skinName, partType)
  SAVED_AS(Goods, FloorWearSaveData)
  void SaveTo(FloorWearSaveData& data) const { data.skinName = skinName; }
  void LoadFrom(const FloorWearSaveData& data) { ShowSkin(partType, data.skinName); }

  FloorWear();
  void InitAll() override;
  /// Without a picture for that skin it logs an error, and stays as it was.
  virtual void ChangeClothes(std::string skin);

  void ShowSkin(ClothesPartType part, std::string_view skin) override;
  void ShowPicture(bool shown) override;
  std::optional<Rect> CarriedBounds() override;
  void OnInterBanPreviewTar(Goods& copy) override { dynamic_cast<FloorWear&>(copy).ShowSkin(partType, skinName); }

 protected:
  /// The child that shows it.
  virtual std::string_view PictureName() const { return {}; }
  /// What an error calls it.
  virtual std::string_view Noun() const { return {}; }

  SpriteRenderer& Picture();
  /// From the clothes atlas; null, with an error, when that lacks it.
  SpritePtr FindPicture(std::string_view skin, std::string_view pictureName) const;
  /// Stands the sprite on the origin, and fits the size and the collider to it.
  void FitTo(SpritePtr sprite);
  void SetTouchArea(const Rect& area);
};

struct FloorShoesSaveData : FloorWearSaveData {
  RECORD(FloorShoesSaveData, FloorWearSaveData)
};

/// A pair of shoes or of socks. It may have a child "drag", for another picture while it is carried.
class FloorShoes : public FloorWear, public IInteractionTrigger {
 public:
  COMPONENT(FloorShoes, FloorWear, interType)
  SAVED_AS(FloorShoes, FloorShoesSaveData)

  FloorShoes();
  void ChangeClothes(std::string skin) override;
  void TouchDown() override;
  void TouchUp() override;
  WornAs GetWornAs() const override { return WornAs::kShoes; }
  std::optional<Rect> CarriedBounds() override;

 private:
  std::string_view PictureName() const override { return "shoes"; }
  std::string_view Noun() const override { return "鞋"; }
  void ShowCarried(bool isCarried);

  Ref<SpriteRenderer> dragedSR;
};

struct FloorLimbSaveData : FloorWearSaveData {
  RECORD(FloorLimbSaveData, FloorWearSaveData)
};

/// A prosthetic arm or leg.
class FloorLimb : public FloorWear, public IInteractionTrigger {
 public:
  COMPONENT(FloorLimb, FloorWear, interType)
  SAVED_AS(FloorLimb, FloorLimbSaveData)

  FloorLimb() { partType = ClothesPartType::limb; }
  WornAs GetWornAs() const override { return WornAs::kLimb; }

 private:
  std::string_view PictureName() const override { return "limb"; }
  std::string_view Noun() const override { return "假肢"; }
};

struct FloorNecklaceSaveData : FloorWearSaveData {
  RECORD(FloorNecklaceSaveData, FloorWearSaveData)
};

/// A necklace. A head or a body wears it.
class FloorNecklace : public FloorWear, public IInteractionTrigger {
 public:
  COMPONENT(FloorNecklace, FloorWear, interType)
  SAVED_AS(FloorNecklace, FloorNecklaceSaveData)

  FloorNecklace() { partType = ClothesPartType::necklace; }
  WornAs GetWornAs() const override { return WornAs::kNecklace; }

 private:
  std::string_view PictureName() const override { return "necklace"; }
  std::string_view Noun() const override { return "项链"; }
};

struct FloorEarringSaveData : FloorWearSaveData {
  RECORD(FloorEarringSaveData, FloorWearSaveData)
};

/// A pair of earrings, which lie on the card "box/di".
class FloorEarring : public FloorWear {
 public:
  COMPONENT(FloorEarring, FloorWear)
  SAVED_AS(FloorEarring, FloorEarringSaveData)

  FloorEarring() { partType = ClothesPartType::earrings; }
  void ChangeClothes(std::string skin) override;
  WornAs GetWornAs() const override { return WornAs::kEarring; }

  /// Off the card and a head's width apart: that picture of the accessories, whose pivot goes on the origin.
  void ChangeMbClothes(std::string_view toushiName);
  /// Back on the card.
  void SetInitSp();

 private:
  std::string_view PictureName() const override { return "earring"; }
  std::string_view Noun() const override { return "耳环"; }
  SpriteRenderer& Card();

  SpritePtr initSP;
};

}  // namespace tt
