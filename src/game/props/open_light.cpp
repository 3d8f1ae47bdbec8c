/*
 * A tap flips the lit flag, then plays the sound, shows or hides the lit picture and tells the
 * global light. What an unlit lamp adds to the darkness is taken back when it is lit again, or
 * when its furniture is deleted.
 */
#include "game/props/open_light.h"

#include "game/goods/decorating.h"
#include "game/touch/my_global_light.h"

namespace tt {

DEFINE_TYPE(OpenLightSaveData);
DEFINE_TYPE(OpenLight);

void OpenLightSaveData::Capture(IEntityBase& entity) {
  Base::Capture(entity);
  isLighting = dynamic_cast<ILightObj&>(entity).IsLighting();
}

void OpenLightSaveData::Restore(IEntityBase& entity) {
  Base::Restore(entity);
  dynamic_cast<ILightObj&>(entity).SetIsLighting(isLighting);
}

void OpenLight::InitAll() {
  Base::InitAll();
  lightObj = node().Child(0);
  onTouchClick.Add(this, &OpenLight::Toggle);
  if (const Ref<IFurniture> furniture = node().GetAbove<IFurniture>()) {
    furniture->onDelFurniture.Add(this, &OpenLight::OnDelFurniture);
  }
}

void OpenLight::Init_DoneData() {
  Base::Init_DoneData();
  ShowLamps();
  // A lit lamp reports nothing, since it has added no darkness that a later call would have to
  // take back.
  if (!isLighting) MyGlobalLight::Instance().ChangeLight(true, multiple);
}

void OpenLight::Toggle() {
  isLighting = !isLighting;
  SwitchLight();
}

void OpenLight::SwitchLight() {
  PlaySound(isLighting ? openLightSound : closeLightSound);
  ShowLamps();
  MyGlobalLight::Instance().ChangeLight(!isLighting, multiple);
}

void OpenLight::OnDelFurniture() {
  if (!isLighting) MyGlobalLight::Instance().ChangeLight(false, multiple);
}

}  // namespace tt
