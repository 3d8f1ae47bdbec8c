#pragma once

// The ice field's linked holes: whatever is let go over one sinks and comes up out of another of the same group. They
// are also the pedestals that built snow sprites are carried onto.

#include <vector>

#include "engine/tween/tween.h"
#include "game/vessels/vessel.h"

namespace tt {

/// One linked hole. Its group is every other `BY_minigame1` under the same parent, and its first child marks its mouth.
/// While a goods is on its way, no hole of the group takes another.
class BY_minigame1 : public Vessel {
 public:
  COMPONENT(BY_minigame1, Vessel, EndItems, goods)

  /// How long a goods takes to sink into the mouth, and to rise out of the other hole and grow back.
  static constexpr float kSinkSeconds = 1, kRiseSeconds = 0.15f, kGrowSeconds = 0.5f;
  /// How far it rises above the other mouth, in its local y.
  static constexpr float kRise = 0.5f;

  void InitAll() override;
  void OnDele() override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// Whether a goods is on its way through this hole.
  bool IsBusy() const { return static_cast<bool>(goods); }
  /// Ends a passage at once, where it would have ended: the goods out of another hole, on the ground and touchable.
  void FinishPassage();

  std::vector<Ref<BY_minigame1>> EndItems;
  Ref<Goods> goods;

 private:
  Node& Mouth() const { return node().ChildCount() > 0 ? node().Child(0) : node(); }
  void CollectGroup();
  void SetGroupCanUse(bool canUse);
  /// The goods leaves by a hole of the group other than this one, chosen at random.
  void Surface();
  void Land();
  void ShowSplash(const Node& hole) const;

  Tween ScaleT, moveT;
  Ref<BY_minigame1> exit;
  bool collected = false;
};

}  // namespace tt
