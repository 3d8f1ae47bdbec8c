#pragma once

// The tools of the mansion's dressing table: the tray of its brow pencils (game/props/brow_pencil.h). The lenses
// are the shared ones.

#include "game/props/brow_pencil.h"
#include "game/vessels/vessel.h"
#include "game/wardrobe/makeup.h"

namespace tt {

/// A make-up tool of the shared kind, under a name of its own.
class Qob_HuaZhuang : public Ho_Makeup {
 public:
  COMPONENT(Qob_HuaZhuang, Ho_Makeup)
};

/// The pencils' tray: they lie across it, each at a spot of its own between the corners `left` and `right`.
class Qob_MeiBiVessel : public Vessel {
 public:
  COMPONENT(Qob_MeiBiVessel, Vessel)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

 private:
  /// A spot of its own between the corners, at the depth that the shared rules sort it to.
  Vec3 LandingFor(Goods& goods, Vec3 dropPos);

  Ref<Node> left, right;
};

}  // namespace tt
