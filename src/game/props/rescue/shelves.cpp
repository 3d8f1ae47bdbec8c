/*
 * Slides cabinet doors and drawers and runs two endless scale effects. The cabinet does everything
 * in ChangeState: sound, doors, contents, then listeners. The drawer locks out clicks while it
 * slides and switches its contents when the slide ends. The blink is a looping tween sequence,
 * whereas the pulse is stepped on every update.
 */
#include "game/props/rescue/shelves.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/core/audio/sound.h"
#include "game/touch/touch_item.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(RC_OpenCloseShelf_Coll);
DEFINE_TYPE(RC_TuiLaGui);
DEFINE_TYPE(RC_ZhaYan);
DEFINE_TYPE(RC_BubbleScale);

namespace {

constexpr float kBlinkSeconds = 0.5f, kBlinkPause = 1.5f, kBlinkSquash = 0.5f;

}  // namespace

// The cabinet

void RC_OpenCloseShelf_Coll::InitAll() {
  Base::InitAll();
  if (closed_Obj) initPosX = closed_Obj->LocalPosition().x;
}

void RC_OpenCloseShelf_Coll::Init_DoneData() {
  Base::Init_DoneData();
  // Once more, as a change: it sounds as it was left, if it can be used.
  ChangeState(isOpened, false);
}

void RC_OpenCloseShelf_Coll::ChangeState(bool open, bool isInit) {
  if (!isInit) {
    // Only a real change is refused or heard; with isInit the state is applied silently, even when
    // canUse is false.
    if (!canUse) return;
    PlaySound(open ? openShifSound : closeShifSound);
  }
  isOpened = open;
  // Both doors share this target, measured from the closed door's first x: from 1 with a slideX of
  // 2, open is -1. Starting from initPosX keeps repeated calls from adding up.
  const float x = open ? initPosX - slideX : initPosX;
  if (opened_Obj) {
    openTween.Kill();
    openTween = Tweens::LocalMoveX(*opened_Obj, x, kSlideSeconds);
  }
  if (closed_Obj) {
    closedTween.Kill();
    closedTween = Tweens::LocalMoveX(*closed_Obj, x, kSlideSeconds);
  }
  if (stuffPar) UpdateContents();
  onOpenCloseShelf(open);
}

// The drawer

void RC_TuiLaGui::Start() {
  Base::Start();
  if (door) initX = door->LocalPosition().x;
  onTouchClick.Add(this, &RC_TuiLaGui::ClickFunc);
}

void RC_TuiLaGui::ClickFunc() {
  if (!canClick || !door) return;
  // Held until the slide completes, so a click halfway cannot turn the drawer round.
  canClick = false;
  slide.Kill();
  if (isOpen) {
    isOpen = false;
    slide = Tweens::LocalMoveX(*door, initX, kSlideSeconds).OnComplete(this, [this] {
      canClick = true;
      SwitchColl(false);
    });
    return;
  }
  isOpen = true;
  slide = Tweens::LocalMoveX(*door, targetX, kSlideSeconds).OnComplete(this, [this] {
    if (CurSmoke) CurSmoke->Play();
    canClick = true;
    SwitchColl(true);
  });
}

// Called at the end of a slide in both directions: things inside become usable once the drawer is
// fully open and stay so until it is fully shut.
void RC_TuiLaGui::SwitchColl(bool open) {
  if (vessel) {
    vessel->SetVesselCanUse(open);
    for (const Ref<Collider>& box : vessel->node().GetAllBelow<Collider>(Search::All)) box->SetEnabled(open);
  }
  if (Stuff) {
    for (const Ref<TouchItem>& item : Stuff->GetAllBelow<TouchItem>(Search::All)) item->SetCanTouch(open);
  }
}

// The blink and the pulse

void RC_ZhaYan::Start() {
  seq = Sequence(*this)
            .Append(Tweens::ScaleY(node(), kBlinkSquash, kBlinkSeconds))
            .Append(Tweens::ScaleY(node(), 1, kBlinkSeconds));
  seq.SetDelay(kBlinkPause).SetLoops(-1, LoopType::Restart).KeepAlive();
}

void RC_BubbleScale::Update() {
  if (!isOpen) return;
  const float x = node().LocalScale().x;
  // Between the limits the direction is kept, so the scale turns only on the step after it has
  // passed one. The x alone decides for all three axes.
  if (x < minScale) {
    isAdd = true;
  } else if (x > maxScale) {
    isAdd = false;
  }
  node().SetLocalScale(node().LocalScale() + Vec3(isAdd ? speed : -speed));
}

}  // namespace tt
