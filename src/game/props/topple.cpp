/*
 * While a held thing is toppled it pours: a stream area is switched on, a sound plays, the spout
 * tilts, and targets that stay under the stream are reported. Topple turns touches into calls on
 * its Pouring, whose watch routine hands each target back to Report, which passes on only the
 * wanted types. SetUp has to run before anything else, since the other steps rely on the stream
 * collider it stores.
 */
#include "game/props/topple.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/touch/touch_sign.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Topple);

namespace {

constexpr float kTiltSeconds = 0.2f;

}  // namespace

void Pouring::SetUp(Ref<Node> tilting, Ref<Node> shownDrops, Ref<Collider> streamArea) {
  spout = tilting;
  drops = shownDrops;
  stream = streamArea;
  ShowStream(false);
}

void Pouring::Start(SoundType sound) {
  StopSound(audioId);
  audioId = PlaySound(sound, true);
  ShowStream(true);
  tilt.Kill();
}

void Pouring::TiltTo(float angle) {
  tilt.Kill();
  if (spout) tilt = Tweens::LocalRotate(*spout, {0, 0, angle}, kTiltSeconds);
}

void Pouring::Stop() {
  // The stream's enabled state doubles as the pouring flag, so stopping twice does nothing the
  // second time.
  if (!stream || !stream->Enabled()) return;
  StopSound(std::exchange(audioId, kNoSound));
  ShowStream(false);
  TiltTo(0);
  StopHit();
}

void Pouring::StartHit(Component& owner, float period, Wetted onWetted) {
  // Ending the old watch first keeps a single one running; two would report the same target twice.
  StopHit();
  watching = owner.StartRoutine(Watch(stream, period, std::move(onWetted)));
}

Task Pouring::Watch(Ref<Collider> area, float period, Wetted onWetted) {
  while (true) {
    // A target counts when it is there at both ends of a period. With a period of 0.5, one that
    // arrives just before a sample and stays 1.2 seconds is reported twice, at about 0.5 and 1.0.
    const std::vector<Ref<IDragHitTar>> before = HitSth::DragTargetsUnder(*area);
    co_await Seconds(period);
    const std::vector<Ref<IDragHitTar>> after = HitSth::DragTargetsUnder(*area);
    for (const Ref<IDragHitTar>& target : before) {
      // A target may be destroyed during the wait or by an earlier report, hence the null check.
      if (target && std::ranges::count(after, target) > 0) onWetted(*target);
    }
  }
}

void Pouring::ShowStream(bool isShown) {
  stream->SetEnabled(isShown);
  if (drops) drops->SetActive(isShown);
}

void Topple::Start() {
  const Ref<ParticleSystem> effect = node().GetBelow<ParticleSystem>(Search::All);
  // The child "hitColl" is required, while the particle effect is optional: without it the stream
  // works but shows no drops.
  pouring.SetUp(dragRotateTf, effect ? &effect->node() : nullptr, node().FindDeep("hitColl")->Require<Collider>());
  ITouchItem& touchItem = node().Require<ITouchItem>();
  touchItem.onTouchDown.Add(this, &Topple::TouchDown);
  touchItem.onTouchUp.Add(this, &Topple::TouchUp);
}

void Topple::TouchDown() {
  if (isDefTopple) StartTopple(true);
}

void Topple::StartTopple(bool needRotate) {
  // Start kills any running tilt, so the new tilt must come after it. It also enables the stream
  // that the watch samples.
  pouring.Start(dragPlaySound);
  if (needRotate) pouring.TiltTo(DragRotate_Z);
  StartHit();
}

void Topple::StartHit() {
  pouring.StartHit(*this, holdDuration, [this](IDragHitTar& target) { Report(target); });
}

void Topple::Report(IDragHitTar& target) {
  const TypeInfo& type = dynamic_cast<Component&>(target).Type();
  // A target matching several wanted types is still reported once.
  if (std::ranges::any_of(tarTypes(), [&](const TypeInfo* wanted) { return type.IsA(*wanted); })) onHitIn(target);
}

const std::vector<const TypeInfo*>& Topple::tarTypes() {
  // Names are looked up until at least one is found, and the result is then kept, so later changes
  // to tarTypes_Str have no effect.
  if (!_tarTypes.empty()) return _tarTypes;
  for (const std::string& name : tarTypes_Str) {
    if (const TypeInfo* type = TypeInfo::Find(name)) {
      _tarTypes.push_back(type);
    } else {
      Log::Error("{}这个类型转不成Type", name);
    }
  }
  return _tarTypes;
}

}  // namespace tt
