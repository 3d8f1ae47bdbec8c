/*
 * Moves three kinds of background decoration with tweens, two of them from endless coroutines. The
 * fish has the most state: one routine handle holds either its swim loop or its trick, which ends
 * by entering that loop, and two tweens move it between and at its stops. Whatever starts a new
 * routine calls StopSwimming first, so that two loops never pull at the same node.
 */
#include "game/places/hub/background_life.h"
#include "game/hub_homes/home_ground.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/hub_homes/home_ground.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(Qob_BgSwimFish);
DEFINE_TYPE(Qob_MapZhangYu);
DEFINE_TYPE(Se_ScaleY);

void Qob_BgSwimFish::InitAll() {
  Base::InitAll();
  // Each target is picked around this point, not around where the fish is, so stops and hovering
  // never make it drift away.
  swimBasePos = node().LocalPosition();
  skAnim = node().GetBelow<Skeleton>();
  if (skAnim) defAnimName = skAnim->CurrentName();
  // After this event the fish stays where it was halted until Init_Done or a tap sets it going
  // again.
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &Qob_BgSwimFish::StopSwimming);
  EventManager::Register(EventID::Init_Done, this, [this] {
    StopSwimming();
    swimCoro = StartRoutine(Swim());
  });
  onTouchClick.Add(this, &Qob_BgSwimFish::OnClick);
  // While she builds homes, the fish swimming in front of the plots leave their buttons to her finger.
  EventManager::Register(EventID::ShowAddFurnBtn, this, [this] {
    const Ref<AddRoomManager> building = AddRoomManager::Existing();
    canTouch = !(building && building->isShow);
  });
}

Vec3 Qob_BgSwimFish::GetNextPoint_Local() const {
  const MyGlobal& place = MyGlobal::Instance();
  const Ref<Node> parent = node().Parent();
  const bool hasMarkers = parent && place.leftRange && place.rightDownRange;
  const Vec2 topLeft = hasMarkers ? Vec2(parent->ToLocal(place.leftRange->Position())) : leftPos;
  const Vec2 bottomRight = hasMarkers ? Vec2(parent->ToLocal(place.rightDownRange->Position())) : rightPos;

  // A range that would cross a bound is moved inside it, whole.
  const auto pick = [](float home, float reach, float low, float high) {
    // With home 8, reach 4 and high 10, the range 4 to 12 becomes 2 to 10, keeping its width of 8.
    // The low bound is tested first.
    const float from = low > home - reach ? low : std::min(home - reach, high - 2 * reach);
    return from + Random::Range(0.f, 2 * reach);
  };
  const float x = pick(swimBasePos.x, swimRange.x, topLeft.x, bottomRight.x);
  const float y = pick(swimBasePos.y, swimRange.y, bottomRight.y, topLeft.y);
  return {x, y, swimBasePos.z};
}

// Replaces the whole scale, so a size set on the node is lost.
void Qob_BgSwimFish::SwimDirection(bool isRight) { node().SetLocalScale({isRight ? 1 : -1, 1, 1}); }

Task Qob_BgSwimFish::Swim() {
  constexpr float kHoverHeight = 0.1f;
  for (;;) {
    const Vec3 from = node().LocalPosition(), target = GetNextPoint_Local();
    SwimDirection(from.x < target.x);
    // The hover loops forever and also moves the height, so it has to end before the next move
    // begins.
    idleTween.Kill();
    const float seconds = glm::distance(Vec2(from), Vec2(target)) / Random::Range(swimSpeedRange.x, swimSpeedRange.y);
    moveTween = Tweens::LocalMove(node(), target, seconds).SetEase(Ease::InOutSine);
    co_await Seconds(seconds);

    idleTween = Tweens::LocalMoveY(node(), node().LocalPosition().y + kHoverHeight, Random::Range(0.7f, 1.2f));
    idleTween.SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo).SetDelay(Random::Range(0.f, 0.3f));
    co_await Seconds(Random::Range(3.f, 8.f));
  }
}

void Qob_BgSwimFish::StopSwimming() {
  swimCoro.Stop();
  moveTween.Kill();
  idleTween.Kill();
}

void Qob_BgSwimFish::OnClick() {
  if (clickAnimName.empty()) return;
  if (clickSound != SoundType{}) PlaySound(clickSound);
  StopSwimming();
  swimCoro = StartRoutine(DoTrick());
}

Task Qob_BgSwimFish::DoTrick() {
  const Ref<TrackEntry> trick = skAnim->Play(clickAnimName);
  skAnim->Queue(defAnimName, true);
  co_await *trick;
  // Never returns: the trick's routine becomes the swim loop, still held by swimCoro.
  co_await Swim();
}

Task Qob_MapZhangYu::ShowAnimaFun() {
  constexpr float kDepth = 6, kSeconds = 3;
  constexpr float kRestAbove = 5, kRestBelow = 3;
  // Read once, before the loop, so every rise ends at the same height.
  const float rootY = node().LocalPosition().y;
  for (;;) {
    co_await Tweens::LocalMoveY(node(), rootY - kDepth, kSeconds).SetDelay(kRestAbove);
    co_await Tweens::LocalMoveY(node(), rootY, kSeconds).SetDelay(kRestBelow);
  }
}

void Se_ScaleY::Start() {
  constexpr float kLow = 0.95f, kHigh = 1.05f;
  SetLocalScaleY(node(), kLow);
  const Tween breathing = Tweens::ScaleY(node(), kHigh, Random::Range(1.f, 1.5f));
  // Starting at a random point keeps several decorations from breathing in step.
  breathing.SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo).Seek(Random::Unit());
}

}  // namespace tt
