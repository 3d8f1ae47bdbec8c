#include "game/props/tap_spine.h"

#include "engine/skeleton/skeleton.h"

namespace tt {

DEFINE_TYPE(ClickChangeSpineState);

void ClickChangeSpineState::Start() {
  Base::Start();
  if (!spineAnimation) spineAnimation = node().Get<Skeleton>();
  onTouchClick.Add(this, &ClickChangeSpineState::OnTap);
}

void ClickChangeSpineState::OnTap() {
  if (!canClick || !spineAnimation) return;
  TrackEntry& tap = spineAnimation->Play(clickState, false, 0);
  tap.onComplete.Add(this, [this](TrackEntry& entry) { HandleEvent(entry); });
  canClick = false;
}

void ClickChangeSpineState::HandleEvent(TrackEntry& /*entry*/) {
  // The handler rides on the finished entry, which goes with it.
  if (spineAnimation) spineAnimation->Loop(idleState, 0);
  canClick = true;
}

}  // namespace tt
