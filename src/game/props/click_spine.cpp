/*
 * Plays one animation at a tap and falls back to the idle loop when it completes. The skeleton's
 * completion event drives the way back, so no timer is kept.
 */
#include "game/props/click_spine.h"

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"

namespace tt {

DEFINE_TYPE(TevClickSpine);

void TevClickSpine::InitAll() {
  Base::InitAll();
  Hook();
}

void TevClickSpine::Start() {
  Base::Start();
  Hook();
}

void TevClickSpine::Hook() {
  // Both `InitAll` and `Start` come here; the flag keeps a tap from being subscribed twice, and a
  // missing skeleton leaves it unset for another try.
  if (isHooked) return;
  if (!skeleton1) skeleton1 = node().Get<Skeleton>();
  if (!skeleton1) return;
  isHooked = true;
  skeleton1->onComplete.Add(this, &TevClickSpine::Ended);
  onTouchClick.Add(this, &TevClickSpine::Click);
}

void TevClickSpine::OnDele() {
  onTouchClick.RemoveAll(this);
  Base::OnDele();
  if (skeleton1) skeleton1->onComplete.RemoveAll(this);
  isHooked = false;
}

void TevClickSpine::Click() {
  if (!skeleton1 || normal.empty() || dian.empty()) return;
  skeleton1->Play(dian, false, 0);
}

void TevClickSpine::Ended(TrackEntry& entry) {
  // The idle loop ends each round too, and goes on by itself.
  if (skeleton1 && !normal.empty() && entry.Name() != normal) skeleton1->Loop(normal, 0);
}

}  // namespace tt
