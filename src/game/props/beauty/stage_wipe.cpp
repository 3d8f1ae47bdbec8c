/*
 * Swaps one stage backdrop for the next behind a turning mask. A click shows the next backdrop
 * inside the mask and keeps the old one outside it; when the turn completes, EndWipe hides the old
 * one and resets the mask. canclick stays false in between, so wipes cannot overlap.
 */
#include "game/props/beauty/stage_wipe.h"

#include "engine/render/renderer.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/shell/platform.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(TevWutai);

namespace {

void SetMaskInteraction(const Ref<Node>& backdrop, MaskInteraction interaction) {
  if (!backdrop) return;
  for (const Ref<Renderer>& picture : backdrop->GetAllBelow<Renderer>(Search::All)) {
    picture->maskInteraction = interaction;
  }
}

}  // namespace

void TevWutai::Start() {
  for (size_t i = 0; i < bgs.size(); ++i) {
    if (bgs[i]) bgs[i]->SetActive(static_cast<int>(i) == index);
  }
  if (change) change->onTouchClick.Add(this, &TevWutai::TouchClick);
}

void TevWutai::OnDestroy() {
  masktweener.Kill();
  if (change) change->onTouchClick.Remove(this, &TevWutai::TouchClick);
}

void TevWutai::TouchClick() {
  // The empty check also protects the remainder below from a division by zero.
  if (!canclick || bgs.empty()) return;
  Platform::LogEvent("美妆店切换拍照背景的次数");
  canclick = false;
  const int old = index;
  // Wraps at the end of the list: with three backdrops, index 2 gives (2 + 1) % 3 = 0.
  index = (index + 1) % static_cast<int>(bgs.size());
  SetMaskInteraction(bgs[old], MaskInteraction::VisibleOutsideMask);
  SetMaskInteraction(bgs[index], MaskInteraction::VisibleInsideMask);
  if (bgs[index]) bgs[index]->SetActive(true);
  PlaySound(SoundType::BeautyStore_mr);
  // Without a mask there is nothing to turn, so the swap finishes at once.
  if (!mask) return EndWipe(old);
  masktweener.Kill();
  masktweener = Tweens::LocalRotate(*mask, Vec3(0, 0, kWipeDegrees), kWipeSeconds, Turn::Exact)
                    .SetEase(Ease::Linear)
                    .OnComplete(this, [this, old] { EndWipe(old); });
}

void TevWutai::EndWipe(int old) {
  // With a single backdrop the old one is the new one, and stays.
  if (old != index && bgs[old]) bgs[old]->SetActive(false);
  SetMaskInteraction(bgs[old], MaskInteraction::None);
  SetMaskInteraction(bgs[index], MaskInteraction::None);
  // The mask goes back to its starting angle, so that the next wipe has its whole turn to make.
  if (mask) mask->SetLocalAngles(Vec3(0));
  canclick = true;
}

}  // namespace tt
