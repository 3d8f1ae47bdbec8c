/*
 * Starts and stops the bottle's mist from the events of its holder's spray motion; other motions,
 * and a bottle without an effect, are passed over.
 */
#include "game/props/perfume_toy.h"

#include "game/props/bubbles.h"

namespace tt {

DEFINE_TYPE(PerfumeToy);

namespace {

constexpr std::string_view kSprayMotion = "Asecond/xiangshui_pen";
constexpr std::string_view kSprayStarts = "penxiangshui";

}  // namespace

void PerfumeToy::InitAll() {
  Base::InitAll();
  dragPlayEffect = node().Get<DragPlayEffect>();
  onPlayAnim.Add(this, &PerfumeToy::OnPlayAnim);
}

void PerfumeToy::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  if (animName != kSprayMotion || !dragPlayEffect) return;
  if (eventName == kSprayStarts) {
    dragPlayEffect->Play(true);
  } else if (eventName == kMotionEnd && !HasFinger()) {
    // With a finger still on the bottle the end is passed over, and no later event here stops the
    // mist.
    dragPlayEffect->Stop();
  }
}

}  // namespace tt
