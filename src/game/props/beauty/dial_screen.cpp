/*
 * Steps an index through the pictures at each tap, wrapping at the end, and lets Show derive both
 * the visible picture and the pointer's angle from it.
 */
#include "game/props/beauty/dial_screen.h"

#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(TevScreenChange);

void TevScreenChange::Start() {
  if (allobj.size() > allrotate.size()) {
    Log::Error("the dial has {} pictures and only {} marks", allobj.size(), allrotate.size());
    // With the three default marks a fourth picture is dropped here, so that ChangeScreen, which
    // wraps at the picture count, stays within the marks.
    allobj.resize(allrotate.size());
  }
  Show();
  if (changecoll) changecoll->onTouchClick.Add(this, &TevScreenChange::ChangeScreen);
}

void TevScreenChange::OnDestroy() {
  if (changecoll) changecoll->onTouchClick.Remove(this, &TevScreenChange::ChangeScreen);
}

void TevScreenChange::ChangeScreen() {
  if (allobj.empty()) return;
  if (++index >= static_cast<int>(allobj.size())) index = 0;
  PlaySound(SoundType::click2);
  Show();
}

void TevScreenChange::Show() {
  for (size_t i = 0; i < allobj.size(); ++i) {
    if (allobj[i]) allobj[i]->SetActive(static_cast<int>(i) == index);
  }
  if (zhizhen && index < static_cast<int>(allrotate.size())) zhizhen->SetLocalAngles(Vec3(0, 0, allrotate[index]));
}

}  // namespace tt
