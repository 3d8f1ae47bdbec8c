#pragma once

#include "engine/render/sprite.h"
#include "game/goods/toys.h"
#include "game/vessels/holding_vessels.h"

namespace tt {

class Skeleton;
class SpriteRenderer;

/// A book, which is open while a character holds it.
class BookToy : public Toys {
 public:
  COMPONENT(BookToy, Toys, openBookSpr)

  void InitAll() override;
  void Init_DoneData() override;
  virtual void OpenCloseBook(bool isOpen);

  SpritePtr openBookSpr, closeBookSpr;
  Ref<SpriteRenderer> bookSR;

 private:
  /// The closed book's touch area, in its own space.
  Rect startBounds;
};

/// A pair of wings, which flap while they are worn. Their child "Point" goes on the wearer's back.
class CharaWing : public Toys {
 public:
  COMPONENT(CharaWing, Toys)

  CharaWing() { hitCharaTitles = {_MyTitleEnum::characters_Wing}; }
  void OnLoaded() override;
  void InitAll() override;
  void Init_DoneData() override;

  Ref<Skeleton> skAnim;

 private:
  void Flap(bool isFlapping);
};

/// A pan or a ladle, which hangs from a rail by its child "originPoint".
class Toy_CustomPointHitSpecial : public Toys, public ICustomOrigin {
 public:
  COMPONENT(Toy_CustomPointHitSpecial, Toys, specialVesselType_)

  Node& OriginPoint() override;
  _MyTitleEnum specialVesselType() const override { return specialVesselType_; }
  using Base::HitVessel;
  void HitVessel() override;

 private:
  _MyTitleEnum specialVesselType_ = _MyTitleEnum::hangCooker;
};

}  // namespace tt
