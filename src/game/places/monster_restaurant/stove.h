#pragma once

// The restaurant kitchen's hot things: the stove, which takes one pot or wok; the pot and the wok, whose food steams
// while they stand on it; and the grill, whose food always steams.

#include "game/props/inter_toy.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A wok with a food place and a lid place. On the stove its food steams; under the lid its food cannot be taken.
class Qob_ChaoGuo : public InterToy {
 public:
  COMPONENT(Qob_ChaoGuo, InterToy, foodVessel, guogaiVessel)

  void InitAll() override;
  void Init_DoneData() override;
  /// Opens or closes the vessel, and lets what lies in it be taken or not.
  static void SwitchVesselFun(Vessel& vessel, bool active);
  void SwitchAllSteamFun(bool active);

  Ref<Vessel> foodVessel;
  Ref<Vessel> guogaiVessel;

 private:
  bool IsOnStove() const;
};

/// A pot without a lid, whose food steams while it stands on the stove.
class Qob_KaiFangTangGuo : public InterToy {
 public:
  COMPONENT(Qob_KaiFangTangGuo, InterToy, foodVessel)

  void InitAll() override;
  void Init_DoneData() override;
  void SwitchAllSteamFun(bool active);

  Ref<Vessel> foodVessel;

 private:
  bool IsOnStove() const;
};

/// The stove: one pot or wok at a time, and nothing else.
class Qob_ZaoTaiVessel : public Vessel {
 public:
  COMPONENT(Qob_ZaoTaiVessel, Vessel)

  Qob_ZaoTaiVessel();
  bool CanInVessel(Goods& goods) override;
};

/// The grill: whatever food lies on it steams. A baby is never put on it.
class Qob_ShaoKaoVessel : public Vessel {
 public:
  COMPONENT(Qob_ShaoKaoVessel, Vessel)

  Qob_ShaoKaoVessel() { Mytitle = _MyTitleEnum::food; }
  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
