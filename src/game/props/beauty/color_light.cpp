#include "game/props/beauty/color_light.h"

#include "game/core/audio/sound.h"
#include "game/touch/my_global_light.h"

namespace tt {

DEFINE_TYPE(TevColorLight);

// Only `isLighting` is saved. A lamp saved off would otherwise come back at the start of its cycle, so that its next
// tap showed a colour while it stayed off, and the cycle ran the wrong way round; it resumes at the off step instead.
void TevColorLight::Init_DoneData() {
  index = isLighting ? 0 : OffIndex();
  for (const Ref<Node>& color : allcolor) {
    if (color) color->SetActive(false);
  }
  Base::Init_DoneData();
}

void TevColorLight::SwitchLight() {
  if (++index > OffIndex()) index = 0;
  for (const Ref<Node>& color : allcolor) {
    if (color) color->SetActive(false);
  }
  // The first colour is never shown: its step is the plain light.
  if (index != 0 && index != OffIndex()) {
    if (allcolor[index]) allcolor[index]->SetActive(true);
  } else {
    isLighting = !isLighting;
  }
  ShowLamps();
  PlaySound(isLighting ? openLightSound : closeLightSound);
  MyGlobalLight::Instance().ChangeLight(!isLighting, multiple);
}

void TevColorLight::ShowLamps() {
  if (lightObj) lightObj->SetActive(isLighting);
  if (particle) particle->SetActive(isLighting);
}

}  // namespace tt
