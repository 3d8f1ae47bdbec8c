#pragma once

#include "game/places/hospital/treatment/treatment_tool.h"

namespace tt {

class Collider;
class GanMaoGame;
class ParticleSystem;
class SpriteRenderer;

/// A box that gives the finger a new copy of what it holds, the tissue box and the pill box. It never moves itself.
class TreatCopyBox : public TouchItem {
 public:
  COMPONENT(TreatCopyBox, TouchItem, copy, takeSound)

  TreatCopyBox();
  /// Stands in for the touch item's own: a box neither clicks nor follows a finger.
  void Start() override;

  /// The hidden one below the box that is copied.
  Ref<TouchItem> copy;
  SoundType takeSound;

 private:
  void Give();
};

/// The tissue box.
class GanMaoZhiJinHe : public TreatCopyBox {
 public:
  COMPONENT(GanMaoZhiJinHe, TreatCopyBox)
};

/// The pill box, which rattles when a pill is taken.
class GanMaoYaoHe : public TreatCopyBox {
 public:
  COMPONENT(GanMaoYaoHe, TreatCopyBox)
  GanMaoYaoHe();
};

/// A copy from a box that must reach the mouth: a tissue, a pill. Let go anywhere else, it falls and is gone, and the
/// hand brings the box again.
class TreatMouthCopy : public TouchItem {
 public:
  COMPONENT(TreatMouthCopy, TouchItem)

  TreatMouthCopy();
  void OnCreate() override;
  virtual Task HitFun();

  bool isUsed = false;

 protected:
  virtual StepType Step() const { return StepType::cold_cabiti; }
  /// What it does once it is at the mouth.
  virtual void Use(Ref<Node> mouth) {}
  virtual void Taken();
  GanMaoGame* Game();

  Ref<Collider> col;

 private:
  void Down();
  void Up();

  Ref<GanMaoGame> theGame;
  Routine hitting;
};

/// A tissue that wipes the nose.
class GanMaoZhiJin : public TreatMouthCopy {
 public:
  COMPONENT(GanMaoZhiJin, TreatMouthCopy)

 protected:
  StepType Step() const override { return StepType::cold_cabiti; }
  void Use(Ref<Node> mouth) override;
};

/// A pill that hops into the mouth.
class GanMaoYaoWan : public TreatMouthCopy {
 public:
  COMPONENT(GanMaoYaoWan, TreatMouthCopy)

 protected:
  StepType Step() const override { return StepType::cold_chiyao; }
  void Use(Ref<Node> mouth) override;
  void Taken() override;

 private:
  Task Swallow(Ref<Node> mouth);
};

/// What the thermometer, the ice pot, the warmer and the cup share: they find their game and sample what they are over.
class GanMaoTool : public TreatmentToolBase {
 public:
  COMPONENT(GanMaoTool, TreatmentToolBase)

  void OnCreate() override;
  virtual Task HitFun();

 protected:
  virtual void Taken();
  /// Let go too soon.
  virtual void Up();
  GanMaoGame* Game();
  /// Falls and comes back in its slot, which the hand brings again.
  void GoBack(StepType slot);

  Ref<Collider> col;
  Routine hitting;

 private:
  void Down();

  Ref<GanMaoGame> theGame;
};

/// Takes the temperature at a spot, showing it in blinking digits; one spot a blink.
class GanMaoTiWenJi : public GanMaoTool {
 public:
  COMPONENT(GanMaoTiWenJi, GanMaoTool, redPic, shuziPic)

  void OnCreate() override;
  void OnDisable() override;
  Task HitFun() override;

  Ref<SpriteRenderer> redPic, shuziPic;
  bool canHit = true;

 protected:
  void Up() override;

 private:
  void Blink();
  void Dark();

  Tween theT;
};

/// Freezes each measured spot that it covers for two tests in a row.
class GanMaoBingHu : public GanMaoTool {
 public:
  COMPONENT(GanMaoBingHu, GanMaoTool, theEffect)
  Task HitFun() override;

  Ref<ParticleSystem> theEffect;

 protected:
  void Taken() override;
  void Up() override;
};

/// Breaks the ice of each cooled spot.
class GanMaoHuiWenJi : public GanMaoTool {
 public:
  COMPONENT(GanMaoHuiWenJi, GanMaoTool, theEffect)
  Task HitFun() override;

  Ref<ParticleSystem> theEffect;

 protected:
  void Up() override;
};

/// A cup of water that the patient drinks.
class GanMaoShuiBei : public GanMaoTool {
 public:
  COMPONENT(GanMaoShuiBei, GanMaoTool, heShuiPos)

  void OnCreate() override;
  Task HitFun() override;

  /// Where it is held to drink, beside the game.
  Vec3 heShuiPos{1.7f, -3.6f, 0};

 protected:
  void Up() override;

 private:
  Task Drink();

  Ref<SpriteRenderer> waterPic;
};

}  // namespace tt
