#include "game/touch/touch_item.h"

#include "game/core/enums/sound_type.h"

namespace tt {

DEFINE_TYPE(TouchItem);

// Here rather than in the header, which most files include, so that a new sound does not rebuild them.
TouchItem::TouchItem() : touchDownSoundType(SoundType::click1) {}

void TouchItem::Start() {
  onTouchDown.Add(this, &TouchItem::TouchDownPlaySound);
  onTouchDrag.Add(this, &TouchItem::OnTouchDrag);
  onTouchDragMoving.Add(this, &TouchItem::OnTouchDragMoving);
}

void TouchItem::TouchDownPlaySound() {
  if (touchDownSoundType == SoundType::click1) {
    PlayClickSound();
  } else if (touchDownSoundType != SoundType::none) {
    PlaySound(touchDownSoundType);
  }
}

void TouchItem::OnTouchDragMoving() { SetPos(touchPos_W + Vec3(offset * std::abs(localScale().x), 0)); }

}  // namespace tt
