/*
 * Each of two slots takes one fish and keeps it, and a manager on the compartment counts the
 * filled slots to decide whether it may open. A fish going in leads from OnChildAdd through Keep
 * to Unlcok, and the Init_Done event runs the same Unlcok, so a live move and a rebuilt place
 * follow one rule.
 */
#include "game/props/theater2/fish_puzzle.h"

#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/open_close.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(XYBSManager);
DEFINE_TYPE(Toys_XYBS);
DEFINE_TYPE(Vessel_XYBS);

namespace {

constexpr int kSlotsToFill = 2;
constexpr int kFishInSparkle = 2011;

}  // namespace

// The puzzle

void XYBSManager::OnCreate() { EventManager::Register(EventID::Init_Done, this, &XYBSManager::Unlcok); }

int XYBSManager::FilledSlots() const {
  int filled = 0;
  for (const Ref<Vessel_XYBS>& slot : node().GetAllBelow<Vessel_XYBS>(Search::All)) filled += slot->HoldsFish();
  return filled;
}

void XYBSManager::Unlcok() {
  OpenCloseShelf& compartment = node().Require<OpenCloseShelf>();
  if (FilledSlots() == kSlotsToFill) {
    // canUse also marks that the opening has been done: a later call with both fish in leaves the
    // compartment open or closed as it is, and logs nothing.
    if (compartment.canUse) return;
    MyFlurry::LogEvent("剧院打开道具暗格的次数");
    compartment.ChangeState(true, false);
    compartment.canUse = true;
    return;
  }
  // Shut already, it makes no sound of closing each time the place is built.
  if (compartment.isOpened) compartment.ChangeState(false, false);
  compartment.canUse = false;
}

// The slots

void Vessel_XYBS::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Vessel_XYBS::OnChildAdd);
}

bool Vessel_XYBS::CanInVessel(Goods& goods) {
  // OnChildAdd and Init_DoneData clear canUseVessel once a fish is in, so a second fish is
  // refused.
  return canUseVessel && goods.node().Get<Toys_XYBS>() && Base::CanInVessel(goods);
}

bool Vessel_XYBS::HoldsFish() const {
  return std::ranges::any_of(childGoodss, [](const Ref<Goods>& goods) { return goods && goods.Is<Toys_XYBS>(); });
}

void Vessel_XYBS::Init_DoneData() {
  Base::Init_DoneData();
  if (!HoldsFish()) return;
  canUseVessel = false;
  // A saved fish stays put too, or it could be carried off the slot that no longer takes it back.
  for (const Ref<Goods>& fish : childGoodss)
    if (fish) Keep(*fish);
}

void Vessel_XYBS::OnChildAdd(Goods& fish) {
  const std::string& name = fish.node().Name();
  if (name == "wupin03") MyFlurry::LogEvent("剧院安上小黄鱼的次数");
  if (name == "wupin02") MyFlurry::LogEvent("剧院安上小红鱼的次数");
  canUseVessel = false;
  Keep(fish);
  // The count reads childGoodss, so this fish must be listed there by now. The first fish makes 1
  // of 2 and the compartment stays locked; the second makes 2 and opens it.
  if (const Ref<XYBSManager> puzzle = node().GetAbove<XYBSManager>()) puzzle->Unlcok();
  const Ref<Node> effect = node().FindDeep("effect");
  SpawnManager::CreateObject_Temp(kFishInSparkle, {}, effect ? effect->Position() : pos());
}

void Vessel_XYBS::Keep(Goods& fish) { fish.SetCanTouch(false); }

}  // namespace tt
