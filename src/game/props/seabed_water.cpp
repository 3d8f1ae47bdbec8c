/*
 * Goods dropped into the water glide to a resting point, sink a little and then bob without end,
 * while a fish told to swim alternates between trips to random points and short rests. A chain of
 * tweens started in HowDoInVessel drives the floating, and a routine started in PlaySwim drives
 * the swimming. Both sides listen for SaveRoomData_BeforeB, halt their motion and go back to
 * remembered places, the water to a height kept for each goods and the fish to its swim base and
 * first facing.
 */
#include "game/props/seabed_water.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "game/core/audio/sound.h"
#include "game/core/events/event_manager.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(HD_FishSaveData);
DEFINE_TYPE(HD_Fish);
DEFINE_TYPE(HD_FloatVessel);

namespace {

/// A fish bobs 0.1 up and down between swims, and rests 2 to 5 s before the next.
constexpr float kBobHeight = 0.1f, kBobMin = 0.7f, kBobMax = 1.2f, kBobDelayMax = 0.3f;
constexpr float kRestMin = 2, kRestMax = 5;
/// What floats glides to its rest in half a second, sinks by half its bob, and bobs by 0.8 to 1.3 every 1.5 to 2 s.
constexpr float kLandSeconds = 0.5f, kBobReachMin = 0.8f, kBobReachMax = 1.3f, kFloatMin = 1.5f, kFloatMax = 2;

}  // namespace

void HD_Fish::InitAll() {
  Base::InitAll();
  skeleton = node().GetBelow<Skeleton>();
  if (skeleton && skeleton->Current()) defAnimName = skeleton->Current()->Name();
  // Until PlaySwim sets another base, a tap in floating water makes the fish swim about this
  // point.
  swimBasePos = localPos();
  onTouchClick.Add(this, &HD_Fish::OnClick);
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &HD_Fish::StopForSave);
}

void HD_Fish::Init_DoneData() {
  Base::Init_DoneData();
  Face(nowToward);
}

void HD_Fish::OnDele() {
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  onTouchClick.RemoveAll(this);
  StopSwim();
  Base::OnDele();
}

void HD_Fish::KillTweens() {
  Base::KillTweens();
  idleTween.Kill();
}

// The routine would otherwise go on setting new moves for a fish that is held.
void HD_Fish::TouchDown() {
  Base::TouchDown();
  StopSwim();
}

void HD_Fish::Face(int toward) {
  nowToward = toward < 0 ? -1 : 1;
  // Our fish are drawn facing right: a fish that faces left is its mirror.
  const Vec3 scale = node().LocalScale();
  // The absolute value keeps a second call from flipping the fish back: x scale -0.5 facing left
  // gives -0.5 again.
  node().SetLocalScale(Vec3(std::abs(scale.x) * static_cast<float>(nowToward), scale.y, scale.z));
}

// Base and facing are stored as the swim starts, since StopForSave restores exactly these two.
// Stopping the old routine first keeps a single one running.
void HD_Fish::PlaySwim(Vec3 base) {
  swimBasePos = base;
  baseToward = nowToward;
  swimCoro.Stop();
  swimCoro = StartRoutine(Swim());
}

// This ends the loop and the bob but does not touch `move_Tween`, so OnClick and StopForSave call
// KillTweens as well.
void HD_Fish::StopSwim() {
  swimCoro.Stop();
  idleTween.Kill();
}

void HD_Fish::StopForSave() {
  // A swimming fish is saved where, and as, it set off, so that a place built again and saved again has the same fish.
  const bool wasSwimming = IsSwimming();
  // IsSwimming asks the routine, so it has to be read before this stops it.
  StopSwim();
  KillTweens();
  if (!wasSwimming) return;
  SetLocalPos(swimBasePos);
  Face(baseToward);
}

Vec3 HD_Fish::GetNextPoint_Local() {
  const MyGlobal& global = MyGlobal::Instance();
  const Ref<Node> parent = node().Parent();
  const auto local = [&](const Ref<Node>& mark) {
    return parent ? parent->ToLocal(mark->Position()) : mark->Position();
  };
  // Without both marks the target is the fish's own position: the trip takes no time and the fish
  // just bobs.
  if (!global.leftRange || !global.rightDownRange) return localPos();
  const Vec3 topLeft = local(global.leftRange), bottomRight = local(global.rightDownRange);
  // Near an edge the pick is measured inward from that edge instead of around the base. With low
  // -10, base -9 and range 4, -10 lies above -13, so the result falls between -10 and -6.
  const auto within = [](float low, float high, float base, float range) {
    if (low > base - range) return low + Random::Range(0.f, range);
    if (high < base + range) return high - Random::Range(0.f, range);
    return base + Random::Range(-range, range);
  };
  return {within(topLeft.x, bottomRight.x, swimBasePos.x, swimRange.x),
          within(bottomRight.y, topLeft.y, swimBasePos.y, swimRange.y), swimBasePos.z};
}

Task HD_Fish::Swim() {
  for (;;) {
    const Vec3 target = GetNextPoint_Local();
    Face(localPos().x < target.x ? 1 : -1);
    // The bob also drives y, so it must end before the next trip starts.
    idleTween.Kill();
    const float speed = Random::Range(swimSpeedRange.x, swimSpeedRange.y);
    const Vec3 from = localPos();
    // Time comes from the across and up distances added together: 3 across and 1 up at speed 1
    // takes 4 s. The floor of 0.01 avoids dividing by zero.
    const float seconds = (std::abs(target.x - from.x) + std::abs(target.y - from.y)) / std::max(speed, 0.01f);
    move_Tween = Tweens::LocalMove(node(), target, seconds).SetEase(Ease::InOutSine);
    co_await Seconds(seconds);
    idleTween = Tweens::LocalMoveY(node(), localPos().y + kBobHeight, Random::Range(kBobMin, kBobMax))
                    .SetEase(Ease::InOutSine)
                    .SetLoops(kLoopForever, LoopType::Yoyo)
                    .SetDelay(Random::Range(0.f, kBobDelayMax));
    // The bob runs on through this rest and is killed at the top of the next round.
    co_await Seconds(Random::Range(kRestMin, kRestMax));
  }
}

bool HD_Fish::InFloatingWater() const { return parentVessel.Is<HD_FloatVessel>(); }

// A tap halts the fish, and in floating water it then swims about the same base, even if it was
// not swimming before. With no click animation to play, that happens at once.
void HD_Fish::OnClick() {
  StopSwim();
  KillTweens();
  PlaySound(clickSoundType);
  if (!skeleton || clickAnimName.empty() || !skeleton->HasAnimation(clickAnimName)) {
    if (InFloatingWater()) PlaySwim(swimBasePos);
    return;
  }
  TrackEntry& click = skeleton->Play(clickAnimName);
  if (!defAnimName.empty()) skeleton->Queue(defAnimName, true);
  click.onComplete.Add(this, [this](TrackEntry&) {
    // The water is tested again here because the fish may have been carried out while the
    // animation played.
    if (InFloatingWater()) PlaySwim(swimBasePos);
  });
}

void HD_FloatVessel::InitAll() {
  Base::InitAll();
  for (int i = 0; i < pointCount && i < node().ChildCount(); ++i) {
    // The highest of the point children sets the surface, unless the value already in `TopLPosY`
    // is higher.
    TopLPosY = std::max(TopLPosY, node().Child(i).LocalPosition().y);
  }
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &HD_FloatVessel::SaveRoomData_BeforeB);
  onChildRemoved_B.Add(this, &HD_FloatVessel::ChildRemove);
}

void HD_FloatVessel::OnDele() {
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  onChildRemoved_B.RemoveAll(this);
  Base::OnDele();
}

Vec3 HD_FloatVessel::RestingPoint(Goods& goods, Vec3 dropPos) {
  Vec3 rest = HitSth::_HitRock_EndLPos(goods, dropPos, *this);
  // Leaves room for the goods' height under the surface: surface 3, size 2 and scale 0.5 give a
  // top of 2. A lower drop keeps its own depth.
  const float top = TopLPosY - goods.size.y * goods.node().WorldScale().x;
  rest.y = std::min(rest.y, top);
  return HitSth::SortingGoods(this, rest, goods);
}

void HD_FloatVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Vec3 rest = RestingPoint(goods, dropPos);
  // Recorded before the glide begins, so a save in the middle of it already finds the final
  // height.
  RestsAt(goods, rest.y);
  const Ref<Goods> floating = goods;
  goods.move_Tween = Tweens::LocalMove(goods.node(), rest, kLandSeconds).OnComplete(this, [floating, rest] {
    if (!floating) return;
    const float reach = Random::Range(kBobReachMin, kBobReachMax);
    // Sinking by half the reach centres the bob on the resting height: with rest 2 and reach 1 it
    // sinks to 1.5, then swings between 1.5 and 2.5.
    floating->moveY_Tween = Tweens::LocalMoveY(floating->node(), rest.y - reach / 2, kLandSeconds)
                                .OnComplete(&*floating, [floating, reach] {
                                  if (!floating) return;
                                  floating->moveY_Tween =
                                      Tweens::LocalMoveY(floating->node(), floating->localPos().y + reach,
                                                         Random::Range(kFloatMin, kFloatMax))
                                          .SetEase(Ease::InOutSine)
                                          .SetLoops(kLoopForever, LoopType::Yoyo);
                                });
  });
}

void HD_FloatVessel::ChildRemove(Goods& goods) {
  // The map is keyed by address, so an entry left behind could later match another goods created
  // there.
  swimBaseYDic.erase(&goods);
  if (const Ref<HD_Fish> fish = goods.node().Get<HD_Fish>()) fish->StopSwim();
}

void HD_FloatVessel::SaveRoomData_BeforeB() {
  for (const Ref<Goods>& goods : childGoodss) {
    const auto rest = swimBaseYDic.find(&*goods);
    if (rest == swimBaseYDic.end()) continue;
    // A tween left running would move the goods off its resting height again.
    goods->KillTweens();
    Vec3 at = goods->localPos();
    at.y = rest->second;
    goods->SetLocalPos(at);
  }
  // Each height serves one save. Whatever sets the goods floating again has to call RestsAt anew.
  swimBaseYDic.clear();
}

}  // namespace tt
