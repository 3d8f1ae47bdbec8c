#pragma once

#include <string_view>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/props/baby_furniture.h"

namespace tt {

class Skeleton;

/// A baby's bed or cradle: the baby turns to the way the bed faces, lands on its point and is offered the bed's
/// motions.
class Baby_ho_Vessel_BabyBed : public BabyRoom_Vessel_onlyBaby, public IInteractionTrigger {
 public:
  COMPONENT(Baby_ho_Vessel_BabyBed, BabyRoom_Vessel_onlyBaby, interType, toward)

  static constexpr float kLandingSeconds = 0.3f;

  Baby_ho_Vessel_BabyBed();
  void Start() override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void SettleAsAuthored(Goods& goods) override;

  /// The way a baby faces in it: -1 left, 1 right, anything else as it was.
  int toward = -1;

 private:
  Node& LandingSpot();
  void Turn(Goods& goods);
  void OnChildAdded(Goods& goods);
  void OnChildRemoved(Goods& goods);
};

/// A baby's ride: it takes babies and nothing else, and its skeleton `sk` plays its motion while a baby rides it and
/// its rest when none does, also once the place is built again with a baby on it.
class BabyRide : public Vessel {
 public:
  COMPONENT(BabyRide, Vessel, sk)

  void InitAll() override;
  void OnCollect() override;
  void OnEnable() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

  /// Moves or rests as its riders say; nothing while it is out of the scene.
  void CheckAnim();

  Ref<Skeleton> sk;

 protected:
  /// The analytics event of a baby put on it.
  virtual std::string_view PutOnEvent() const = 0;
  /// Whether its rest goes round, or settles once and stays on its last frame.
  virtual bool RestLoops() const = 0;
  virtual void ChildAdd(Goods& goods);
  virtual void ChildRemove(Goods& goods);
  void PlayRest();
};

/// The rocking ride: it rocks while a baby rides it, and offers the ride's motions. Any baby taken off stops the
/// ride, even with another still on it, until the place is next built.
class BabyRoom_Ho_Vessel_Yaoyaole : public BabyRide, public IInteractionTrigger {
 public:
  COMPONENT(BabyRoom_Ho_Vessel_Yaoyaole, BabyRide, interType)

  BabyRoom_Ho_Vessel_Yaoyaole() { interType = InterType::baby_rocking; }

 private:
  std::string_view PutOnEvent() const override;
  bool RestLoops() const override { return true; }
  void ChildAdd(Goods& goods) override;
  void ChildRemove(Goods& goods) override;
};

/// The trampoline: it bounces while a baby is on it. Empty, it settles once and rests on its last frame.
class BabyRoom_Vessel_BengChuang : public BabyRide {
 public:
  COMPONENT(BabyRoom_Vessel_BengChuang, BabyRide)

 private:
  std::string_view PutOnEvent() const override;
  bool RestLoops() const override { return false; }
};

/// Slides a bed to and fro while it holds anything.
class BabyRoom_MoveBabyBed : public BasicEntity {
 public:
  COMPONENT(BabyRoom_MoveBabyBed, BasicEntity, m_bedVessel, tran_move, tran_right, moveTime)

  void InitAll() override;
  void OnCollect() override;
  void CheckMove();

  Ref<Vessel> m_bedVessel;
  Ref<Node> tran_move, tran_right;
  float moveTime = 3.8f;

 private:
  void OnChange(Goods&) { CheckMove(); }

  Tween moveAnim;
};

/// Rocks the chair while a grown-up townsperson sits in it; a baby or one of her own characters sits still.
class BabyRoom_YaoYi : public BasicEntity {
 public:
  COMPONENT(BabyRoom_YaoYi, BasicEntity, m_vessel, tran_Rotate, rotateTime, isRocking)

  static constexpr float kSwingDegrees = 3.8f;

  void InitAll() override;
  void OnCollect() override;
  void CheckAnim();
  Ref<Vessel> m_vessel;
  Ref<Node> tran_Rotate;
  float rotateTime = 1.6f;
  /// Whether a grown-up sits in it, and so it swings.
  bool isRocking = false;

 private:
  void OnChange(Goods&) { CheckAnim(); }
  void Rock();

  Tween startAnim, rotateAnim;
};

/// A mat on which a baby lies down.
class BabyRoom_Vessel_BabyLie : public Vessel {
 public:
  COMPONENT(BabyRoom_Vessel_BabyLie, Vessel)

  static constexpr float kLyingDegrees = 90, kTurnSeconds = 0.2f;

  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

 private:
  void CheckBabyLie(Goods& goods);
};

/// Draws the babies in the vessel on its node through a sprite mask: the clipping screen.
class BabyRoom_WithMask : public BasicEntity {
 public:
  COMPONENT(BabyRoom_WithMask, BasicEntity, maskType)

  void InitAll() override;
  void OnCollect() override;
  void OnEnable() override;
  void CheckCharaMask();
  /// On the baby's first skeleton.
  static void GiveMask(Goods& goods, MaskInteraction mode);

  MaskInteraction maskType = MaskInteraction::None;

 private:
  Vessel* FindVessel();
  void AddGood(Goods& goods) { GiveMask(goods, maskType); }
  void RemoveGood(Goods& goods) { GiveMask(goods, MaskInteraction::None); }

  Ref<Vessel> v;
};

}  // namespace tt
