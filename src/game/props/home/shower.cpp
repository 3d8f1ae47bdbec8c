/*
 * Runs a bath: puddles on the floor, the tub, and a sliding shower head. Getting into the tub
 * shows the slosh, drops two puddles and starts the Spill routine; when the move has finished,
 * StartWashing begins Wash. A puddle lives in children while Tick leads it through its steps, then
 * waits in pool until Create takes it again.
 */
#include "game/props/home/shower.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/orc.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(WaterStainCreator);
DEFINE_TYPE(ShowerTub);
DEFINE_TYPE(ShowerSwitcher);

namespace {

constexpr int kStainKinds = 2;
constexpr float kStainStartScale = 0.27f;
/// Of growth and of fading, in a frame.
constexpr float kStainStep = 0.01f;
constexpr float kStainSeconds = 5;
constexpr float kSpillSeconds = 3;

}  // namespace

// Puddles

void WaterStainCreator::Start() {
  // Must run before the first Create, which picks from this list with a checked index.
  tpls = node().CopyOfChildren();
  HideAllChildren(node());
}

void WaterStainCreator::Create(Vec3 worldPos) {
  Ref<SpriteRenderer> spr;
  if (pool.empty()) {
    spr = Duplicate(*tpls.at(Random::Range(0, kStainKinds)), node()).Require<SpriteRenderer>();
  } else {
    spr = pool.front().spr;
    pool.erase(pool.begin());
  }
  // A puddle from the pool comes back faded, full-sized and already dry, so its look is reset here
  // and a fresh Item below restarts its steps and time.
  spr->color = Color();
  spr->node().SetLocalScale(Vec3(kStainStartScale));
  spr->node().SetPosition(worldPos);
  spr->node().SetActive(true);
  children.push_back({spr});
}

void WaterStainCreator::Update() {
  const auto isDry = [](const Item& item) { return item.step == Item::Step::kDone; };
  for (Item& item : children) item.Tick();
  // Copied before the erase, or the dry sprites would be lost from both lists.
  std::ranges::copy_if(children, std::back_inserter(pool), isDry);
  std::erase_if(children, isDry);
}

// Growth and fading count frames, lying counts seconds: from 0.27 a puddle needs about 73 frames
// to reach 1, lies for 5 seconds, and fades in about 100 frames. The clamps make the comparisons
// with exactly 1 and 0 hold.
void WaterStainCreator::Item::Tick() {
  if (step == Step::kGrowing) {
    const float scale = std::min(1.f, spr->node().LocalScale().x + kStainStep);
    spr->node().SetLocalScale(Vec3(scale));
    if (scale == 1) step = Step::kLying;
  } else if (step == Step::kLying) {
    time += Time::Delta();
    if (time >= kStainSeconds) step = Step::kFading;
  } else {
    spr->color.a = std::max(0.f, spr->color.a - kStainStep);
    if (spr->color.a == 0) step = Step::kDone;
  }
}

// The tub

void ShowerTub::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &ShowerTub::OnEntered);
  onChildAddedFin.Add(this, &ShowerTub::StartWashing);
  onChildRemoved.Add(this, &ShowerTub::OnLeft);
  // Whoever was left in the tub goes on washing.
  EventManager::Register(EventID::CloseLoading, this, &ShowerTub::StartWashing);
  anim->onComplete.Add(this, [this] { anim->node().SetActive(false); });
  anim->node().SetActive(false);
}

void ShowerTub::OnEntered(Goods&) {
  anim->node().SetActive(true);
  anim->ClearTrack(0);
  anim->Play("moren");
  CreateNow();
  CreateNow();
  // Replacing a running Spill puts the next puddle a full 3 seconds after this entry.
  spilling.Stop();
  spilling = StartRoutine(Spill());
}

void ShowerTub::OnLeft(Goods& goods) {
  if (!Ref(goods).Is<Humanoid>()) return;
  // Wash loops for as long as the bather exists, not for as long as it sits in the tub, so leaving
  // has to stop it.
  washing.Stop();
  spilling.Stop();
}

void ShowerTub::StartWashing() {
  const Ref<Humanoid> bather = childGoodss.empty() ? nullptr : childGoodss.front().As<Humanoid>();
  // Both the finished move and the end of loading come here; the test of washing keeps them to one
  // routine.
  if (bather && !washing) washing = StartRoutine(Wash(bather));
}

Task ShowerTub::Wash(Ref<Humanoid> bather) {
  Ref<Orc> unwashed = bather.As<Orc>();
  while (bather) {
    if (const Ref<Orc> orc = bather.As<Orc>()) orc->requestData().SetLocked(true);
    const Ref<TrackEntry> scrub = bather->PlayAnim(Random::Pick(anims), false);
    // Without a track there is nothing to wait for, and the loop would spin without ever yielding.
    if (!scrub) co_return;
    PlaySound_3D(SoundType::bubbles, pos());
    co_await *scrub;
    // Emptying unwashed in the same step means that the request is met once, after the first
    // scrub, however many follow.
    if (unwashed) std::exchange(unwashed, {})->MeetRequest(CharacterRequestType::Shower);
    // An emoji or a sip that cut in gets its turn.
    if (bather && !(scrub && scrub->IsComplete())) {
      co_await NextFrame();
      if (const Ref<TrackEntry> other = bather ? bather->skAnim->Current() : nullptr) co_await *other;
    }
  }
}

Task ShowerTub::Spill() {
  while (true) {
    co_await Seconds(kSpillSeconds);
    CreateNow();
  }
}

void ShowerTub::CreateNow() {
  if (!waterStainCreator) return;
  const float x = Random::Range(wetFloor.min.x, wetFloor.max.x);
  waterStainCreator->Create({x, Random::Range(wetFloor.min.y, wetFloor.max.y), 0});
}

// The shower head

void ShowerSwitcher::InitAll() {
  Base::InitAll();
  onTouchDragMoving.Add(this, &ShowerSwitcher::Slide);
}

void ShowerSwitcher::TouchDown() {
  // Remembers where the head was grabbed, so it does not jump to the finger: grabbed at 1.3 with
  // the head at 1, a drag to 2 asks for 1.7.
  offsetX = startTouchPos_W.x - pos().x;
  PlaySound(SoundType::squirt);
}

void ShowerSwitcher::Slide() {
  // The drag is in world space but moveRange is local to the parent, so it is converted before the
  // clamp.
  const float wanted = node().Parent()->ToLocal(WithX(pos(), touchPos_W.x - offsetX)).x;
  const float x = std::clamp(wanted, moveRange.x, moveRange.y);
  SetLocalPosX(node(), x);
  // The spray is its child, and turns with it.
  SetLocalScaleX(node(), x > middleX ? -1 : 1);
}

}  // namespace tt
