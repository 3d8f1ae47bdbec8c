/*
 * Listens for the touch going down rather than for a click, and answers with a sound and a short
 * punch of the button's scale.
 */
#include "game/places/coffee_shop/busy_button.h"

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/my_coll_button.h"

namespace tt {

namespace {

constexpr float kShrug = 0.12f, kShrugSeconds = 0.3f;

}  // namespace

void ShrugWhileOff(MyCollButton& button, Component& owner) {
  button.onTouchDown.Add(&owner, [target = Ref<MyCollButton>(&button)] {
    if (!target || target->canClick) return;
    PlaySound(SoundType::boing);
    // A second touch within 0.3 s would find the button at a swollen scale; returning to 1 first
    // keeps punches from adding up.
    Tweens::Kill(target->node());
    target->node().SetLocalScale(Vec3(1));
    Tweens::PunchScale(target->node(), Vec3(kShrug), kShrugSeconds);
  });
}

}  // namespace tt
