#pragma once

// The fish bus place's other vessels for characters: spots that keep their hands still, the gate's turnstile, a
// window that shows only the inside of a booth, and a book with motions of its own.

#include "engine/render/renderer.h"
#include "game/goods/interaction.h"
#include "game/goods/small_goods.h"
#include "game/props/inter_vessel.h"

namespace tt {

/// While somebody stands in it, her hands take nothing: holding on with both, as on a swaying bus.
class FishBus_Vessel_CloseHand : public Vessel {
 public:
  COMPONENT(FishBus_Vessel_CloseHand, Vessel)

  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
};

/// The same, offering the motions of its `interType` to the townsfolk in it.
class FishBus_Vessel_CloseHand_WithInter : public Vessel_WithInter {
 public:
  COMPONENT(FishBus_Vessel_CloseHand_WithInter, Vessel_WithInter)

  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

 protected:
  void OnChildAdded(Goods& goods) override;
  void OnChildRemoved(Goods& goods) override;
};

/// The ticket gate's turnstile: whoever steps in turns to face the way through, and is offered the gate's motions.
class Qob_ZhaJiVessel : public Vessel_WithInter {
 public:
  COMPONENT(Qob_ZhaJiVessel, Vessel_WithInter, charaTowards)
  Qob_ZhaJiVessel() { interType = InterType::vessel_ticketCheck; }

  /// -1 faces left, 1 right, and 0 leaves her as she is.
  int charaTowards = 0;

 protected:
  void OnChildAdded(Goods& goods) override;
};

/// Beside a vessel on the same node: whoever is in it is drawn only inside a mask, or only outside it, as `maskType`
/// says; taken out, she is drawn whole again.
class FishBus_CharaVesselWithMask : public Component {
 public:
  COMPONENT(FishBus_CharaVesselWithMask, Component, maskType)

  void Start() override;
  void OnEnable() override;

  MaskInteraction maskType = MaskInteraction::None;

 private:
  void MaskAll();
  void SetMask(Goods& goods, MaskInteraction mask) const;

  Ref<Vessel> _v;
};

/// A book that is a toy with motions: whoever holds it is offered them.
class Ho_BookToy : public BookToy, public IInteractionTrigger {
 public:
  COMPONENT(Ho_BookToy, BookToy, interType)
  Ho_BookToy() { interType = InterType::commonToy; }
};

}  // namespace tt
