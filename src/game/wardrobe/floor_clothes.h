#pragma once

#include "game/goods/bag_ban_goods.h"
#include "game/vessels/vessel.h"
#include "game/wardrobe/floor_wear.h"

namespace tt {

class Args;

struct FloorClothesSaveData : GoodsSaveData {
  RECORD(FloorClothesSaveData, GoodsSaveData, clothesName)
  std::string clothesName;
};

/// A garment that nobody is wearing. It lies folded ("box/clothes"), with room for more on top, and unfolds
/// ("dragClothes") under a finger or in a hand.
class FloorClothes : public FloorWear, public IInteractionTrigger {
 public:
  COMPONENT(FloorClothes, FloorWear, interType)
  METHODS(SetClothes)
  SAVED_AS(FloorClothes, FloorClothesSaveData)
  void SaveTo(FloorClothesSaveData& data) const { data.clothesName = skinName; }
  void LoadFrom(const FloorClothesSaveData& data) { skinName = data.clothesName; }

  FloorClothes() { interType = InterType::clothes; }
  void OnLoaded() override;
  void InitAll() override;
  void InitInVessel() override;
  void Init_DoneData() override;
  void OnCollect() override;
  void TouchDown() override;
  void TouchUp() override;

  /// Takes its part from the table. A painted garment that the player no longer has is destroyed.
  void SetClothes(std::string skin);
  void ChangeClothes(std::string skin) override { SetClothes(std::move(skin)); }
  WornAs GetWornAs() const override { return WornAs::kClothes; }
  std::optional<Rect> CarriedBounds() override;
  bool isDIYClothes() const;
  /// Lets whatever is piled on it fall, anywhere but into that vessel.
  void DropPile(Ref<Vessel> notInto = {});

  Ref<Vessel> stackClothesVessel;

 private:
  std::string_view PictureName() const override { return "clothes"; }
  std::string_view Noun() const override { return "衣服"; }
  void SetDiyClothes(std::string skin);
  void SetUnfoldedPicture(SpritePtr sprite, float scale = 1);
  void Unfold(bool isUnfolded);
  void UnfoldIfHeld();
  void DeleteDiyClothesCallBack(const Args& args);

  Ref<SpriteRenderer> dragClothesSR;
  Ref<Node> boxTf;
};

/// The top of a folded garment, on which only garments can be piled.
class StackClothesVessel : public Vessel {
 public:
  COMPONENT(StackClothesVessel, Vessel)
  bool CanInVessel(Goods& goods) override { return Ref(goods).Is<FloorClothes>() && Base::CanInVessel(goods); }
};

struct WardrobeClothesDrag_SaveData : BagBanGoodsSaveData {
  RECORD(WardrobeClothesDrag_SaveData, BagBanGoodsSaveData, clothesName)
  std::string clothesName;
};

/// A whole outfit, laid out piece by piece, that can be carried about and kept in a row of cases.
class WardrobeClothes_Drag : public BagBanGoods {
 public:
  COMPONENT(WardrobeClothes_Drag, BagBanGoods, clothesName)
  SAVED_AS(WardrobeClothesDrag, WardrobeClothesDrag_SaveData)
  void SaveTo(WardrobeClothesDrag_SaveData& data) const { data.clothesName = clothesName; }
  void LoadFrom(const WardrobeClothesDrag_SaveData& data) { clothesName = data.clothesName; }

  void Init_DoneData() override;
  void ChangeClothes(std::string name);
  const std::string& ClothesName() const { return clothesName; }

 private:
  std::string clothesName;
};

/// How a painted garment looks folded: the middle of its picture, at the height of a pile.
Pixels FoldedStripOf(const Pixels& picture);

}  // namespace tt
