/*
 * Moves particle effects: one class pulls resting particles to a target, one sweeps two star
 * emitters upwards, and the last plays that sweep when a character on its vessel gets a garment.
 * ParMove goes from Begin through a delay to Update, which switches the node off at the end, so
 * enabling the node replays it.
 */
#include "game/props/particle_movers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/goods/goods.h"
#include "game/vessels/body_slots.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(ParMove);
DEFINE_TYPE(PS_DressUpStar);
DEFINE_TYPE(DressUpStage);

// Drawing particles in

void ParMove::OnLoaded() {
  Base::OnLoaded();
  par = node().Get<ParticleSystem>();
}

void ParMove::OnEnable() { Begin(); }

void ParMove::Play() {
  if (!node().ActiveSelf()) return node().SetActive(true);  // enabling begins it
  Begin();
}

void ParMove::Begin() {
  if (!par) par = node().Get<ParticleSystem>();
  ParCanMove = false;
  // A timer left from an earlier play would let the pull begin too soon.
  delay.Kill();
  delay = Tweens::After(*this, delayTime, [this] { ParCanMove = true; });
  if (par && !par->IsEmitting()) par->Play();
}

void ParMove::Update() {
  // Before the delay is over, an empty list may only mean that nothing has been emitted yet, so
  // the check below must wait for it.
  if (!ParCanMove || !target || !par) return;
  std::span<Particle> particles = par->Particles();
  if (particles.empty()) return node().SetActive(false);  // all of them are in
  // Particles live in the effect's own space unless it is in the world; the target is brought into theirs, and they go
  // to it in a straight line.
  const Vec2 goal = par->worldSpace ? Vec2(target->Position()) : Vec2(node().ToLocal(target->Position()));
  // At speed 5 and a frame of 0.02 seconds a particle covers a tenth of the way left. The cap
  // makes a long frame land on the goal, not beyond it.
  const float share = std::min(1.f, speed * Time::Delta());
  for (Particle& each : particles) {
    if (each.velocity.x == 0) each.position += (goal - each.position) * share;  // at rest
  }
}

// Stars

void PS_DressUpStar::Start() {
  Build();
  if (autoPlay) Play();
}

void PS_DressUpStar::OnEnable() {
  // `lSeq` is not built before Start, which plays the first time itself.
  if (autoPlay && lSeq) Play();
}

void PS_DressUpStar::Build() {
  if (!lPs || !rPs) return;
  lSeq = Sweep(*lPs, halfDisX);
  rSeq = Sweep(*rPs, -halfDisX);
}

Sequence PS_DressUpStar::Sweep(ParticleSystem& emitter, float towardX) {
  // By default 1 second over 4 crossings gives 0.25 each; an even number of them ends on the side
  // where it began.
  const float crossing = duration / static_cast<float>(std::max(1, xLoopTimes));
  Ref<ParticleSystem> stars = &emitter;
  const Sequence sweep = Sequence(*this)
                             .Append(Tweens::LocalMoveX(emitter.node(), towardX, crossing)
                                         .SetEase(Ease::InOutSine)
                                         .SetLoops(xLoopTimes, LoopType::Yoyo))
                             .Join(Tweens::LocalMoveY(emitter.node(), disY, duration).SetEase(Ease::Linear))
                             .AppendCallback([stars] {
                               if (stars) stars->Stop();
                             });
  sweep.KeepAlive();
  sweep.Pause();
  return sweep;
}

void PS_DressUpStar::Play() {
  if (!lPs || !rPs) return;
  if (!lSeq) Build();
  // Both go back to the foot of their own sides before they emit, or the first stars would show
  // where the last sweep ended.
  lPs->node().SetLocalPosition({-halfDisX, 0, 0});
  rPs->node().SetLocalPosition({halfDisX, 0, 0});
  lPs->Play();
  rPs->Play();
  lSeq.Restart();
  rSeq.Restart();
}

// The stage

void DressUpStage::Start() {
  floor = node().Get<Vessel>();
  if (!floor) return;
  floor->onChildAdded.Add(this, &DressUpStage::Watch);
  // Goods already on the floor were added before the listener was.
  for (const Ref<Goods>& standing : floor->childGoodss) {
    if (standing) Watch(*standing);
  }
}

void DressUpStage::Watch(Goods& arrival) {
  const Ref<CharaBodyVessel> body = arrival.node().GetBelow<CharaBodyVessel>(Search::All);
  // A character who steps off and on again arrives twice; a second listener would start the stars
  // twice for one garment.
  if (!body || std::ranges::find(watched, body) != watched.end()) return;
  watched.push_back(body);
  body->onChildAdded.Add(this, [this, body](Goods&) {
    if (body) Dressed(*body);
  });
}

void DressUpStage::Dressed(CharaBodyVessel& body) {
  const Ref<Goods> wearer = body.node().GetAbove<Goods>();
  if (!stars || !wearer || wearer->parentVessel != floor) return;  // she has stepped off
  Vec3 spot = stars->node().Position();
  spot.x = wearer->pos().x;
  stars->node().SetPosition(spot);
  stars->Play();
}

}  // namespace tt
