/*
 * Plays clips on tapped toys and lets the end of a clip settle what follows. The two animated toys
 * start a moving clip from a tap, and their `OnAnimComplete` picks the resting pose by the
 * finished clip's name. The surprise has no such second step: its tap swaps it for another item at
 * once, in the same place and the same vessel.
 */
#include "game/props/tap_toys.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/open_close.h"
#include "game/props/seats.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(Toys_SpineClick);
DEFINE_TYPE(Toy_ClickCreateItem);
DEFINE_TYPE(Toy_Laptop);

namespace {

// These must match the clip names in the skeletons, as the completion handlers compare against
// them. "kai" and "guan" are passing movements; "moren" and "moren2" are the poses that they end
// in.
constexpr std::string_view kOpening = "kai", kShutting = "guan", kOpen = "moren", kShut = "moren2", kTapped = "dian";

}  // namespace

void Toys_SpineClick::InitAll() {
  Base::InitAll();
  skeletonAni = node().GetBelow<Skeleton>();
  chairSingle = node().GetBelow<Ho_ChairSingle>();
  openCloseShelf_Coll = node().GetBelow<OpenCloseShelf_Coll>();
  onTouchClick.Add(this, &Toys_SpineClick::OnClick);
  skeletonAni->onComplete.Add(this, &Toys_SpineClick::OnAnimComplete);
}

// Waits for the loaded data, since the pose depends on whether the shelf was open. The zero mix
// puts it in that pose without blending.
void Toys_SpineClick::Init_DoneData() {
  Base::Init_DoneData();
  if (openCloseShelf_Coll) skeletonAni->Play(openCloseShelf_Coll->isOpened ? kOpen : kShut).SetMix(0);
}

// "dian" comes before the seat check, so an occupied toy may still play it, but does not open or
// shut.
void Toys_SpineClick::OnClick() {
  if (!ToyClickName.empty()) skeletonAni->Play(kTapped);
  if (chairSingle && !chairSingle->childGoodss.empty()) return;
  if (openCloseShelf_Coll) skeletonAni->Play(openCloseShelf_Coll->isOpened ? kShutting : kOpening);
}

// The shelf changes only here, once the movement has ended. The resting poses match neither
// branch, so their own completion starts nothing.
void Toys_SpineClick::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == kShutting) {
    skeletonAni->Play(kShut);
    SetShelfOpen(false);
  } else if (entry.Name() == kOpening || entry.Name() == kTapped) {
    skeletonAni->Play(kOpen, entry.Name() == kTapped);
    SetShelfOpen(true);
  }
}

void Toys_SpineClick::SetShelfOpen(bool isOpen) {
  if (openCloseShelf_Coll) openCloseShelf_Coll->ChangeState(isOpen, false);
}

void Toy_ClickCreateItem::Start() {
  Base::Start();
  onTouchClick.Add(this, &Toy_ClickCreateItem::OnClick);
}

void Toy_ClickCreateItem::OnClick() {
  // Kept in a local, as the toy is taken out of its vessel before the new item goes in.
  const Ref<Vessel> vessel = parentVessel;
  // With `StartCreateID` 18003 and `MaxCount` 3, the ids are 18003 to 18005.
  const int id = StartCreateID + Random::Range(0, MaxCount);
  const Ref<Goods> item = SpawnManager::CreateObject(id, node().Parent(), pos()).Get<Goods>();
  // Nothing has been removed yet, so a failed creation leaves the surprise as it was.
  if (!item) return;
  item->SetPos(pos());
  item->SetLocalScale(Vec3(1));
  item->canRebuild = false;
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, node().Parent(), pos());
  // The hand or the shelf that held the surprise has to know that it holds something else now.
  if (vessel) OutVessel(true);
  // From here on only the locals are used, as this toy has been given up.
  SpawnManager::MyDestory(Ref<IEntityBase>(this), false);
  if (vessel) vessel->InVessel(*item);
}

void Toy_Laptop::Start() {
  Base::Start();
  skeletonAni = node().GetBelow<Skeleton>();
  onTouchClick.Add(this, &Toy_Laptop::OnClick);
  PingMuBtn->onTouchClick.Add(this, &Toy_Laptop::OnScreenClick);
  skeletonAni->onComplete.Add(this, &Toy_Laptop::OnAnimComplete);
}

// The touch shape changes with the tap, before the lid has moved. Shutting also puts the screen
// out and hides its button at once, while opening leaves that button to `OnAnimComplete`.
void Toy_Laptop::OnClick() {
  CanOpen = !CanOpen;
  const BoxCollider& shape = CanOpen ? *OpenBox : *CloseBox;
  auto& own = node().Require<BoxCollider>();
  own.size = shape.size;
  own.offset = shape.offset;
  skeletonAni->Play(CanOpen ? kOpening : kShutting);
  if (CanOpen) return;
  P_Open = false;
  PingMuBtn->node().SetActive(false);
}

void Toy_Laptop::OnScreenClick() {
  P_Open = !P_Open;
  skeletonAni->Play(P_Open ? kTapped : kOpen);
}

// The screen can be tapped only after "kai" has ended. "dian" is not handled, so a lit screen is
// not sent back to the open pose.
void Toy_Laptop::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == kShutting) skeletonAni->Play(kShut);
  if (entry.Name() != kOpening) return;
  skeletonAni->Play(kOpen);
  PingMuBtn->node().SetActive(true);
}

}  // namespace tt
