#pragma once

// The beauty shops' places to sit and stand: the make-up table seat, the mirror spot and the stage spots, which offer
// whoever is in them the motions of their `interType`, as any seat with motions does; and the trolley.

#include "game/props/inter_vessel.h"

namespace tt {

/// The seat at a make-up table. Whoever sits there turns to face `charaTowards` (0 leaves her as she is), and gets up
/// into the plain standing pose.
class Qob_HZTVessel : public Vessel_WithInter {
 public:
  COMPONENT(Qob_HZTVessel, Vessel_WithInter, charaTowards)

  Qob_HZTVessel();
  void InitAll() override;
  void OnCollect() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

  int charaTowards = 0;

 protected:
  void OnChildAdded(Goods& goods) override;
};

/// The spot before a mirror: whoever steps off it carries on with what she was doing.
class TevJingziVessel : public Vessel_WithInter {
 public:
  COMPONENT(TevJingziVessel, Vessel_WithInter)

 protected:
  void OnChildRemoved(Goods& goods) override { WithdrawMotions(goods); }
};

/// A spot on the photo stage: whoever steps off it carries on with her pose.
class TevWuTaiVessel : public Vessel_WithInter {
 public:
  COMPONENT(TevWuTaiVessel, Vessel_WithInter)

 protected:
  void OnChildRemoved(Goods& goods) override { WithdrawMotions(goods); }
};

/// A trolley: it carries things and grown-ups, never a child, a baby or a pet.
class TevTuicheVessel : public Vessel {
 public:
  COMPONENT(TevTuicheVessel, Vessel)
  bool CanInVessel(Goods& goods) override;

  /// A child's or a baby's figure, a baby or a pet.
  static bool IsTooSmall(Goods& goods);
};

}  // namespace tt
