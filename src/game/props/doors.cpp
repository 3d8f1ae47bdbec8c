/*
 * Two doors that share the shelf's open state but time their contents differently. DoorAnim
 * updates them as soon as a swing starts, while DoorSpineAnim waits for the closing swing to end.
 * On setup both take their resting pose without sound and regardless of canUse.
 */
#include "game/props/doors.h"

#include "engine/skeleton/skeleton.h"

namespace tt {

DEFINE_TYPE(DoorAnim);
DEFINE_TYPE(DoorSpineAnim);

void DoorAnim::ChangeState(bool open, bool isInit) {
  if (!isInit && !canUse) return;
  isOpened = open;
  if (isInit) {
    // Set on setup alone; later swings change isOpened and leave this as it was.
    state = open ? State::DoorOpened : State::DoorClosed;
    Animate(state);
  } else {
    PlaySound(open ? openShifSound : closeShifSound);
    Animate(open ? State::DoorOpening : State::DoorClosing);
  }
  UpdateContents();
  onOpenCloseShelf(open);
}

void DoorAnim::Animate(State to) {
  switch (to) {
    case State::DoorClosed:
      skeletonAni->Play("moren").SetMix(0);
      break;
    case State::DoorOpened:
      skeletonAni->Play("moren2").SetMix(0);
      break;
    case State::DoorOpening:
      skeletonAni->Play("kai");
      break;
    case State::DoorClosing:
      skeletonAni->Play("guan");
      break;
  }
}

void DoorSpineAnim::InitAll() {
  Base::InitAll();
  if (!anim) anim = node().Require<Skeleton>();
}

void DoorSpineAnim::ChangeState(bool open, bool isInit) {
  // Asking for the state it already has would replay the swing and its sound, but setup must pass
  // to set the pose.
  if (!isInit && (!canUse || open == isOpened)) return;
  isOpened = open;
  anim->sortingOrder = open ? openOrder : closeOrder;
  if (isInit) {
    anim->Loop(open ? openedAnimName : closedAnimName).SetMix(0);
    return UpdateChildren();
  }
  PlaySound(open ? openShifSound : closeShifSound);
  TrackEntry& swing = anim->Play(open ? openAnimName : closeAnimAname);
  if (open) {
    UpdateChildren();
  } else {
    // UpdateChildren reads isOpened when it runs, not when it is added here.
    swing.onComplete.Add(this, &DoorSpineAnim::UpdateChildren);
  }
}

void DoorSpineAnim::UpdateChildren() {
  Show(isOpened);
  for (const Ref<Node>& hidden : objs2HideWhenOpen) hidden->SetActive(!isOpened);
  UpdateContents();
  onOpenCloseShelf(isOpened);
}

}  // namespace tt
