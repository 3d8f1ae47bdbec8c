#pragma once

// The coffee shop's small props: the cup seats, the food box, the photo board, the turning seat, the shelf for
// turtle jellies and the cake that vanishes at a tap.

#include <string>

#include "game/goods/food.h"
#include "game/props/inter_vessel.h"

namespace tt {

class MyCollButton;

/// A seat shaped like a cup. Whoever sits in it sits at its rim: a child a little higher, a baby higher still, so that
/// each looks out over it.
class CS_CupCharaVessel : public Vessel {
 public:
  COMPONENT(CS_CupCharaVessel, Vessel)
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// Where somebody of that look sits, in the seat's space.
  static Vec3 SeatFor(const Goods& goods);
};

/// A glass box for food and drinks. When the place is built with a newer layout, it seats its goods again on its shelf.
class CS_FoodBoxVessel : public Vessel {
 public:
  COMPONENT(CS_FoodBoxVessel, Vessel)
  void InitAll() override;
  void OnDele() override;
  bool CanInVesselTitle(Goods& goods) override;

 private:
  void ReseatAll();
};

/// The photo board: it takes photos, and anything else that is looked at as a photo.
class CS_PhotoVessel : public Vessel {
 public:
  COMPONENT(CS_PhotoVessel, Vessel)
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
};

/// A seat that turns whoever sits in it to face `toward`: 1 right, -1 left, 0 as she was.
class Qob_InterVessel : public Vessel_WithInter {
 public:
  COMPONENT(Qob_InterVessel, Vessel_WithInter, toward)
  void InitAll() override;

  int toward = 0;
};

/// A turtle jelly: a food that its own shelf knows by its kind.
class Qob_WuGuiTang : public Food {
 public:
  COMPONENT(Qob_WuGuiTang, Food)
};

/// A shelf that takes turtle jellies only.
class Qob_WuGuiTangVessel : public Vessel {
 public:
  COMPONENT(Qob_WuGuiTangVessel, Vessel)
  Qob_WuGuiTangVessel() { Mytitle = _MyTitleEnum::shelf; }
  bool CanInVessel(Goods& goods) override;
};

/// A cake that vanishes in a puff at a tap, for good.
class Qob_YuDanGao : public Food {
 public:
  COMPONENT(Qob_YuDanGao, Food)
  void InitAll() override;

 private:
  Task CreateCutFun();
};

/// Counts the taps on a button, under the name `firebaseStr`.
class CS_BtnClickFirebase : public Component {
 public:
  COMPONENT(CS_BtnClickFirebase, Component, collBtn, firebaseStr)
  void Start() override;

  Ref<MyCollButton> collBtn;
  std::string firebaseStr;
};

}  // namespace tt
