#pragma once

#include "game/props/home/hob.h"

namespace tt {

class ParticleSystem;

/// A stove: its knob lights and puts out the fire, whichever pot stands on it steams while the fire burns and it holds
/// food, and the fire is as it was left at the next visit.
class Palace_Vessel_Guo : public PotStand {
 public:
  COMPONENT(Palace_Vessel_Guo, PotStand)
  SAVED_AS(Furniture_ZaoTai, VesselGuoSaveData)
  void SaveTo(VesselGuoSaveData& data) const { data.isOpen = offToggle; }
  void LoadFrom(const VesselGuoSaveData& data) { offToggle = data.isOpen; }

  void InitAll() override;

  /// In a moment, makes the flames and the pots agree with `offToggle`.
  void CheckGuo();

 private:
  void AddGuo(Goods& goods);
  void RemoveGuo(Goods& goods);
  void ShowFire() override;
};

/// A pot's steam: it rises while the pot stands on a burning stove with food in it. A touch on the pot puts it out
/// until the food or the fire changes.
class TevPotSmoke : public Component, public IToy_Guo {
 public:
  COMPONENT(TevPotSmoke, Component, food, canplay, smoke)
  METHODS(Check, Shuaxin)

  void Start() override;
  void ShowHideSmoke(bool needShow) override;
  Vec3 GetOffset() const override { return Vec3(0); }
  /// Stops listening to the pot and its inside.
  void Check();
  void Shuaxin();

  /// The pot's inside.
  Ref<Vessel> food;
  /// Whether the burner under it is lit.
  bool canplay = false;
  Ref<ParticleSystem> smoke;
  Ref<Goods> goods;

 private:
  bool HoldsFood() const;
  void Play(bool isOn);
};

}  // namespace tt
