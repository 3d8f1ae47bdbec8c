#pragma once

#include "game/goods/interaction.h"
#include "game/vessels/water_vessel.h"

namespace tt {

/// A paddling pool whose water is there only while its faucet runs. Dropped into the dry pool a thing just lands; when
/// the water comes it sinks and is seen through the water, and when the water goes it looks itself again and is lifted
/// clear of the bottom. A baby always fits in.
class WaterPool_Vessel : public WaterVessel {
 public:
  COMPONENT(WaterPool_Vessel, WaterVessel, isActivate)

  /// A thing lifted out of drained water rises by this share of its height, and a baby by a fixed height.
  static constexpr float kDrainedLiftShare = 0.5f, kDrainedBabyLift = 0.8f;

  virtual void ActivateWaterPoolFun();
  virtual void ForbiddenWaterPoolFun();
  /// Shows everything in the water in the present `maskColor`, while there is water.
  void SetRefreshMat();
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  bool CanInVessel(Goods& goods) override;
  /// Drops the goods again from its own x at the world height `posY`, to land as the water now is.
  void ReplayDrop(Goods& goods, float posY);

  /// There is water.
  bool isActivate = false;

 private:
  /// The water's height in the world for a goods: where it would land in the pool from where it is.
  float WaterLineOf(Goods& goods);
  void Landed(Goods& goods, float landingY);

  /// The water came and has not gone since.
  bool isHadOpen = false;
};

/// The pool that is also a baby's bath: a baby in it is offered the baby's bath.
class Ho_WaterPool_Vessel : public WaterPool_Vessel, public IInteractionTrigger {
 public:
  COMPONENT(Ho_WaterPool_Vessel, WaterPool_Vessel, interType)

  Ho_WaterPool_Vessel() { interType = InterType::baby_bath; }
  void InitAll() override;
  void OnCollect() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  Ref<Goods> triggerGoods() override { return nullptr; }

 private:
  void AddGoodFunc(Goods& goods);
  void RemoveGoodFunc(Goods& goods);
};

}  // namespace tt
