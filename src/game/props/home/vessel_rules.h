#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "game/core/entity/basic_entity.h"
#include "game/vessels/vessel.h"

namespace tt {

/// Takes only the floating things whose name says so ("FurnYouLing"), then as any vessel.
class Furn_PiaofuVessel : public Vessel {
 public:
  COMPONENT(Furn_PiaofuVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// Takes anything but a baby.
class Vessel_Furn_bx : public Vessel {
 public:
  COMPONENT(Vessel_Furn_bx, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A toothbrush cup: takes only brushes ("yashua" in the name), and stands each at the angle of its first child.
class Vessel_YaShua : public Vessel {
 public:
  COMPONENT(Vessel_YaShua, Vessel)
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A display that takes nothing new. What it holds shows its display look, its first child in place of its own
/// picture, until it is taken out.
class Vessel_RemoveEvent : public Vessel {
 public:
  COMPONENT(Vessel_RemoveEvent, Vessel)
  void Start() override;
  void InitAll() override;
  bool CanInVessel(Goods&) override { return false; }
};

/// Draws all that its vessel holds, and what each holds in turn (a cup in a character's hand), inside or outside the
/// sprite masks, as `maskInteraction` says.
class Vrssel_ResetMask : public BasicEntity {
 public:
  COMPONENT(Vrssel_ResetMask, BasicEntity, maskInteraction)
  void InitAll() override;
  void OnCollect() override;
  void OnDele() override;
  void OnEnable() override;

  void CheckCharaMask();
  void SetUseMask(Goods& goods) { OnChildAdd(goods); }

  MaskInteraction maskInteraction = MaskInteraction::None;

 private:
  void OnChildAdd(Goods& goods);
  void OnChildRemove(Goods& goods);
  void Listen(Vessel& vessel);
  void StopListening(Vessel& vessel);

  Ref<Vessel> vessel;
};

/// While it is enabled, the vessels below `tran_vesselsRoot` take nothing and what they hold cannot be touched.
class Palace_VesselUseful : public Component {
 public:
  COMPONENT(Palace_VesselUseful, Component, tran_vesselsRoot)
  void OnEnable() override { SetUsable(false); }
  void OnDisable() override { SetUsable(true); }

  Ref<Node> tran_vesselsRoot;

 private:
  void SetUsable(bool usable);
};

/// Hides its object once the place has loaded, unless the object is a vessel: a slot's marker where a variant of a
/// piece has no slot. One that starts in a place already loaded looks at once.
class Reset_Parent : public Component {
 public:
  COMPONENT(Reset_Parent, Component)
  void Start() override;

 private:
  void HideUnlessVessel();
};

/// Lines the clothes hangers below it up at `posArr`, in order, once the place has loaded, and masks their clothes if
/// `needMask`. Hangers beyond the points stay where they are.
class UpdateHYYCTool : public Component {
 public:
  COMPONENT(UpdateHYYCTool, Component, posArr, needMask, yfMaskType)
  void OnCreate() override;
  void LineUp();

  std::vector<Vec2> posArr;
  bool needMask = false;
  MaskInteraction yfMaskType = MaskInteraction::None;
};

}  // namespace tt
