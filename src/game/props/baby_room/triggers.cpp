/*
 * Lists a trigger on its target before announcing it with 1, and takes it off before announcing
 * -1; a target that is also a Performer first goes back to its stateDefAnim.
 */
#include "game/props/baby_room/triggers.h"

#include "game/goods/goods.h"
#include "game/goods/performer.h"

namespace tt {

void AttachTrigger(IInteractionTar& target, IInteractionTrigger& trigger) {
  target.AddTrigger(&trigger);
  target.SendSelected(1, &trigger);
}

void DetachTrigger(IInteractionTar& target, IInteractionTrigger& trigger) {
  if (auto* performer = dynamic_cast<Performer*>(&target)) performer->PlayAnim(target.stateDefAnim, true);
  target.RemoveTrigger(&trigger);
  target.SendSelected(-1);
}

Ref<IInteractionTar> TargetOf(Goods& goods) { return Ref(goods).As<IInteractionTar>(); }

}  // namespace tt
