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

/// A hob: it lights when a pot is set on its first child, goes out when that is lifted, and remembers which.
class VesselGuo : public Vessel {
 public:
  COMPONENT(VesselGuo, Vessel, offToggle, fireEffect, cookingAudio)
  METHODS(ClickFunc)
  SAVED_AS(GuoVessel, VesselGuoSaveData)
  void SaveTo(VesselGuoSaveData& data) const { data.isOpen = offToggle; }
  void LoadFrom(const VesselGuoSaveData& data);

  void InitAll() override;
  void OnCollect() override;
  void OnEnable() override { cooking.Resume(); }
  void OnDisable() override { cooking.Suspend(); }
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  bool CanInVessel(Goods& goods) override { return bool(goods.node().Get<IToy_Guo>()); }
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;

  /// For its knob.
  void ClickFunc();
  void OpenFire();
  void CloseFire();
  /// In a moment, makes the flame, the steam and the sound agree with `offToggle`.
  void CheckGuo();
  void AddGuo(Goods& goods);
  void RemoveGuo(Goods& goods);

  /// True while it burns.
  bool offToggle = false;
  Ref<ParticleSystem> fireEffect;
  SoundType cookingAudio{};

 private:
  void ShowFire();
  void ShowSteam();

  std::optional<double> lstClick;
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
