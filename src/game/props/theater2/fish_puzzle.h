#pragma once

// The theatre's puzzle cupboard: a yellow and a red fish fit the two fish slots on its doors, and once both are in, its
// hidden compartment opens, and can be opened and closed from then on.

#include "engine/scene/component.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class OpenCloseShelf;

/// The puzzle, on the compartment itself.
class XYBSManager : public Component {
 public:
  COMPONENT(XYBSManager, Component)

  void OnCreate() override;
  /// Opens the compartment, once, when both slots hold a fish; locks it shut while they do not.
  void Unlcok();

 private:
  int FilledSlots() const;
};

/// A fish toy. The slots know it by its class.
class Toys_XYBS : public Toys {
 public:
  COMPONENT(Toys_XYBS, Toys)
};

/// A fish slot: a fish once put in stays for good. Its child "effect" is where its sparkle goes up.
class Vessel_XYBS : public Vessel {
 public:
  COMPONENT(Vessel_XYBS, Vessel)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void Init_DoneData() override;
  bool HoldsFish() const;

 private:
  void OnChildAdd(Goods& fish);
  /// The fish can no longer be taken out.
  void Keep(Goods& fish);
};

}  // namespace tt
