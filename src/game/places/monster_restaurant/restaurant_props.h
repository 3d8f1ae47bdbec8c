#pragma once

// The sea-monster restaurant's small props: the menu button, the racks, hooks and stands that each take one kind of
// thing, the coffee spout, a goods' shadow, the big octopus and the ordering seat.

#include <string>

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/cup.h"
#include "game/goods/food.h"
#include "game/props/inter_toy.h"
#include "game/props/inter_vessel.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class ParticleSystem;
class Skeleton;
class SpriteRenderer;

/// A menu page's button: its first child is the highlight, shown while the page is chosen.
class Qob_CaiDanBtn : public MyCollButton {
 public:
  COMPONENT(Qob_CaiDanBtn, MyCollButton)

  Qob_CaiDanBtn() { clickPlaySound = false; }
  void SwitchBtnFun(bool isSelect);
};

/// A skeleton that answers a tap with `dian` once, and then loops `moren` again; with a `clickSound`, that too.
class Qob_ClickChangeSpine : public MyCollButton {
 public:
  COMPONENT(Qob_ClickChangeSpine, MyCollButton, moren, dian, theSpine, clickSound)

  void Start() override;
  void ClickFun();

  std::string moren = "moren", dian = "dian";
  Ref<Skeleton> theSpine;
  SoundType clickSound;
};

/// A kitchen tool that hangs on its rack at `chujiaPos`.
class Qob_ChuJuToy : public InterToy {
 public:
  COMPONENT(Qob_ChuJuToy, InterToy, chujiaPos)

  /// Its place on the rack, in the rack's space.
  Vec3 chujiaPos{0};
};

/// A place on the rack for one kitchen tool. A tool brought from below rises above its hook and drops onto it.
class Qob_ChuJuVessel : public Vessel {
 public:
  COMPONENT(Qob_ChuJuVessel, Vessel)

  Qob_ChuJuVessel();
  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A cup that stacks: its child "Vessel" holds what stands on it.
class Qob_DuiDieCup : public Cup {
 public:
  COMPONENT(Qob_DuiDieCup, Cup)
};

/// Takes only a stacking cup.
class Qob_DuiDieCupVessel : public Vessel {
 public:
  COMPONENT(Qob_DuiDieCupVessel, Vessel)

  Qob_DuiDieCupVessel();
  bool CanInVessel(Goods& goods) override;
};

/// The coffee spout. An empty cup stood under it fills with coffee; a stacking cup first lets fall what stands on it.
class Qob_CoffeeVessel : public Vessel {
 public:
  COMPONENT(Qob_CoffeeVessel, Vessel, waterEffect, theBtn, coffee)

  Qob_CoffeeVessel();
  void InitAll() override;

  Ref<ParticleSystem> waterEffect;
  Ref<MyCollButton> theBtn;
  std::string coffee = "#410707";

 private:
  void ClearStackedCup(Goods& goods);
  void Fill(Goods& goods);
  void Pour();
};

/// A goods' shadow, hidden while the goods is carried or in somebody's hand.
class Qob_GoodsShadow : public BasicEntity {
 public:
  COMPONENT(Qob_GoodsShadow, BasicEntity, showA, shadowPic, theGoods)

  void InitAll() override;
  void OnDele() override;

  float showA = 0.3f;
  Ref<SpriteRenderer> shadowPic;
  Ref<Goods> theGoods;

 private:
  void SetAlpha(float alpha);
  bool InHand() const;
};

/// A food that hangs on a hook, showing its loop of string only while it hangs.
class Qob_GuaGouFood : public Food {
 public:
  COMPONENT(Qob_GuaGouFood, Food, guaGouPic, guaGouPos)

  void InitAll() override;
  void Init_DoneData() override;
  void ShowGuaGou();

  Ref<SpriteRenderer> guaGouPic;
  /// Where it hangs, in the hook's space.
  Vec3 guaGouPos{0};

 private:
  void SetLoopAlpha(float alpha);
};

/// A hook for one hanging food.
class Qob_GuaGouVessel : public Vessel {
 public:
  COMPONENT(Qob_GuaGouVessel, Vessel)

  Qob_GuaGouVessel();
  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A pot lid of one type.
class Qob_GuoGaiToy : public Toys {
 public:
  COMPONENT(Qob_GuoGaiToy, Toys, theType)
  int theType = 0;
};

/// A place for the lid of its own type.
class Qob_GuoGaiVessel : public Vessel {
 public:
  COMPONENT(Qob_GuoGaiVessel, Vessel, theType)

  Qob_GuoGaiVessel();
  bool CanInVessel(Goods& goods) override;

  int theType = 0;
};

/// The order pad's pen, held like kitchenware.
class Qob_HuaBiNew : public InterToy {
 public:
  COMPONENT(Qob_HuaBiNew, InterToy)
  Qob_HuaBiNew();
};

/// The pen's stand.
class Qob_HuaBiNewVessel : public Vessel {
 public:
  COMPONENT(Qob_HuaBiNewVessel, Vessel)

  Qob_HuaBiNewVessel();
  bool CanInVessel(Goods& goods) override;
};

/// The big octopus, gliding to and fro between two spots every few seconds.
class Qob_DaZhangYu : public BasicEntity {
 public:
  COMPONENT(Qob_DaZhangYu, BasicEntity, rootPos, targetPos1)

  void OnEnable() override;
  void OnDele() override;
  void OpenMoveFun();

  Vec3 rootPos{-45.91f, -2.0695f, 0};
  Vec3 targetPos1{-50.85f, -11.87f, 0};
  /// Bound for `targetPos1`.
  bool isOpen = false;

 private:
  Tween glide;
};

/// The ordering seat, which offers a seated townsperson the motions of ordering food.
class Qob_DianCanVessel : public Vessel_WithInter {
 public:
  COMPONENT(Qob_DianCanVessel, Vessel_WithInter)
  Qob_DianCanVessel() { interType = InterType::vessel_orderFood; }
};

}  // namespace tt
