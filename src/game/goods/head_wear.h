#pragma once

#include "game/core/enums/shared_enums.h"
#include "game/goods/interaction.h"
#include "game/goods/toys.h"
#include "game/goods/worn_item.h"

namespace tt {

class BoxCollider;
class CharaHandVessel;
class CharaTouVessel;
class SpriteRenderer;

/// A toy that shows one of the accessories' pictures on its child "Head". A second box collider, if it has one, takes
/// the touches while it is on a head.
class Accessory : public Toys, public IInteractionTrigger, public IInterBanPreview {
 public:
  COMPONENT(Accessory, Toys, interType, head2_SR)

  Accessory();
  void OnLoaded() override;
  void InitAll() override;
  void Init_DoneData() override;
  Ref<Collider> this_Coll2D() override;
  /// Lying about, it is taken only where its picture shows: the box round a hat's dome and brim is clear at its
  /// corners, and a tap there belongs to the door or gate behind it.
  bool TakesTouchAt(Vec2 worldPoint) override;

  /// Shows the picture of that name, and fits the colliders to it.
  virtual void ChangeClothes(std::string_view pictureName) = 0;
  virtual void EnableColl(bool isInTou);
  void OnInterBanPreviewTar(Goods& copy) override;

  Ref<SpriteRenderer> head_SR, head2_SR;

 protected:
  virtual const std::string& PictureName() const = 0;
  /// Stands the picture on the origin, with a collider that share of its size. False when there is no such picture.
  bool FitTo(std::string_view pictureName, float share);
  void ShowRenderers(bool shown);

  Ref<BoxCollider> own_Coll, tou_Coll;
};

struct TouShiSaveData : GoodsSaveData {
  RECORD(TouShiSaveData, GoodsSaveData, toushiName, touShiTypes, partType)
  std::string toushiName;
  std::vector<TouShiEnum> touShiTypes;
  ClothesPartType partType{};
};

/// A hat, a pair of glasses or a mask.
class TouShi : public Accessory, public IWornItem {
 public:
  COMPONENT(TouShi, Accessory, baseTouType, touShiTypes, toushiName, partType)
  SAVED_AS(TouShi, TouShiSaveData)
  void SaveTo(TouShiSaveData& data) const;
  void LoadFrom(const TouShiSaveData& data);

  void InitAll() override;
  void ChangeClothes(std::string_view pictureName) override;
  void ShowSkin(ClothesPartType part, std::string_view skinName) override;
  /// Its own pictures, which are hidden while the wearer's skeleton shows it.
  virtual void ShowPicture(bool shown) { ShowRenderers(shown); }
  bool IsKind(TouShiEnum kind) const;

  TouShiBaseEnum baseTouType = TouShiBaseEnum::TopHead;
  std::vector<TouShiEnum> touShiTypes;
  std::string toushiName;
  ClothesPartType partType = ClothesPartType::hat;

 protected:
  const std::string& PictureName() const override { return toushiName; }
  /// How much of the picture takes touches.
  virtual float TouchShare() const { return 0.8f; }

 private:
  void OnPlayAnim(const std::string& animName, const std::string& eventName);
  void TryOn(const std::string& eventName);
  void PutOn(CharaTouVessel& head);

  /// The hand that it was in when the trying on began.
  Ref<CharaHandVessel> interHand;
};

/// A mask for the mouth.
class FloorMask : public TouShi {
 public:
  COMPONENT(FloorMask, TouShi)
  FloorMask() { partType = ClothesPartType::mouthMask; }

 protected:
  float TouchShare() const override { return 1; }
};

/// A mask for the whole face.
class FloorFaceMask : public TouShi {
 public:
  COMPONENT(FloorFaceMask, TouShi)
  FloorFaceMask() { partType = ClothesPartType::faceMask; }

 protected:
  float TouchShare() const override { return 1; }
};

/// A beauty mask, which soaks in and is gone a few seconds after it is put on.
class TouShi_MianMo : public TouShi {
 public:
  COMPONENT(TouShi_MianMo, TouShi, maskHold)

  TouShi_MianMo() { canRebuild = true; }
  void InitAll() override;
  void EnableColl(bool isInTou) override;
  void InTrashReset() override;

 private:
  Task SoakIn();

  Ref<SpriteRenderer> maskInFaceSR;
  /// Its packet.
  Ref<Node> maskHold;
  Routine soaking;
  Tween fade;
};

/// Head wear with hair of its own, which hangs behind the wearer.
class TouShi_WithBackHair : public TouShi {
 public:
  COMPONENT(TouShi_WithBackHair, TouShi, backHair)
  void EnableColl(bool isInTou) override;

 private:
  Ref<Node> backHair;
};

struct BagSaveData : GoodsSaveData {
  RECORD(BagSaveData, GoodsSaveData, bagName, skinName)
  std::string bagName, skinName;
};

/// A bag to be worn on the body.
class FloorBag : public Accessory, public IWearable {
 public:
  COMPONENT(FloorBag, Accessory, bagName, skinName, partType)
  SAVED_AS(Bag, BagSaveData)
  void SaveTo(BagSaveData& data) const;
  void LoadFrom(const BagSaveData& data);

  FloorBag();
  void ChangeClothes(std::string_view pictureName) override;
  void ShowSkin(ClothesPartType part, std::string_view skin) override;
  WornAs GetWornAs() const override { return WornAs::kBag; }
  void ShowPicture(bool shown) override { ShowRenderers(shown); }

  std::string bagName;

 protected:
  const std::string& PictureName() const override { return bagName; }
};

/// A mask for the whole head.
class FloorHeadMask : public FloorBag {
 public:
  COMPONENT(FloorHeadMask, FloorBag)
  FloorHeadMask() { partType = ClothesPartType::headMask; }
};

/// A jewel that is worn like a bag.
class FloorJew : public FloorBag {
 public:
  COMPONENT(FloorJew, FloorBag)
};

}  // namespace tt
