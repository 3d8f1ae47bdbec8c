/*
 * Hooks the quilt, the ornament and the water gun up to their touch and vessel callbacks, whose
 * handlers scale the quilt, play the animation or switch the jet together with its sound.
 */
#include "game/places/mansion/small_props.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(Qob_BeiZiBtn);
DEFINE_TYPE(QobSpineClickTool);
DEFINE_TYPE(Qob_CiShuiQiang);
DEFINE_TYPE(Qob_NewLight);

namespace {

constexpr float kFoldSeconds = 0.5f;

}  // namespace

// The quilt

void Qob_BeiZiBtn::InitAll() {
  Base::InitAll();
  node().SetLocalScale(closeScale);
  onTouchClick.Add(this, &Qob_BeiZiBtn::Fold);
}

void Qob_BeiZiBtn::Fold() {
  isOpen = !isOpen;
  // A second tap while it folds turns it back from where it is.
  Tweens::Kill(node());
  Tweens::Scale(node(), isOpen ? openScale : closeScale, kFoldSeconds);
}

// The ornament

void QobSpineClickTool::Start() {
  Base::Start();
  if (!theSpine) theSpine = node().GetBelow<Skeleton>();
  // The click is kept only for an ornament without a sound of its own, so a tap never gives both.
  clickPlaySound = soundType == SoundType::none;
  onTouchClick.Add(this, &QobSpineClickTool::Play);
}

void QobSpineClickTool::Play() {
  if (!theSpine || !theSpine->HasAnimation(animaName)) return;
  if (soundType != SoundType::none) PlaySound(soundType);
  theSpine->Play(animaName);
}

// The water gun

void Qob_CiShuiQiang::Start() {
  Base::Start();
  effect->SetActive(false);
  onTouchDown.Add(this, [this] { Spray(true); });
  onTouchUp.Add(this, &Qob_CiShuiQiang::OnReleased);
  onInVessel.Add(this, [this](Vessel& vessel) {
    if (vessel.node().Get<CharaHandVessel>()) Spray(true);
  });
  onOutVessel.Add(this, [this](Vessel&) { Spray(false); });
}

// Let go in a character's hand, the gun keeps squirting; anywhere else it stops. If it enters the
// hand only after the release, `onInVessel` starts it again.
void Qob_CiShuiQiang::OnReleased() { Spray(parentVessel && parentVessel->node().Get<CharaHandVessel>()); }

void Qob_CiShuiQiang::Spray(bool on) {
  effect->SetActive(on);
  // Spray(true) can come twice in a row, as when a gun squirting in a hand is touched. Without
  // this check the second call would overwrite the first sound's id, and that sound could no
  // longer be stopped.
  if (on && audioId == kNoSound) audioId = PlaySound(spraySound, true);
  if (!on) StopSound(std::exchange(audioId, kNoSound));
}

}  // namespace tt
