/*
 * Switches a screen between a looping twitch of the still picture and a film: `isOpen` decides
 * which node is shown, and `seq` is killed while the film is on.
 */
#include "game/props/home/television.h"

#include "engine/ui/video_player.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(Furn_DianShi);

namespace {

// Each pass of the idle screen: it squashes to nothing and, overlapping that, springs back, then rests.
constexpr float kSquashSeconds = 0.3f, kSpringAt = 0.1f, kSpringSeconds = 0.2f, kPassSeconds = 0.8f;

}  // namespace

void Furn_DianShi::Start() {
  if (obj_video) {
    vp = obj_video->GetBelow<VideoPlayer>(Search::All);
    obj_video->SetActive(false);
  }
  isOpen = false;
  Blink();
}

void Furn_DianShi::Blink() {
  seq.Kill();
  if (!tran_img) return;
  // A loop killed halfway leaves the picture squashed, so each new one starts from full height.
  SetLocalScaleY(*tran_img, 1);
  // The squash runs from 0 to 0.3 and the spring from 0.1 to 0.3. The empty callback at 0.8
  // stretches the pass, which gives half a second of rest before the next.
  seq = Sequence(*tran_img)
            .Insert(0, Tweens::ScaleY(*tran_img, 0, kSquashSeconds))
            .Insert(kSpringAt, Tweens::ScaleY(*tran_img, 1, kSpringSeconds))
            .InsertCallback(kPassSeconds, [] {})
            .SetLoops(-1);
}

void Furn_DianShi::ClickFunc() {
  isOpen = !isOpen;
  if (tran_img) tran_img->SetActive(!isOpen);
  if (obj_video) obj_video->SetActive(isOpen);
  if (isOpen) {
    seq.Kill();
    if (vp) vp->Play();
  } else {
    Blink();
  }
}

}  // namespace tt
