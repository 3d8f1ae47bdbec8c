/*
 * Runs the street's small animated props, which work in one of two ways. The tapped ones add a
 * handler to a button's `onTouchClick` in Start and take it off again on removal; several also
 * listen for the skeleton's `onComplete` to go back to idle or to accept taps again. The light
 * chains, the lightning and the tapper take no taps: each runs a routine from Start until
 * OnDestroy stops it. The kelp and the tombstone add tweens and keep an open or shown state that
 * flips at the tap, before the motion has ended.
 */
#include "game/places/halloween/halloween_spooks.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/props/click_spine.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(HallowenClickZhizhu);
DEFINE_TYPE(Hallowenzhizhu);
DEFINE_TYPE(Hallowengrass);
DEFINE_TYPE(HallowenGui);
DEFINE_TYPE(TevClickSound);
DEFINE_TYPE(HallowenHaicaoLight);
DEFINE_TYPE(HallowenHaicao);
DEFINE_TYPE(MuBeiItem);
DEFINE_TYPE(HallowenCollorlight);
DEFINE_TYPE(Hallowenshandian);
DEFINE_TYPE(TevClickJingling);
DEFINE_TYPE(Hallowenjingling);

namespace {

constexpr std::string_view kTap = "dian", kIdle = "moren";
/// How far a kelp light flies, and for how long; how long the tombstone's mask sweeps.
constexpr float kLightReach = 2, kLightSeconds = 1, kMaskSeconds = 1;
/// The lightning: a random dark wait, and the flash.
constexpr float kDarkMin = 0.667f, kDarkMax = 3, kFlashSeconds = 0.667f;
/// The tapper's pace, and one chance in this many each time.
constexpr float kTapperSeconds = 1;
constexpr int kTapperOdds = 3;

// The result can still be null when the node has no skeleton either, so callers test it before
// use.
Ref<Skeleton> OwnOr(Ref<Skeleton> given, Node& node) { return given ? given : node.Get<Skeleton>(); }

}  // namespace

void HallowenClickZhizhu::Start() {
  spine = OwnOr(spine, node());
  if (toys) toys->onTouchClick.Add(this, &HallowenClickZhizhu::TouchClick);
}

// The handler sits on another component's button, which may outlive this one, so it has to be
// taken off here.
void HallowenClickZhizhu::OnDestroy() {
  if (toys) toys->onTouchClick.RemoveAll(this);
}

void HallowenClickZhizhu::TouchClick() {
  if (!spine) return;
  spine->Play(kTap);
  // The idle loop is queued behind the tap animation, so no completion handler is needed to return
  // to it.
  spine->Queue(kIdle, true);
}

void Hallowenzhizhu::Start() {
  Base::Start();
  spine = OwnOr(spine, node());
  onTouchClick.Add(this, &Hallowenzhizhu::TouchClick);
  if (spine) spine->onComplete.Add(this, &Hallowenzhizhu::Aniend);
}

void Hallowenzhizhu::OnDele() {
  onTouchClick.RemoveAll(this);
  if (spine) spine->onComplete.RemoveAll(this);
  Base::OnDele();
}

void Hallowenzhizhu::TouchClick() {
  // A new tap drops it again from the start.
  if (canclick && spine) spine->Play(kTap);
}

void Hallowenzhizhu::Aniend(TrackEntry& entry) {
  // The idle animation completes too; without this test its end would start it again from here.
  if (entry.Name() != kTap) return;
  spine->Play(kIdle);
  canclick = true;
}

void Hallowengrass::Start() {
  Base::Start();
  skeletonAnimation = OwnOr(skeletonAnimation, node());
  onTouchClick.Add(this, &Hallowengrass::TouchClick);
  if (skeletonAnimation) skeletonAnimation->onComplete.Add(this, &Hallowengrass::AniEnd);
}

void Hallowengrass::OnDele() {
  onTouchClick.RemoveAll(this);
  if (skeletonAnimation) skeletonAnimation->onComplete.RemoveAll(this);
  Base::OnDele();
}

void Hallowengrass::TouchClick() {
  // The skeleton is tested before `canclick` is cleared, because only AniEnd sets it back: with
  // nothing to play, the grass would stay locked.
  if (!canclick || !skeletonAnimation) return;
  canclick = false;
  skeletonAnimation->Play(kTap);
}

void Hallowengrass::AniEnd(TrackEntry& entry) {
  if (entry.Name() != kTap) return;
  skeletonAnimation->Loop(kIdle);
  canclick = true;
}

void HallowenGui::Start() {
  Base::Start();
  skeletonAnimation = OwnOr(skeletonAnimation, node());
  onTouchClick.Add(this, &HallowenGui::TouchClick);
}

void HallowenGui::OnDele() {
  onTouchClick.RemoveAll(this);
  Base::OnDele();
}

void HallowenGui::TouchClick() {
  // An empty list leaves nothing to pick from, so the tap is ignored.
  if (allname.empty() || !skeletonAnimation) return;
  skeletonAnimation->Loop(Random::Pick(allname));
}

void TevClickSound::Start() {
  if (collButton) collButton->onTouchClick.Add(this, &TevClickSound::TouchClick);
}

void TevClickSound::OnDestroy() {
  if (collButton) collButton->onTouchClick.RemoveAll(this);
}

void TevClickSound::TouchClick() { PlaySound(soundType); }

void HallowenHaicaoLight::OnLoaded() {
  if (node().ChildCount() > 0) lighttrans = &node().Child(0);
}

void HallowenHaicaoLight::ChangeState(bool fly) {
  if (!lighttrans) return;
  // An earlier flight still under way would hide the light when it completed, even after it had
  // been shown again.
  tweener.Kill();
  if (fly) {
    lighttrans->SetActive(true);
    return;
  }
  // Each axis is drawn on its own, so the targets fill a square: a draw of (2, 2) flies about 2.83
  // units, not 2.
  const Vec3 to(Random::Range(-kLightReach, kLightReach), Random::Range(-kLightReach, kLightReach), 0);
  tweener = Tweens::LocalMove(*lighttrans, to, kLightSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    lighttrans->SetActive(false);
    // Put back while hidden, so that showing the light again only needs to activate it.
    lighttrans->SetLocalPosition(Vec3(0));
  });
}

void HallowenHaicao::Start() {
  Base::Start();
  spine = node().Get<Skeleton>();
  if (spine) spine->onComplete.Add(this, &HallowenHaicao::AniEnd);
  onTouchClick.Add(this, &HallowenHaicao::TouchClick);
  // This box is remembered as the open kelp's and restored at each opening, so it must have its
  // open shape when Start runs.
  if (const Ref<BoxCollider> own = node().Get<BoxCollider>()) {
    oldoffset = own->offset;
    oldsize = own->size;
  }
}

void HallowenHaicao::OnDele() {
  onTouchClick.RemoveAll(this);
  if (spine) spine->onComplete.RemoveAll(this);
  Base::OnDele();
}

void HallowenHaicao::TouchClick() {
  if (!canclick || !spine) return;
  MyFlurry::LogEvent("闹鬼街道大海带的点击次数");
  canclick = false;
  const bool wasOpen = isopen;
  // Flipped before the animation ends, so AniEnd reads the state being moved to: a tap on the open
  // kelp leaves false here, and AniEnd then only accepts taps again.
  isopen = !isopen;
  TrackEntry& entry = spine->Play(kTap);
  const Ref<BoxCollider> own = node().Get<BoxCollider>();
  if (wasOpen) {
    // Closing: the touch area shrinks to the closed kelp, and the lights fly off.
    if (own && closecoll) {
      // The offset is in the other collider's own space, so it goes through world space into this
      // node's; the size is copied as it stands.
      own->offset = Vec2(node().ToLocal(closecoll->node().ToWorld(Vec3(closecoll->offset, 0))));
      own->size = closecoll->size;
    }
    for (const Ref<HallowenHaicaoLight>& light : alllights) {
      if (light) light->ChangeState(false);
    }
    PlaySound(SoundType::slideDown);
    return;
  }
  entry.SetReverse(true).SetTime(start);
  spine->Queue(kIdle, true);
  if (own) {
    own->offset = oldoffset;
    own->size = oldsize;
  }
  PlaySound(SoundType::slideUp);
}

void HallowenHaicao::AniEnd(TrackEntry& entry) {
  if (entry.Name() != kTap) return;
  // Opening and closing both play the same animation, so its name cannot tell them apart; `isopen`
  // does.
  if (isopen) {
    for (const Ref<HallowenHaicaoLight>& light : alllights) {
      if (light) light->ChangeState(true);
    }
    spine->Loop(kIdle);
  }
  canclick = true;
}

void MuBeiItem::Start() {
  Base::Start();
  // `state` is true by default, so this first call flips it to false and the ghost ends up hidden.
  ChangeState();
  // Must follow ChangeState, which switches the trail on: the opening sweep then shows no trail.
  if (particle) particle->SetActive(false);
  onTouchClick.Add(this, &MuBeiItem::ChangeState);
}

void MuBeiItem::OnDele() {
  onTouchClick.RemoveAll(this);
  maskMove.Kill();
  trailMove.Kill();
  Base::OnDele();
}

void MuBeiItem::ChangeState() {
  if (!canclick) return;
  // The first change, as the place opens, is silent; every tap after it is heard.
  if (!first) PlaySound(SoundType::whoosh);
  first = false;
  canclick = false;
  state = !state;
  // With a node missing there is no sweep, but Arrived still runs, so the ghost changes and
  // `canclick` is given back.
  if (!particle || !down || !masktrans || !up || !maskdown) {
    Arrived();
    return;
  }
  particle->SetPosition(up->Position());
  particle->SetActive(true);
  // Our mask is a puff of mist drawn over the ghost rather than a stencil, so it is seen only while it sweeps.
  masktrans->SetActive(true);
  // Showing moves the mask to `down`; hiding carries it on from there to `maskdown`, and Arrived
  // then returns it to `up` for the next showing.
  maskMove = Tweens::Move(*masktrans, (state ? down : maskdown)->Position(), kMaskSeconds).SetEase(Ease::Linear);
  // Both tweens last the same time, and only this one reports the end, so Arrived runs once for
  // each sweep.
  trailMove = Tweens::Move(*particle, down->Position(), kMaskSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    Arrived();
  });
}

void MuBeiItem::Arrived() {
  if (!state && masktrans && up) masktrans->SetPosition(up->Position());
  if (masktrans) masktrans->SetActive(false);
  if (hide) hide->SetActive(state);
  if (particle) particle->SetActive(false);
  canclick = true;
}

void HallowenCollorlight::Start() { running = StartRoutine(LightLogic()); }

void HallowenCollorlight::OnDestroy() {
  isactive = false;
  running.Stop();
}

Task HallowenCollorlight::LightLogic() {
  // `lit` starts false, so the first pass darkens `part1` and lights `part2`; they swap after each
  // wait.
  for (bool lit = false; isactive; lit = !lit) {
    for (const Ref<Node>& light : part1) {
      if (light) light->SetActive(lit);
    }
    for (const Ref<Node>& light : part2) {
      if (light) light->SetActive(!lit);
    }
    co_await Seconds(forSeconds);
  }
}

void Hallowenshandian::Start() {
  if (skeletonAnimation) skeletonAnimation->node().SetActive(false);
  if (node().ChildCount() > 0) node().Child(0).SetActive(false);
  running = StartRoutine(shandian());
}

void Hallowenshandian::OnDestroy() {
  needshow = false;
  running.Stop();
}

Task Hallowenshandian::shandian() {
  while (needshow) {
    // The wait comes first, so nothing flashes at the start; a whole cycle takes between 1.334 and
    // 3.667 seconds.
    co_await Seconds(Random::Range(kDarkMin, kDarkMax));
    // Looked up anew for each flash and held through it, so the child switched on is the one
    // switched off.
    Ref<Node> glow = node().ChildCount() > 0 ? &node().Child(0) : nullptr;
    if (glow) glow->SetActive(true);
    if (skeletonAnimation) {
      skeletonAnimation->node().SetActive(true);
      skeletonAnimation->Play(kIdle);
    }
    co_await Seconds(kFlashSeconds);
    if (skeletonAnimation) skeletonAnimation->node().SetActive(false);
    if (glow) glow->SetActive(false);
  }
}

void TevClickJingling::Start() { running = StartRoutine(jinglingMove()); }

void TevClickJingling::OnDestroy() {
  isactive = false;
  running.Stop();
}

Task TevClickJingling::jinglingMove() {
  while (isactive) {
    co_await Seconds(kTapperSeconds);
    // Only a draw of 0 goes on to tap, which averages one tap in three seconds; an empty list just
    // waits for the next turn.
    if (clickSpines.empty() || Random::Range(0, kTapperOdds) != 0) continue;
    // A null entry can be picked, and that turn then passes without a tap.
    if (const Ref<TevClickSpine>& spine = Random::Pick(clickSpines)) spine->Click();
  }
}

}  // namespace tt
