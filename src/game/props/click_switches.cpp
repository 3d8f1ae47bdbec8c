/*
 * Holds props that change state at a tap: screens that step through entries, a row of lamps, a
 * sound, and a button that tracks a finger itself. The screens share `SteppingScreen`, which keeps
 * the index in range and leaves the showing to `ShowEntry`. The button polls the touches in
 * `Update` and turns them into press, release and click.
 */
#include "game/props/click_switches.h"

#include "engine/core/random.h"
#include "engine/device/touches.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/my_global_light.h"
#include "game/touch/scene_property.h"
#include "game/touch/ui_hit.h"

namespace tt {

DEFINE_TYPE(SteppingScreen);
DEFINE_TYPE(SwitchScreenSaveData);
DEFINE_TYPE(SwitchScreen);
DEFINE_TYPE(SwitchScreen_ObjSaveData);
DEFINE_TYPE(SwitchScreen_Obj);
DEFINE_TYPE(OpenLightOrder);
DEFINE_TYPE(ClickPlaySound);
DEFINE_TYPE(MyUIBtn);

void SteppingScreen::OnLoaded() {
  Base::OnLoaded();
  // Refused at load, because `GoTo` falls back to entry 0 and `ShowEntry` indexes without a check.
  if (EntryCount() == 0) throw Error("a screen needs something to show");
}

void SteppingScreen::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &SteppingScreen::Step);
}

void SteppingScreen::GoTo(int index) {
  // Wraps as well as guards: with three entries, a step from 2 asks for 3 and lands on 0, as does
  // a stored index that no longer fits.
  nowIndex = index >= 0 && index < EntryCount() ? index : 0;
  ShowEntry();
}

void SwitchScreen::ShowEntry() {
  screen_SR->sprite = screenSprs[nowIndex];
  if (eye_Obj) eye_Obj->SetActive(!screen_SR->sprite);
}

void SwitchScreen_Obj::ShowEntry() {
  for (const Ref<Node>& scene : screenObjs) scene->SetActive(false);
  screenObjs[nowIndex]->SetActive(true);
}

void SwitchScreen_Obj::Step() {
  Base::Step();
  if (!soundTypes.empty()) PlaySound(Random::Pick(soundTypes));
}

void OpenLightOrder::Start() {
  Base::Start();
  // With no pause between lamps, this puts them in the authored state.
  Routines::StartLasting(*this, Sweep(0));
  onTouchClick.Add(this, &OpenLightOrder::Toggle);
}

void OpenLightOrder::Toggle() {
  PlaySound(SoundType::clickLight);
  isLighting = !isLighting;
  Routines::StartLasting(*this, Sweep(spacing));
  MyGlobalLight::Instance().ChangeLight(!isLighting);
}

Task OpenLightOrder::Sweep(float pause) {
  // Taps are off until the sweep ends, so two sweeps do not mix. Five lamps at 0.2 s take about a
  // second, as the pause follows the last lamp too.
  canClick = false;
  for (const Ref<Node>& lamp : lightObjs) {
    lamp->SetActive(isLighting);
    co_await Seconds(pause);
  }
  canClick = true;
}

void ClickPlaySound::Start() {
  Base::Start();
  onTouchClick.Add(this, [this] {
    // The last sound is stopped first, so quick taps do not pile up copies.
    StopSound(audioId);
    audioId = PlaySound(soundType);
  });
}

void MyUIBtn::Start() {
  if (!node().Get<Collider>()) node().Add<BoxCollider>();
}

void MyUIBtn::Update() {
  if (fingerId != kNoFinger) {
    const Touch* touch = Touches::Find(fingerId);
    if (touch && !touch->IsOver()) return;
    // A finger that is lost or cancelled is let go without a release or a click.
    fingerId = kNoFinger;
    if (touch && touch->phase == TouchPhase::Ended) Release(touch->position);
  } else if (Touches::Count() > 0) {
    const Touch& first = Touches::All().front();
    // Only a touch that begins on the collider counts; a finger that slides onto it does not
    // press.
    if (first.phase != TouchPhase::Began) return;
    if (!node().Require<Collider>().OverlapPoint(SceneProperty::MainCam()->ScreenToWorld(first.position))) return;
    fingerId = first.fingerId;
    Press(first.position);
  }
}

bool MyUIBtn::IsCovered(Vec2 screenPos) const { return !ignoreUI && IsPointerHitUI(screenPos); }

void MyUIBtn::Press(Vec2 screenPos) {
  if (!canClick) return;
  if (clickPlaySound) PlayClickSound();
  mouseDownPos = screenPos;
  if (!IsCovered(screenPos)) OnMouseDown_();
}

void MyUIBtn::Release(Vec2 screenPos) {
  if (IsCovered(screenPos)) return;
  OnMouseUp_();
  const Ref<Camera> camera = SceneProperty::MainCam();
  // Both points go through the camera as it stands at release, so a camera that moved during the
  // press adds nothing to the distance.
  const Vec2 from = camera->ScreenToWorld(mouseDownPos), to = camera->ScreenToWorld(screenPos);
  if (!canClick || glm::distance(from, to) >= canClickDis) return;
  clickPos_W = {to, node().Position().z};
  OnMouseClick();
}

}  // namespace tt
