/*
 * Swings a door by narrowing one picture to its hinge and then widening the other, each for half
 * of swingSeconds. ChangeState sets the state at once; Rest, when the swing ends, restores both
 * widths and shows the picture for that state.
 */
#include "game/props/home/cupboard.h"

namespace tt {

DEFINE_TYPE(SwingDoor);

namespace {

/// Folded flat against its hinge, the door's edge is all that would show; a trace of width keeps it a shape.
constexpr float kFolded = 0.02f;

void SetScaleX(Node& door, float x) { door.SetLocalScale({x, door.LocalScale().y, door.LocalScale().z}); }

}  // namespace

void SwingDoor::ChangeState(bool open, bool isInit) {
  // A tap may come in mid-swing; the old sequence would otherwise go on scaling the same two
  // pictures and switch them for the earlier state.
  swing.Kill();
  if (isInit || !opened_Obj || !closed_Obj) {
    Base::ChangeState(open, isInit);
    return Rest();
  }
  isOpened = open;
  PlaySound(open ? openShlf_Sound : closeShlf_Sound);
  const Ref<Node> folding = open ? closed_Obj : opened_Obj, unfolding = open ? opened_Obj : closed_Obj;
  if (!open) {
    SetScaleX(*unfolding, kFolded);
    unfolding->SetActive(true);
  }
  const float half = swingSeconds / 2;
  swing = Sequence(*this)
              .Append(Tweens::ScaleX(*folding, kFolded, half).SetEase(Ease::InQuad))
              .AppendCallback([folding, unfolding] {
                folding->SetActive(false);
                SetScaleX(*unfolding, kFolded);
                unfolding->SetActive(true);
              })
              .Append(Tweens::ScaleX(*unfolding, 1, half).SetEase(Ease::OutQuad))
              .AppendCallback([this] { Rest(); });
  onOpenCloseShelf(open);
}

void SwingDoor::OnCollect() {
  swing.Kill();
  Base::OnCollect();
}

void SwingDoor::Rest() {
  // A killed swing can leave either picture at a partial width, so both are reset, not just the
  // one to be shown.
  for (const Ref<Node>& door : {opened_Obj, closed_Obj}) {
    if (door) SetScaleX(*door, 1);
  }
  Show(isOpened);
}

}  // namespace tt
