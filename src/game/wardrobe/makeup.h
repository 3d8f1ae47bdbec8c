#pragma once

#include "game/props/inter_toy.h"
#include "game/vessels/head_slot.h"

namespace tt {

class IBothHand;
class ParticleSystem;

/// A lipstick, blusher, brush, eye shadow or brow pencil, as its `interType` says. Dropped on a face, it is taken in
/// hand and used; never worn.
class Ho_Makeup : public InterToy, public IFaceItem {
 public:
  COMPONENT(Ho_Makeup, InterToy, coloeName, ps)

  Ho_Makeup();
  void InitAll() override;
  bool UseOnFace(CharaTouVessel& head, ITownsperson& wearer) override;
  /// Her own characters take it in hand too, and it paints their make-up; a baby's face takes its colour at once.
  bool UseOnOwnFace(CharaTouVessel& head, IOwnFace& wearer) override;

 protected:
  void DoSelfMakeupInter(IBothHand& character);
  virtual void OnPlayAnim(const std::string& animName, const std::string& eventName);
  virtual void PlayEffect();

  /// The key of the colour that it paints.
  std::string coloeName;
  Ref<ParticleSystem> ps;
};

}  // namespace tt
