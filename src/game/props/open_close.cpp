/*
 * Turns props between open and closed when tapped, with sound, animation and swapped state
 * objects. `InitAll` finds the parts and connects the taps, and `Init_DoneData` then applies the
 * current `isOpened` through the same `ChangeState` that later changes use, marked as initial so
 * that shelves stay silent. Containers also decide which of their contents can be touched or used.
 * The drawer stands apart: it starts itself and slides by a tween.
 */
#include "game/props/open_close.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/decoration/furniture_marks.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_frame.h"
#include "game/touch/touch_item.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(OpenCloseProp);
DEFINE_TYPE(ResetSoundType);
DEFINE_TYPE(OpenCloseShelfSaveData);
DEFINE_TYPE(OpenCloseShelf);
DEFINE_TYPE(OpenCloseShelf_CollSaveData);
DEFINE_TYPE(OpenCloseShelf_Coll);
DEFINE_TYPE(OpenCloseDrawer);

namespace {

constexpr std::string_view kOpening = "kai", kClosing = "guan", kRestOpen = "moren2", kRestClosed = "moren";

// An empty name keeps the given sound; an unknown one throws, so a misspelt name shows up at load.
SoundType SoundOr(const std::string& name, SoundType otherwise) {
  if (name.empty()) return otherwise;
  const std::optional<SoundType> sound = FindSound(name);
  if (!sound) throw Error("there is no sound \"{}\"", name);
  return *sound;
}

}  // namespace

void OpenedAndClosed::FindBelow(const Node& prop) {
  opened_Obj = prop.FindDeep("Opened");
  closed_Obj = prop.FindDeep("Closed");
}

// Either object may be absent, and is then skipped.
void OpenedAndClosed::Show(bool isOpened) const {
  if (closed_Obj) closed_Obj->SetActive(!isOpened);
  if (opened_Obj) opened_Obj->SetActive(isOpened);
}

void OpenCloseProp::InitAll() {
  Base::InitAll();
  FindBelow(node());
  skeletonAni = node().GetBelow<Skeleton>();
  if (skeletonAni) skeletonAni->onComplete.Add(this, &OpenCloseProp::State_Complete);

  // A button on the prop itself takes the taps alone. Without one, each state object present must
  // have its own, and `Show` leaves only the current state's object active.
  if (const Ref<MyCollButton> own = node().Get<MyCollButton>())
    return own->onTouchClick.Add(this, &OpenCloseProp::Toggle);
  for (const Ref<Node>& state : {opened_Obj, closed_Obj}) {
    if (state) state->Require<MyCollButton>().onTouchClick.Add(this, &OpenCloseProp::Toggle);
  }
}

void OpenCloseProp::Init_DoneData() {
  Base::Init_DoneData();
  ChangeState(isOpened, true);
}

void OpenCloseProp::ShowState() {
  if (skeletonAni) skeletonAni->Play(isOpened ? kOpening : kClosing);
  Show(isOpened);
}

void OpenCloseProp::State_Complete(TrackEntry& entry) {
  // The resting animations match neither name, so their own completion starts nothing further.
  if (entry.Name() == kOpening) skeletonAni->Play(kRestOpen);
  if (entry.Name() == kClosing) skeletonAni->Play(kRestClosed);
}

void OpenCloseShelf::Toggle() {
  // `canUse` holds back the tap only; a direct `ChangeState` still works on this type.
  if (canUse) Base::Toggle();
}

void OpenCloseShelf::ChangeState(bool open, bool isInit) {
  isOpened = open;
  if (!isInit) PlaySound(open ? openShlf_Sound : closeShlf_Sound);
  ShowState();
  onOpenCloseShelf(open);
}

void OpenCloseShelf_Coll::OnLoaded() {
  Base::OnLoaded();
  openShifSound = SoundOr(openSdStr, openShifSound);
  closeShifSound = SoundOr(closeSdStr, closeShifSound);
  if (!stuffPar) stuffPar = node().FindDeep("Stuff");
  if (!stuffPar) throw Error("a container needs a descendant \"Stuff\", or `stuffPar`");
}

void OpenCloseShelf_Coll::ChangeState(bool open, bool isInit) {
  // The first call passes even when the container can't be used, so its stored state still shows.
  if (!isInit && !canUse) return;
  isOpened = open;
  if (!isInit) PlaySound(open ? openShifSound : closeShifSound);
  // The closing animation may have switched the contents off at its end, so they are brought back
  // before the opening one plays.
  if (skeletonAni && open) stuffPar->SetActive(true);
  ShowState();
  UpdateContents();
  onOpenCloseShelf(open);
}

void OpenCloseShelf_Coll::UpdateContents() {
  if (CanMask) {
    for (const Ref<SpriteRenderer>& picture : stuffPar->GetAllBelow<SpriteRenderer>(Search::All)) {
      // Masked contents show only through the mask while shut, and freely once open.
      picture->maskInteraction = isOpened ? MaskInteraction::None : MaskInteraction::VisibleInsideMask;
    }
  }
  for (const Ref<TouchItem>& item : stuffPar->GetAllBelow<TouchItem>()) {
    // Being open is not enough: a closed container further in still keeps its own contents out of
    // reach.
    const bool isInReach = isOpened && !IsShutAway(item->node());
    // Shut in with a finger on it, it stays inside. Carried out, it would be out of reach for good wherever it landed.
    if (!isInReach && item->HasFinger()) TouchFrame::RemoveTouchItem_Up(*item, true);
    item->SetCanTouch(isInReach);
  }
  for (const Ref<Vessel>& vessel : stuffPar->GetAllBelow<Vessel>()) {
    // Vessels of a container further in are left to that one, which sets them by its own state.
    if (vessel->node().GetAbove<OpenCloseShelf_Coll>().get() == this) vessel->SetVesselCanUse(isOpened);
  }
}

// Walks up from the content's parent as far as this container's `stuffPar`. With a closed box in
// an open cupboard, a cup in the box is shut away, but the box itself is not, since the walk
// starts above it.
bool OpenCloseShelf_Coll::IsShutAway(const Node& content) const {
  for (Ref<Node> above = content.Parent(); above && above->IsInside(*stuffPar); above = above->Parent()) {
    const Ref<OpenCloseShelf_Coll> inner = above->Get<OpenCloseShelf_Coll>();
    if (inner && !inner->isOpened && content.IsInside(*inner->stuffPar)) return true;
  }
  return false;
}

void OpenCloseShelf_Coll::State_Complete(TrackEntry& entry) {
  // The contents stay in view until the closing animation has finished.
  if (CloseStuff && entry.Name() == kClosing) stuffPar->SetActive(false);
  Base::State_Complete(entry);
}

void OpenCloseDrawer::Start() {
  FindBelow(node());
  drawerObj = node().FindDeep("Drawer");
  const Ref<MyCollButton> own = node().Get<MyCollButton>();
  (own ? *own : drawerObj->Require<MyCollButton>()).onTouchClick.Add(this, [this] {
    ChangeOpenClose(!isOpened, false);
  });
  ChangeOpenClose(isOpened, true);
}

void OpenCloseDrawer::ChangeOpenClose(bool open, bool isInit) {
  isOpened = open;
  // Otherwise a closing slide cut short by a reopening could still show the closed state at its
  // end.
  moveTween.Kill();
  if (!isInit) PlaySound(open ? openSound : closeSound);
  moveTween = Tweens::LocalMove(*drawerObj, open ? openStateLocalPos : closeStateLocalPos, duration);
  if (open) {
    // The open state shows as soon as the drawer moves out, the closed one only once it is fully
    // in.
    Show(true);
  } else {
    moveTween.OnComplete(this, [this] { Show(false); });
  }
}

void ResetSoundType::Start() {
  collButton = node().Get<MyCollButton>();
  closeShelf = node().Get<OpenCloseShelf>();
  CloseShelf_Coll = node().Get<OpenCloseShelf_Coll>();
  // The opening name decides for both: if it says to keep the sound, the closing sound is left
  // alone too.
  if (shelfOpenSound == AAA::kKeepSound) return;
  const SoundType open = AAA::ToSoundType(shelfOpenSound), close = AAA::ToSoundType(shelfCloseSound);
  if (closeShelf) {
    closeShelf->openShlf_Sound = open;
    closeShelf->closeShlf_Sound = close;
  }
  if (CloseShelf_Coll) {
    CloseShelf_Coll->openShifSound = open;
    CloseShelf_Coll->closeShifSound = close;
  }
}

void ResetSoundType::ResetMySoundType() { copySoundType = AAA::ToSoundType(copySoundName); }

}  // namespace tt
