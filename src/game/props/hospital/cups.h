#pragma once

#include "engine/tasks/task.h"
#include "game/goods/cup.h"
#include "game/props/seats.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;
class Qob_CupVessel;

/// A paper cup of the reception, which takes another cup inside it while it is empty, through its child "cupVessel".
/// It fills and empties as any cup does.
class Qob_NewCup : public Cup {
 public:
  COMPONENT(Qob_NewCup, Cup)
  void OnLoaded() override;

  /// The vessel on its child "cupVessel"; empty if it has none.
  Ref<Qob_CupVessel> CupVessel();

 private:
  Ref<Qob_CupVessel> theCupVessel;
};

/// The inside of a stacking cup: it takes one cup, and only while its own cup is empty.
class Qob_CupVessel : public Vessel {
 public:
  COMPONENT(Qob_CupVessel, Vessel)
  METHODS(JudgeCupFun)

  Qob_CupVessel();
  bool CanInVessel(Goods& goods) override;
  /// Lets out a cup that lies in it. For the scene to call; nothing in the game does.
  void JudgeCupFun();

 private:
  Ref<Qob_NewCup> SelfCup();

  Ref<Qob_NewCup> selfCup;
};

/// The water dispenser's cup slot. An empty cup put there fills with water half a second later, and so does one that
/// stands there when the dispenser's button, a `MyCollButton` on the same node, is tapped.
class Qob_YSJCupVessel : public Vessel {
 public:
  COMPONENT(Qob_YSJCupVessel, Vessel, waterEffect, canAdd)

  Qob_YSJCupVessel();
  void Start() override;
  bool CanInVessel(Goods& goods) override;

  /// The drink that it pours.
  static constexpr std::string_view kWater = "#9AD9FE";

  Ref<ParticleSystem> waterEffect;
  /// Cleared while it pours.
  bool canAdd = true;

 private:
  void OnTap();
  void RestartFilling();
  Task Fill();

  Routine filling;
};

/// A visitor's seat. A character sits at its "charaPoint", shifted towards the way it faces and lifted by how much
/// smaller it is than a grown-up; anything else sits on the point itself.
class Qob_ChairSingle : public Ho_ChairSingle {
 public:
  COMPONENT(Qob_ChairSingle, Ho_ChairSingle)

  /// Where the sitter sits, in the point's space, before the drawing order is sorted.
  Vec3 SpotOnPoint(Goods& sitter) override;
};

}  // namespace tt
