#pragma once

#include <string_view>

#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The side of a vessel that offers motions to the townsfolk in it. Any other goods is passed over.
class IVesselTrigger : public IInteractionTrigger {
 protected:
  /// Lists them with no announcement, for somebody whom a rebuild has put here.
  bool ListMotions(Goods& goods, std::string_view restAnim = {});
  // `restAnim`, unless empty, is what the character goes back to from now on. True for one of the townsfolk.
  bool OfferMotions(Goods& goods, std::string_view restAnim = {});
  bool WithdrawMotions(Goods& goods, std::string_view restAnim = {});
};

/// A place to stand, with motions: at a stove, in a bath. Its template must give an `interType`.
class Vessel_WithInter : public Vessel, public IVesselTrigger {
 public:
  COMPONENT(Vessel_WithInter, Vessel, interType)
  void InitAll() override;
  /// Back in the pool it lets go of its handlers, which the next InitAll adds again.
  void OnCollect() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

 protected:
  virtual void OnChildAdded(Goods& goods) { OfferMotions(goods); }
  /// The character stops what it was doing here.
  virtual void OnChildRemoved(Goods& goods);
};

/// A stage: whoever steps off it plays on.
class Ho_PianoStageVessel : public Vessel_WithInter {
 public:
  COMPONENT(Ho_PianoStageVessel, Vessel_WithInter)

 protected:
  void OnChildRemoved(Goods& goods) override { WithdrawMotions(goods); }
};

/// A bed for one. The sleeper takes the position and the angle of its first child.
class Ho_BedVesselTest : public Vessel_WithInter, public IBedVessel {
 public:
  COMPONENT(Ho_BedVesselTest, Vessel_WithInter)

  Ho_BedVesselTest();
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

 protected:
  void OnChildAdded(Goods& goods) override;
  void OnChildRemoved(Goods& goods) override;

 private:
  /// In the bed's own space.
  Vec3 SleepingSpot() const;
  Vec3 SleepingAngles() const;
};

}  // namespace tt
