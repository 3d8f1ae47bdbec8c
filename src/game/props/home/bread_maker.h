#pragma once

#include "engine/tween/tween.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;

/// A bread maker: a tap bakes a fresh loaf, which rises out of its slot, and a loaf put back in sinks and rises again.
/// While a loaf rises neither it nor the machine takes a touch, and that only for the moment: a save keeps neither
/// lock, so a child who leaves in the middle finds both as usable as before.
class HD_Mianbaoji : public Vessel {
 public:
  COMPONENT(HD_Mianbaoji, Vessel, BaseID)

  void InitAll() override;
  void OnCollect() override;
  void OnDele() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// A tap on the machine: a loaf, unless one lies in it already.
  void OnClick();
  /// True while no loaf, baked or put back, lies anywhere in the machine.
  bool CanClick() const;

  /// The kind of loaf that it bakes and takes back: the town's bread.
  int BaseID = 538;

 private:
  void Lift(Goods& loaf);
  void EndLift(Ref<Goods> loaf);
  void StopAll();

  Ref<MyCollButton> collButton;
  Tween MoveY;
  Routine pendingLift;
};

/// Marks a loaf of the bread maker; it does nothing of its own.
class HD_MianBao : public Component {
 public:
  COMPONENT(HD_MianBao, Component)
};

}  // namespace tt
