#pragma once

#include <optional>

#include "game/props/home/running_sound.h"
#include "game/props/inter_toy.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;

/// Anything that can stand on a hob.
class IToy_Guo {
 public:
  virtual ~IToy_Guo() = default;
  virtual void ShowHideSmoke(bool needShow) = 0;
  /// The point of it, in its own space, that rests on the hob.
  virtual Vec3 GetOffset() const = 0;
};

/// A plain pot, which rests on its first child.
class Guo : public Toys, public IToy_Guo {
 public:
  COMPONENT(Guo, Toys)
  void ShowHideSmoke(bool /*needShow*/) override {}
  Vec3 GetOffset() const override { return node().Child(0).LocalPosition(); }
};

/// A wok, which rests on its first child. The food in it steams while it is on a hob.
class MyHome_ChaoGuo : public InterToy, public IToy_Guo {
 public:
  COMPONENT(MyHome_ChaoGuo, InterToy, foodVessel)

  void InitAll() override;
  void Init_DoneData() override;
  void ShowHideSmoke(bool /*needShow*/) override {}
  Vec3 GetOffset() const override { return node().Child(0).LocalPosition(); }
  void SwitchAllSteamFun(bool isActive);

  Ref<Vessel> foodVessel;

 private:
  /// Whether it is on a hob, and the ToggleFire on or above that burns.
  bool IsOverFire() const;
};

struct VesselGuoSaveData : VesselSaveData {
  RECORD(VesselGuoSaveData, VesselSaveData, isOpen)
  bool isOpen = false;
};

/// What a pot stands on over a flame, a hob or a stove. Anything that can stand on a hob rests on its first child,
/// each pot on it steams while the flame burns, and its knob turns the flame on or off.
class PotStand : public Vessel {
 public:
  COMPONENT(PotStand, Vessel, offToggle, fireEffect)
  METHODS(ClickFunc)

  bool CanInVessel(Goods& goods) override { return bool(goods.node().Get<IToy_Guo>()); }
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;

  /// For its knob. Taps that come within half a second of the last one that counted are ignored.
  void ClickFunc();

  /// True while it burns.
  bool offToggle = false;
  /// The flames.
  Ref<ParticleSystem> fireEffect;

 protected:
  /// Shows the flames as `offToggle` says.
  virtual void ShowFire() = 0;
  /// Each pot on it steams as `offToggle` says.
  void ShowSteam();
  static void ShowSmokeOf(Goods& goods, bool needShow);

 private:
  std::optional<double> lstClick;
};

/// A hob: it lights when a pot is set on its first child, goes out when that is lifted, and remembers which. Its knob
/// leaves the cooking sound as it is: only lifting the pot off stops it.
class VesselGuo : public PotStand {
 public:
  COMPONENT(VesselGuo, PotStand, cookingAudio)
  SAVED_AS(GuoVessel, VesselGuoSaveData)
  void SaveTo(VesselGuoSaveData& data) const { data.isOpen = offToggle; }
  void LoadFrom(const VesselGuoSaveData& data);

  void InitAll() override;
  void OnCollect() override;
  void OnEnable() override { cooking.Resume(); }
  void OnDisable() override { cooking.Suspend(); }
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

  void OpenFire();
  void CloseFire();
  /// In a moment, makes the flame, the steam and the sound agree with `offToggle`.
  void CheckGuo();
  void AddGuo(Goods& goods);
  void RemoveGuo(Goods& goods);

  SoundType cookingAudio{};

 private:
  void ShowFire() override;

  RunningSound cooking;
};

/// A flame that a tap lights and puts out.
class ToggleFire : public MyCollButton {
 public:
  COMPONENT(ToggleFire, MyCollButton, fire)
  void InitAll() override;
  bool IsPlaying() const;

  Ref<ParticleSystem> fire;
};

}  // namespace tt
