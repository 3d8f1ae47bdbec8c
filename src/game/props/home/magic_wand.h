#pragma once

#include "game/goods/interaction.h"
#include "game/goods/toys.h"

namespace tt {

class ParticleSystem;

/// A wand for a character's hand. The spell in any of its motions makes it sparkle, and the dropping motion lets it
/// fall from her hand to the floor when it hits the ground.
class Qob_QuanZhang : public Toys, public IInteractionTrigger {
 public:
  COMPONENT(Qob_QuanZhang, Toys, interType, wandEffect)

  Qob_QuanZhang();
  void InitAll() override;

  Ref<ParticleSystem> wandEffect;

 private:
  void OnPlayInterAnim(const std::string& animName, const std::string& event);
  void FallToTheFloor();
};

}  // namespace tt
