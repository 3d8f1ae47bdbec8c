/*
 * Runs three separate effects: bubbles where the first finger lands, a bubble that replays its pop
 * at a tap, and a particle trail with a sound while a thing is held.
 */
#include "game/props/bubbles.h"

#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/decoration/furniture_marks.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(TopClickbubble);
DEFINE_TYPE(Ho_PinkBubble);
DEFINE_TYPE(DragPlayEffect);

namespace {

constexpr std::string_view kPopAndSwell = "animation";

}  // namespace

Ref<TopClickbubble> TopClickbubble::instance() {
  static Ref<TopClickbubble> found;
  // Searches again whenever the kept reference is empty, so a failed search is not remembered. The
  // result can still be null.
  if (!found) found = World::FindComponent<TopClickbubble>();
  return found;
}

void TopClickbubble::Start() { cam = node().GetBelow<Camera>(); }

void TopClickbubble::Update() {
  if (Touches::Count() == 0) return;
  const Touch& first = Touches::All().front();
  if (first.phase == TouchPhase::Began) OnTouchDown(first.position);
}

void TopClickbubble::OnTouchDown(Vec2 screenPos) {
  const Vec3 point = (cam ? cam : SceneProperty::MainCam())->ScreenToWorld(screenPos);
  if (canCreateBubbleFunc && !canCreateBubbleFunc(point)) return;
  // Drops the depth in the layer's own space, so that the bubbles lie on the layer whatever depth
  // the camera gave.
  const Vec3 onLayer(Vec2(node().ToLocal(point)), 0);
  SpawnManager::CreatEffect(EffectBaseIdType::uiSeaBubble, node(), node().ToWorld(onLayer));
}

void Ho_PinkBubble::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Ho_PinkBubble::OnClick);
  skAnim = node().GetBelow<Skeleton>();
  skAnim->onComplete.Add(this, [this] { canClick = true; });
  // Starts at the animation's last moment with time stopped, so the bubble is seen whole and still
  // until a tap plays it.
  skAnim->Play(kPopAndSwell).SetMix(0).SetTime(skAnim->DurationOf(kPopAndSwell)).SetTimeScale(0);
}

void Ho_PinkBubble::OnClick() {
  canClick = false;
  skAnim->Play(kPopAndSwell);
}

void DragPlayEffect::Start() {
  // Takes the rates set on the particle system and leaves it silent. Play depends on these copies,
  // so it emits nothing before Start has run.
  playRateOverTime = std::exchange(part->rate, 0.f);
  playRateOverDistance = std::exchange(part->rateOverDistance, 0.f);
  part->Clear();
  if (SoundName != AAA::kKeepSound) playSound = AAA::ToSoundType(SoundName);
  ITouchItem& touchItem = node().Require<ITouchItem>();
  touchItem.onTouchDown.Add(this, [this] { Play(true); });
  touchItem.onTouchUp.Add(this, &DragPlayEffect::Stop);
}

void DragPlayEffect::OnDisable() {
  // Both rates are zero until Start has taken them, and then there is nothing to stop.
  if (part && playRateOverTime + playRateOverDistance > 0) Stop();
}

void DragPlayEffect::Play(bool withSound) {
  Stop();
  if (withSound) audioId = PlaySound(playSound, true);
  part->rate = playRateOverTime;
  // A frame later, so that the jump to the finger leaves no trail.
  trailStart = ThisDelayFrameCall(this, 1, [this] { part->rateOverDistance = playRateOverDistance; });
}

void DragPlayEffect::Stop() {
  // A release within the one-frame delay must cancel the pending step, or the trail would switch
  // on after the stop.
  trailStart.Stop();
  part->rate = part->rateOverDistance = 0;
  StopSound(std::exchange(audioId, kNoSound));
}

}  // namespace tt
