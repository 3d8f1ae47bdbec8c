#pragma once

// The lounge's bed, in which anybody lies down to sleep and is offered the bed's motions, and its baby seat.

#include <string>

#include "engine/render/renderer.h"
#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

class Actor;

/// A bed for one sleeper: a grown-up or child of the town, her own character, or a baby, who lies at `babypoint`.
/// A sleeper is seen only within the bed's masks (the quilt), and keeps the bed among her triggers while she lies in
/// it.
class Kux_BedVessel : public Vessel, public IInteractionTrigger, public IBedVessel {
 public:
  COMPONENT(Kux_BedVessel, Vessel, interType, FurniturePiece, haitongPosY, babypoint)

  Kux_BedVessel();
  void InitAll() override;
  bool CanInVesselTitle(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// No goods stands for it: the bed itself is the trigger.
  Ref<Goods> triggerGoods() override { return nullptr; }

  /// Sets the mask interaction of everything that shows the object.
  static void ChangeMask(Node& object, MaskInteraction maskType);
  /// Where one lies, in the bed's space: a small one (scaled below 0.9) a little higher, on the pillow.
  Vec3 LyingSpot(Goods& goods) const;

  /// Reported when somebody first lies down here; none if empty.
  std::string FurniturePiece;
  float haitongPosY = 0.5f;
  Ref<Node> babypoint;

 private:
  void OnChildAdded(Goods& goods);
  void OnChildRemoved(Goods& goods);
  void LieDown(Actor& sleeper, bool announce);
};

/// A baby seat: one sitter, at its "charaPoint". A baby is always welcome; a new sitter takes the place of the last.
class Baby_matong : public Vessel {
 public:
  COMPONENT(Baby_matong, Vessel)

  Baby_matong();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  virtual void CharacterSitDown(Goods& goods, bool isSitDown);
};

}  // namespace tt
