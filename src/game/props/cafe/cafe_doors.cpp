/*
 * Moves the café's cupboard doors and its sliding door. A tap on the cupboard goes through Toggle
 * to ChangeState, which plays both doors and, 0.4 seconds later, has UpdateContents set what can
 * be reached; State_Complete then settles the doors into a resting loop. The sliding door moves
 * between two places and ignores touches on the way.
 */
#include "game/props/cafe/cafe_doors.h"

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(CDC_DoorSpine);
DEFINE_TYPE(TuiLaMen);

namespace {

constexpr std::string_view kOpening = "kai", kClosing = "guan", kRestOpen = "moren2", kRestClosed = "moren";
// The contents come within reach, or go out of it, once the doors are most of the way.
constexpr float kContentsDelay = 0.4f;
constexpr float kSlideSeconds = 0.4f;

}  // namespace

// The cupboard

void CDC_DoorSpine::InitAll() {
  // Not the base's: the doors are two skeletons of their own, and it is the cupboard, or else its "Opened" and
  // "Closed", that takes the tap.
  BasicEntity::InitAll();
  for (const Ref<Skeleton>& door : {LeftDoorAnim, RightDoorAnim}) {
    if (door) door->onComplete.Add(this, &CDC_DoorSpine::State_Complete);
  }
  FindBelow(node());
  if (const Ref<MyCollButton> own = node().Get<MyCollButton>()) {
    own->onTouchClick.Add(this, &CDC_DoorSpine::Toggle);
    // With a button of its own the cupboard takes the tap alone; adding the children as well could
    // toggle it twice.
    return;
  }
  for (const Ref<Node>& state : {opened_Obj, closed_Obj}) {
    if (state) state->Require<MyCollButton>().onTouchClick.Add(this, &CDC_DoorSpine::Toggle);
  }
}

void CDC_DoorSpine::Toggle() {
  if (canUse) ChangeState(!isOpened, false);
}

void CDC_DoorSpine::ChangeState(bool open, bool isInit) {
  isOpened = open;
  if (!isInit) PlaySound(open ? openShlf_Sound : closeShlf_Sound);
  for (const Ref<Skeleton>& door : {LeftDoorAnim, RightDoorAnim}) {
    if (door) door->Play(open ? kOpening : kClosing);
  }
  // A second change within the delay replaces the first. UpdateContents reads isOpened when it
  // runs, so the contents follow the latest state.
  contentsSoon.Kill();
  contentsSoon = Tweens::After(*this, kContentsDelay, [this] { UpdateContents(); });
  Show(open);
  onOpenCloseShelf(open);
}

void CDC_DoorSpine::UpdateContents() {
  if (!ves) return;
  ves->SetVesselCanUse(isOpened);
  const MaskInteraction mask = isOpened ? MaskInteraction::None : MaskInteraction::VisibleInsideMask;
  for (const Ref<Goods>& item : ves->GoodsInside()) {
    if (!item) continue;
    item->SetCanTouch(isOpened);
    for (const Ref<Renderer>& picture : item->node().GetAllBelow<Renderer>(Search::All))
      picture->maskInteraction = mask;
  }
}

void CDC_DoorSpine::State_Complete(TrackEntry& entry) {
  // "kai" leads to "moren2" and "guan" to "moren". Any other animation, the resting loops
  // included, gives an empty name and is ignored, so a loop that completes does not restart
  // itself.
  const std::string_view rest = entry.Name() == kOpening ? kRestOpen : entry.Name() == kClosing ? kRestClosed : "";
  if (rest.empty()) return;
  for (const Ref<Skeleton>& door : {LeftDoorAnim, RightDoorAnim}) {
    if (door) door->Loop(rest);
  }
}

// The sliding door

void TuiLaMen::InitAll() {
  Base::InitAll();
  initPos = node().LocalPosition();
  isInitPos = true;
}

void TuiLaMen::TouchDown() {
  Base::TouchDown();
  if (!canClick || !targetTrans) return;
  canClick = false;
  isInitPos = !isInitPos;
  // The way back uses a local position because initPos was recorded as one; the target's is a
  // world position, so the way out needs the world move.
  slide = isInitPos ? Tweens::LocalMove(node(), initPos, kSlideSeconds)
                    : Tweens::Move(node(), targetTrans->Position(), kSlideSeconds);
  slide.OnComplete(this, [this] { canClick = true; });
}

}  // namespace tt
