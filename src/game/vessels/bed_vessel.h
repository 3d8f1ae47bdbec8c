#pragma once

#include "game/core/audio/sound.h"
#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;

/// A bed in which one person snores, with a quilt that a tap folds back.
class Bed_Vessel : public Vessel, public IBedVessel {
 public:
  COMPONENT(Bed_Vessel, Vessel, quilt, openScale, isOpened)

  Bed_Vessel();
  void InitAll() override;
  void OnDisable() override { StopSnoring(); }
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

  Ref<Node> quilt;
  /// Of the quilt when it is folded back.
  Vec3 openScale{1};
  bool isOpened = false;

 protected:
  virtual void ChildAdded(Goods& goods);
  virtual void ChildRemoved(Goods& goods);

 private:
  void ToggleQuilt();
  void StopSnoring();
  Node& Anchor() const;
  Vec3 SortedSpotFor(Goods& goods);

  Ref<MyCollButton> myCollButton;
  Ref<Node> z_Particle;
  int audioId = kNoSound;
};

}  // namespace tt
