/*
 * Offers a mirror's motions to a humanoid by adding this spot as a trigger on arrival and removing
 * it on departure; anything else is accepted but gets no trigger.
 */
#include "game/props/home/mirror_spots.h"

#include "game/characters/humanoid.h"

namespace tt {

DEFINE_TYPE(Qob_JingZiVessel);
DEFINE_TYPE(Qob_FuZhuangJianRockVessel);

namespace {

/// Babies and things are let stand here, and offered nothing.
Ref<Humanoid> Stander(Goods& goods) { return goods.node().Get<Humanoid>(); }

}  // namespace

Qob_JingZiVessel::Qob_JingZiVessel() {
  interType = InterType::mirror;
  Mytitle = _MyTitleEnum::rock;
}

void Qob_JingZiVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Qob_JingZiVessel::OnStepIn);
  onChildRemoved.Add(this, &Qob_JingZiVessel::OnStepOut);
}

bool Qob_JingZiVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // A stander put in place this way gets the trigger only; unlike OnStepIn, nothing is selected
  // here.
  if (const Ref<Humanoid> stander = Stander(goods)) stander->AddTrigger(this);
  return true;
}

void Qob_JingZiVessel::OnStepIn(Goods& goods) {
  const Ref<Humanoid> stander = Stander(goods);
  if (!stander) return;
  stander->AddTrigger(this);
  stander->SendSelected(1, this);
}

void Qob_JingZiVessel::OnStepOut(Goods& goods) {
  const Ref<Humanoid> stander = Stander(goods);
  if (!stander) return;
  // Undoes OnStepIn: the trigger goes first, then -1 answers the 1 sent on arrival.
  stander->RemoveTrigger(this);
  stander->SendSelected(-1);
}

}  // namespace tt
