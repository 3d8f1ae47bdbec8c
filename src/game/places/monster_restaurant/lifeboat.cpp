/*
 * Switches the boat's skeleton between looping dian while a character is in either seat and
 * looping moren while there is none. Seat events and the DoneLoading event drive it, and isOpen
 * records which state holds, so a tap plays its single dian only on an empty boat.
 */
#include "game/places/monster_restaurant/lifeboat.h"

#include <algorithm>

#include "engine/skeleton/skeleton.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Qob_JiuShengTingTool);

void Qob_JiuShengTingTool::Start() {
  Base::Start();
  if (!theSpine) theSpine = node().GetBelow<Skeleton>();
  onTouchClick.Add(this, &Qob_JiuShengTingTool::Tapped);
  for (const Ref<Vessel>& seat : {ShelfVessel, ChairVessel}) {
    if (!seat) continue;
    seat->onChildAdded.Add(this, &Qob_JiuShengTingTool::Seated);
    seat->onChildRemoved.Add(this, &Qob_JiuShengTingTool::Left);
  }
  EventManager::Register(EventID::DoneLoading, this, &Qob_JiuShengTingTool::CheckFun);
  CheckFun();
}

void Qob_JiuShengTingTool::Tapped() {
  if (isOpen || !theSpine) return;
  theSpine->Play("dian");
  theSpine->Queue("moren", true);
}

void Qob_JiuShengTingTool::Rock() {
  // Already rocking: a second character sitting down must not restart the loop.
  if (isOpen) return;
  isOpen = true;
  if (theSpine) theSpine->Loop("dian");
}

void Qob_JiuShengTingTool::Seated(Goods& goods) {
  if (goods.IsCharacter()) Rock();
}

// One character leaving does not settle it, since the other seat may still be taken, so both are
// looked through again.
void Qob_JiuShengTingTool::Left(Goods& goods) {
  if (goods.IsCharacter()) CheckFun();
}

void Qob_JiuShengTingTool::CheckFun() {
  const auto seated = [](const Ref<Vessel>& seat) {
    return seat &&
           std::ranges::any_of(seat->childGoodss, [](const Ref<Goods>& each) { return each && each->IsCharacter(); });
  };
  if (seated(ShelfVessel) || seated(ChairVessel)) return Rock();
  isOpen = false;
  if (theSpine) theSpine->Loop("moren");
}

}  // namespace tt
