/*
 * Sorts the listed nodes by what draws them and writes one alpha to them all. OnCreate fills the
 * three lists once from fadeTfs; after that each fade is a tween that hands its current value to
 * Apply, while SetFade calls Apply directly. CollectFromSubtree only rewrites fadeTfs, so it has
 * an effect on fading only if it runs before OnCreate.
 */
#include "game/minigames/cutscenes/fade_anim.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(FadeAnim);

void FadeAnim::OnCreate() {
  for (const Ref<Node>& member : fadeTfs) {
    if (!member) continue;
    if (const Ref<Skeleton> skeleton = member->Get<Skeleton>()) {
      skAnimList.push_back(skeleton);
    } else if (const Ref<SpriteRenderer> sprite = member->Get<SpriteRenderer>()) {
      srList.push_back(sprite);
    } else if (const Ref<TextRenderer> text = member->Get<TextRenderer>()) {
      textList.push_back(text);
    }
  }
}

void FadeAnim::Apply(float fade, bool onlyLower) {
  // At a fade of 0.6 with `onlyLower`, a member at 0.3 stays there and one at 1 drops to 0.6;
  // without it both become 0.6.
  const auto alpha = [&](float current) { return onlyLower ? std::min(current, fade) : fade; };
  for (const Ref<Skeleton>& skeleton : skAnimList)
    if (skeleton) skeleton->color.a = alpha(skeleton->color.a);
  for (const Ref<SpriteRenderer>& sprite : srList)
    if (sprite) sprite->color.a = alpha(sprite->color.a);
  for (const Ref<TextRenderer>& text : textList)
    if (text) text->color.a = alpha(text->color.a);
}

void FadeAnim::FadeFrom1To0(float duration) {
  SetPosZ(node(), kFrontZ);
  Tweens::Between(*this, 1, 0, duration, [this](float fade) { Apply(fade, true); });
}

void FadeAnim::FadeTween(float from, float to, float duration) {
  Tweens::Between(*this, from, to, duration, [this](float fade) { Apply(fade, false); });
}

void FadeAnim::SetFade(float fade) { Apply(fade, false); }

void FadeAnim::CollectFromSubtree() {
  fadeTfs.clear();
  // A node that carries two of the kinds is listed twice and sorted twice as the same kind, which
  // does no harm, since writing the same alpha again changes nothing.
  const auto append = [this](const auto& found) {
    for (const auto& each : found) fadeTfs.push_back(each->node());
  };
  append(node().GetAllBelow<Skeleton>());
  append(node().GetAllBelow<SpriteRenderer>());
  append(node().GetAllBelow<TextRenderer>());
}

}  // namespace tt
