#pragma once

#include <string>

#include "game/core/enums/sound_type.h"
#include "game/goods/interaction.h"
#include "game/vessels/water_vessel.h"

namespace tt {

/// The water of a bath or a tank at home. While it runs (`isActivate`) what is put in sinks, bobs and is seen through
/// the water; whether it runs or not, a character in it is offered the bath's motions and a baby the baby's bath.
///
/// How high each goods floated dry is kept in the vessel's own space, so moving the furniture that carries the water
/// never makes a sunk height pass for a dry one, and a save always writes the dry height.
class Furn_WaterVessel : public WaterVessel, public IInteractionTrigger {
 public:
  COMPONENT(Furn_WaterVessel, WaterVessel, interType, soundType, furnitruePiece, isActivate)

  Furn_WaterVessel();
  void InitAll() override;
  void OnDele() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  float DipInWaterDeep(Ref<Goods> goods) override;
  void BackBan(BagBanGoods_Back& goods) override;
  void BackScene(BagBanGoods_Back& goods) override;

  /// Turns the water on, and sinks what is in it.
  void ActivateWaterPoolFun();
  /// Turns it off, and lifts what is in it back to its dry height.
  void ForbiddenWaterPoolFun();
  /// What stands for the water in a baby's list of motions.
  virtual IInteractionTrigger& BabyTrigger();

  /// Played, once, whenever something is put in.
  SoundType soundType = SoundType::none;
  /// The collectable piece that a character or a baby finds by getting in; empty for none.
  std::string furnitruePiece;
  bool isActivate = false;

 protected:
  virtual void AddGoodFunc(Goods& goods);
  virtual void RemoveGoodFunc(Goods& goods);
  void HowDoInWater(Goods& goods, Vec3 endLocalPos) override;
  /// Everything bobs, a little less than a tenth of its height.
  void InWaterGoodsMove(Goods& goods, Vec3 endLocalPos, bool isInit) override;
  void CollectPiece() const;

 private:
  Task EndMove();

  Ref<Goods> goods1;
  Ref<IInteractionTrigger> babyBath;
  Routine endMove;
};

/// The mermaid house's water tank: what is in it shows only inside the tank's mask, and the tank itself offers both
/// the bath's motions and, to a baby, the baby's bath.
class MH_WaterVessel : public Furn_WaterVessel {
 public:
  COMPONENT(MH_WaterVessel, Furn_WaterVessel)

  void InitAll() override;
  float DipInWaterDeep(Ref<Goods> goods) override;
  IInteractionTrigger& BabyTrigger() override { return *this; }

 protected:
  void AddGoodFunc(Goods& goods) override;
  void RemoveGoodFunc(Goods& goods) override;

 private:
  void OnClosing();
};

}  // namespace tt
