#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "game/goods/drawer.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A toy with a wet look of its own, which the water leaves to it.
class IWaterToy {
 public:
  virtual ~IWaterToy() = default;
  virtual void InWaterFun(MaskInteraction theType) = 0;
};

/// A pool, a bath or a pond: what is dropped in splashes, sinks, bobs, and is seen through the water.
class WaterVessel : public Vessel, public IVessel_GoodsBackBan {
 public:
  COMPONENT(WaterVessel, Vessel, waterDeep, maskColor, blendAlpha, isUnderCut, magnitude, frequency, invWaveLength,
            theType)

  WaterVessel() { putInEase = Ease::Unset; }
  void InitAll() override;
  void OnDele() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& inGoods) override;
  void HowDoInVessel(Goods& inGoods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;
  void BackBan(BagBanGoods_Back& goods) override;
  void BackScene(BagBanGoods_Back& goods) override;

  /// Wets the goods and all that it holds: with `mpb`, or else with this water up to the world height `posY`.
  virtual void AddGoods(Goods& goods, std::optional<WaterLook> mpb, float posY);
  void RemoveGoods(Goods& goods);
  /// How far below its surface line the goods comes to rest.
  virtual float DipInWaterDeep(Ref<Goods> inGoods);
  /// This water, up to that world height.
  WaterLook LookAt(float waterPosY) const;

  static void SetWaterMat(Goods& goodsItem, const WaterLook& mpb);
  static void SetDefMat(Goods& goodsItem);
  static void ChangeMask(MaskInteraction maskType, Goods& goods);

  /// The deepest that anything sinks.
  float waterDeep = 0.8f;
  Color maskColor;
  float blendAlpha = 0.5f;
  /// Hides what is under the water instead of tinting it.
  bool isUnderCut = false;
  // The wave
  float magnitude = 0.09f, frequency = 5, invWaveLength = 3.53f;
  /// Given to all that is in the water, unless None.
  MaskInteraction theType = MaskInteraction::None;
  /// A goods has reached the water; the flag says that a rebuild put it there.
  Event<Goods&, bool> onInWater;

 protected:
  virtual void OnInWater(Goods& inGoods, bool isInit);
  virtual void ChildRemove(Goods& outGoods);
  /// Lifts everything back to its surface line, from which a rebuild sinks it again.
  virtual void SaveRoomData_BeforeB();
  virtual void HowDoInWater(Goods& inGoods, Vec3 endLocalPos);
  virtual void InWaterGoodsMove(Goods& inGoods, Vec3 endLocalPos, bool isInit);
  void SetSurfaceLine(Goods& goods, float localY);

  /// The local height at which each goods met the water.
  std::vector<std::pair<Ref<Goods>, float>> waterSurfaceYDic;

 private:
  float WorldHeightOf(float localY) const;
  void Wet(Goods& goods, const WaterLook& look);
  void Dry(Goods& goods);
  void GoodsInChildVessel(Goods& inGoods);
  void ScaleResetAllGoods();

 protected:
  /// Shows each goods through the water again, at the surface line that it met, wherever the vessel now stands.
  void RefreshLooks() { ScaleResetAllGoods(); }
};

/// The inside of a boat or a ring: while that floats, what it carries is seen through the water too.
class CanInWater_Vessel : public Vessel, public IVessel_GoodsBackBan {
 public:
  COMPONENT(CanInWater_Vessel, Vessel)

  void Start() override;
  void BackBan(BagBanGoods_Back& goods) override;
  void BackScene(BagBanGoods_Back& goods) override;

 private:
  void ShareLook(Goods& goods);

  Ref<Goods> parentGoods;
};

}  // namespace tt
