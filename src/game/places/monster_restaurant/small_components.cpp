/*
 * Holds three components that do not depend on each other: one clears away unwanted food once
 * set-up is done, one switches a prop between two skeleton animations, and one gives a canvas the
 * main camera.
 */
#include "game/places/monster_restaurant/small_components.h"

#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(FoodReset);
DEFINE_TYPE(Kux_Click_SpineAni);
DEFINE_TYPE(Kux_ResetCam);

void FoodReset::Start() { EventManager::Register(EventID::Init_Done, this, &FoodReset::Init_Done); }

// The registration points at this component, so it must not outlive it.
void FoodReset::OnDestroy() { EventManager::UnRegister(EventID::Init_Done, this); }

void FoodReset::Init_Done() {
  if (node().Name() == newName) return;
  if (const Ref<Goods> food = node().Get<Goods>()) food->InTrash();
}

void Kux_Click_SpineAni::InitAll() {
  // Not the shelf's own set-up: this prop has no "Opened" or "Closed", and its tap asks `canUse` itself.
  BasicEntity::InitAll();
  skeletonAni = node().GetBelow<Skeleton>();
  if (const Ref<MyCollButton> button = node().Get<MyCollButton>())
    button->onTouchClick.Add(this, &Kux_Click_SpineAni::OnTap);
}

void Kux_Click_SpineAni::OnTap() {
  if (canUse) ChangeState(!isOpened, false);
}

void Kux_Click_SpineAni::ChangeState(bool open, bool isInit) {
  // Set before the skeleton is looked at, so the state is right even for a prop without one.
  isOpened = open;
  if (!skeletonAni) return;
  if (open) {
    TrackEntry& entry = CanLoop ? skeletonAni->Loop(OpenAniName) : skeletonAni->Play(OpenAniName);
    // At set-up the prop takes the new animation without blending from an earlier pose; a tap
    // keeps the usual mix.
    if (isInit) entry.SetMix(0);
  } else {
    TrackEntry& entry = skeletonAni->Play(CloseAniName);
    if (isInit) entry.SetMix(0);
  }
}

void Kux_ResetCam::Start() {
  if (!canvas) canvas = node().Get<Canvas>();
  if (canvas) canvas->camera = Camera::Main();
}

}  // namespace tt
