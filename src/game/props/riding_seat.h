#pragma once

#include <string>

#include "game/goods/drawer.h"
#include "game/props/seats.h"

namespace tt {

/// A saddle: the rider's far leg is hidden behind the mount.
class Chair_RideHorse : public Chair, public IVessel_GoodsBackBan {
 public:
  COMPONENT(Chair_RideHorse, Chair, hideLegName)

  void Start() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void BackBan(BagBanGoods_Back& goods) override;
  void BackScene(BagBanGoods_Back& goods) override;

  std::string hideLegName = "LLeg";

 private:
  void ShowLeg(Goods& rider, bool shown) const;
};

/// Lets a node stand for a limb of the skeleton above it: the limb is seen only while the node is active.
class SkeletonLimb : public Component {
 public:
  COMPONENT(SkeletonLimb, Component, bone)

  void OnEnable() override { Show(true); }
  void OnDisable() override;

 private:
  void Show(bool shown);

  std::string bone;
  bool isHidden = false;
};

}  // namespace tt
