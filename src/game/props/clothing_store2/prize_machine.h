#pragma once

// The second clothes shop's prize machine: a pearl from the cash machine dropped in its slot is swallowed, its lamps
// flash one after another, and a prize box comes out into the tray.

#include <vector>

#include "game/vessels/vessel.h"

namespace tt {

/// The pearl slot, whose first child is the point the pearl flies into.
class cs2_VesselZhenZhu : public Vessel {
 public:
  COMPONENT(cs2_VesselZhenZhu, Vessel, createRoot, objs, prizeIds)

  static constexpr int kPearlId = 22518;
  static constexpr int kPrizeBoxId = 22038;
  /// The flashes after the first; one comes every 0.2 s.
  static constexpr int kFlashes = 8;
  static constexpr float kFlashSeconds = 0.2f;

  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// One flash of the draw; the last puts out the prize.
  void AnimSelect();
  void CreateBox();

  /// The tray, where prize boxes appear.
  Ref<Node> createRoot;
  /// The lamps that flash in turn.
  std::vector<Ref<Node>> objs;
  /// What a new box may hold, one drawn at random; a box keeps what its template holds when this is empty.
  std::vector<int> prizeIds;
  int circleNum = kFlashes;
};

}  // namespace tt
