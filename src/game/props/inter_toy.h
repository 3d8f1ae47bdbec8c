#pragma once

#include "game/goods/interaction.h"
#include "game/goods/toys.h"

namespace tt {

/// A toy with motions of its own, which whoever holds it is offered. A subclass reacts to them through `onPlayAnim`,
/// and never plays the character's animation itself.
class InterToy : public Toys, public IInteractionTrigger {
 public:
  COMPONENT(InterToy, Toys, interType)
  InterToy();
};

}  // namespace tt
