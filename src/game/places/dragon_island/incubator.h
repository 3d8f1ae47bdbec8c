#pragma once

// The island's egg incubator: a dragon egg put in glows warm, and a tap on its button hatches a baby dragon.

#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Kux_FuDan;

/// The incubator's vessel, which asks the `Kux_FuDan` beside it what it takes.
class Kux_FuDanVessel : public Vessel {
 public:
  COMPONENT(Kux_FuDanVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// On an incubator vessel. It takes only dragon eggs; a tap on `collButton` hatches the egg inside into a baby of one
/// of the kinds `baseId` .. `baseId` + `MaxCount` - 1, at the vessel's first child. The baby is free to be taken out.
class Kux_FuDan : public Component {
 public:
  COMPONENT(Kux_FuDan, Component, baseId, MaxCount, vessel, collButton, fudan, zhanshi, effect, effectParent)

  /// What an egg's node name has in it.
  static constexpr std::string_view kEggName = "bezha_longdan";
  static constexpr float kEffectSeconds = 5;

  static bool IsEgg(const Goods& goods);

  void OnCreate() override;
  void OnDestroy() override;

  /// Whether it would take that goods: an egg, while no egg is inside.
  bool Takes(Goods& goods) const;
  /// Relocks the egg that a save left inside, and frees anything else.
  void DoneLoading();
  void Hatch();

  int baseId = 0, MaxCount = 1;
  Ref<Vessel> vessel;
  Ref<MyCollButton> collButton;
  /// The look with an egg inside, and the empty one.
  Ref<Node> fudan, zhanshi;
  /// The id of what shows as an egg hatches, at `effectParent`.
  int effect = 0;
  Ref<Node> effectParent;

 private:
  void OnEntered(Goods& goods);
  bool HoldsEgg() const;
  void ShowFull(bool full);
};

}  // namespace tt
