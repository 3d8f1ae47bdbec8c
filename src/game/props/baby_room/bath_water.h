#pragma once

#include <map>

#include "engine/render/material.h"
#include "game/goods/drawer.h"
#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

class Node;

/// The baby room's tub. Babies and toys go in at any time; while its faucet runs the water, each sinks, bobs and is
/// seen through the tinted water below its line, and when the water stops each rises back to where it sank from. A baby
/// in it is offered the baby's bath, water or not, and what a bathing baby holds shares its look.
///
/// It is the garden pool's near twin, but draws with materials of its own: a picture wetted by one kind of water is
/// dried only by the same kind, so that the two never undo each other's look.
class WaterVessel_babyroom : public Vessel, public IInteractionTrigger, public IVessel_GoodsBackBan {
 public:
  COMPONENT(WaterVessel_babyroom, Vessel, interType, waterDeep, maskColor, blendAlpha, isUnderCut, magnitude, frequency,
            invWaveLength, isActivate)

  WaterVessel_babyroom() { interType = InterType::baby_bath; }
  void InitAll() override;
  void OnDele() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  Ref<Goods> triggerGoods() override { return nullptr; }
  void BackBan(BagBanGoods_Back& goods) override;
  void BackScene(BagBanGoods_Back& goods) override;

  /// The faucet turns the water on and off.
  void ActivateWaterPoolFun();
  void ForbiddenWaterPoolFun();
  /// Shows everything in the water, at any depth, in the present `maskColor`.
  void SetRefreshMat();
  /// How far below its landing height a goods comes to rest.
  virtual float DipInWaterDeep(Ref<Goods> goods);
  /// Sinks the goods from that local position, and then bobs it for good.
  void InWaterGoodsMove(Goods& goods, Vec3 localPosition);

  /// With the tub's own materials, and so undone only by `SetDefMat`.
  static void SetWaterMat(Goods& goodsItem, bool isUnderCut, Color maskColor, float blendAlpha, float waterPosY,
                          float magnitude, float frequency, float invWaveLength);
  static void SetDefMat(Goods& goodsItem);
  /// The picture material that the tub's water draws with; made once, for every tub.
  static const MaterialPtr& SpriteWaterMaterial();

  /// A baby's depth, and the most that anything else sinks.
  float waterDeep = 0.8f;
  Color maskColor;
  float blendAlpha = 0.5f;
  /// Hides what is under the water instead of tinting it.
  bool isUnderCut = false;
  // The wave
  float magnitude = 0.09f, frequency = 5, invWaveLength = 3.53f;
  bool isActivate = false;

 protected:
  /// Before a save: everything back at the height it sank from, so that no save holds a sunken one.
  virtual void SaveRoomData_BeforeB();

 private:
  void AddGoodFunc(Goods& goods);
  void RemoveGoodFunc(Goods& goods);
  void CheckWaterFunc(Goods& goods);
  /// Records, sinks and wets a goods that has just met running water.
  void Soak(Goods& goods);
  float WaterLineOf(Goods& goods);
  void Wet(Goods& goods, float waterLine);
  void SetChildVesselWater(Goods& goods);
  void SetChildVesselOutWater(Goods& goods);
  void ChildVesselIn(Goods& goods);
  void ChildVesselRemove(Goods& goods);

  /// Where each goods stood in the world before it sank, by its node. Entries are only ever overwritten.
  std::map<const Node*, Vec3> objHisPos;
};

}  // namespace tt
