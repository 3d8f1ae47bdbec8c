#pragma once

#include "engine/render/sprite.h"
#include "game/touch/touch_item.h"
#include "game/vessels/body_slots.h"
#include "game/vessels/slot_owner.h"

namespace tt {

class Args;
class SpriteRenderer;
class YijiaVessel;

struct WardrobeClothesChara_SaveData : BasicSaveData {
  RECORD(WardrobeClothesChara_SaveData, BasicSaveData, clothesName, offset, size)
  std::string clothesName;
  /// Of its box collider.
  Vec2 offset{0}, size{0};
};

/// One garment's place on a rack. What hangs there is only a picture, the child "clothes"; a finger that pulls at it
/// gets a `FloorClothes`.
class WardrobeClothes_CharaLike : public TouchItem, public IEntityBase {
 public:
  COMPONENT(WardrobeClothes_CharaLike, TouchItem, skinName, collar)
  SAVED_AS(WardrobeClothesChara, WardrobeClothesChara_SaveData)
  void SaveTo(WardrobeClothesChara_SaveData& data) const;
  void LoadFrom(const WardrobeClothesChara_SaveData& data);

  void InitAll() override;
  void Init_DoneData() override { ChangeClothes(skinName); }
  void OnTouchDrag() override;
  void OnTouchDragMoving() override {}

  /// An empty name empties it.
  void ChangeClothes(std::string skin);
  /// Takes the garment down: under that finger or, with none, to fall.
  virtual void CreatFloorClothes(std::string skin, int finger);
  void SetPictureScale(float scale);

  /// Empty when nothing hangs there.
  std::string skinName;
  Ref<YijiaVessel> yijiaVessel;

 protected:
  virtual void OnChildAdded(Goods& inGoods);

 private:
  void ShowDiyClothes();
  /// `fit` shrinks a picture drawn larger than a hanger holds, on top of `SetPictureScale`.
  void Hang(SpritePtr sprite, Vec2 shift, float fit);
  void PlacePicture();
  Vec2 DropPoint();
  void DeleteDiyClothesCallBack(const Args& args);

  /// Where the top of a garment hangs; its row's `yijiaPos` is measured from there.
  Vec2 collar{0};
  Vec2 yijiaPos{0};
  float pictureScale = 1, fitScale = 1;
  Ref<SpriteRenderer> clothesSR;
};

/// A rack in the shape of a character, whose children "LArm" and "RArm" hold things as hands do. It has to be one of a
/// place's things, since only what is spawned is offered goods as a character is.
class WardrobeClothes_CharaLike_WithHand : public WardrobeClothes_CharaLike,
                                           public ICharaInsideVesselPar,
                                           public IBothHand {
 public:
  COMPONENT(WardrobeClothes_CharaLike_WithHand, WardrobeClothes_CharaLike)
  void InitAll() override;
};

/// The hanger, on the rack's own node. A garment becomes the rack's picture; a baby's garment hangs as it is.
class YijiaVessel : public Vessel {
 public:
  COMPONENT(YijiaVessel, Vessel)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;
  bool isEmpty() const { return wardrobeClothes->skinName.empty(); }

 private:
  void CloseLoading();

  Ref<WardrobeClothes_CharaLike> wardrobeClothes;
};

/// The body of a rack in the shape of a character: it passes a garment dropped over the shape to the hanger.
class YijiaBodyVesel : public CharaBodyVessel {
 public:
  COMPONENT(YijiaBodyVesel, CharaBodyVessel)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override { yijiaClothes->yijiaVessel->InVessel(goods, dropPos); }

 private:
  Ref<WardrobeClothes_CharaLike> yijiaClothes;
};

}  // namespace tt
