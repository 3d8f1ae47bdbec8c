/*
 * Animates things at sea with tweens and routines. Goods in the surface vessel glide to a low
 * point and then bob without end, while a fish among them is told to swim after a short wait.
 * Lights fade when day and night change, and the two flyers cross their range over and over, each
 * leg a tween paired with a wait of the same length. Callbacks that outlast a call hold a Ref and
 * test it before use.
 */
#include "game/props/seabed_fish.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(HD_Fish_Narwhal);
DEFINE_TYPE(HD_FloatFishSaveData);
DEFINE_TYPE(HD_FloatFish);
DEFINE_TYPE(HD_SeaSurface);
DEFINE_TYPE(HD_Vessel);
DEFINE_TYPE(HD_FishLight);
DEFINE_TYPE(HD_FlyFish);
DEFINE_TYPE(HD_SeaGullFly);

namespace {

constexpr float kLightSeconds = 0.5f;

// Floating: a short glide to the resting point, a sink of half the bob, then a slow bob of 0.8 to 1.3 units.
constexpr float kFloatInSeconds = 0.5f;
constexpr float kBobLeast = 0.8f, kBobMost = 1.3f;
constexpr float kBobSecondsLeast = 1.5f, kBobSecondsMost = 2;

// The flying fish's leap.
constexpr float kJumpSeconds = 0.9f;

bool IsDay() { return SaveManager::DataInfo_Room().isDay; }

}  // namespace

// The floating fish

void HD_FloatFish::InitAll() {
  Base::InitAll();
  baseTf = node().Find("base");
  dragToward.Bind(*this);
  skAnim = node().GetBelow<Skeleton>(Search::All);
  onTouchClick.Add(this, &HD_FloatFish::OnClick);
  // Whatever plays at this moment becomes the animation that a click returns to.
  if (skAnim) defAnimName = std::string(skAnim->CurrentName());
}

void HD_FloatFish::Init_DoneData() {
  Base::Init_DoneData();
  SwitchToward(nowToward);
}

void HD_FloatFish::SwitchToward(int toward) {
  // The value becomes the x scale below, so a stray 0 would flatten the figure.
  if (toward != kFacingLeft && toward != kFacingRight) return;
  nowToward = toward;
  if (baseTf) baseTf->SetLocalScale({static_cast<float>(toward), 1, 1});
}

void HD_FloatFish::OnInterBanPreview() {
  if (!skAnim || defAnimName.empty()) return;
  skAnim->Loop(defAnimName);
  // The loop is set first, so the figure is held in its usual animation and not in one a click
  // began.
  skAnim->timeScale = 0;
}

void HD_FloatFish::OnClick() {
  if (clickAnimName.empty() || !skAnim) return;
  skAnim->Play(clickAnimName);
  skAnim->Queue(defAnimName, true);
  if (clickSoundType != SoundType{}) PlaySound(clickSoundType);
}

// The sea's surface

void HD_SeaSurface::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::SaveAllData_Done, this, [this] {
    for (const Ref<Goods>& goods : GoodsInside()) Float(*goods, goods->localPos());
  });
}

void HD_SeaSurface::OnDele() {
  EventManager::UnRegister(EventID::SaveAllData_Done, this);
  Base::OnDele();
}

void HD_SeaSurface::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  SwimWhenSettled(goods, RestingPoint(goods, dropPos));
}

// One put in the water when the place was made, or floating there when it was left, rests as one dropped there does.
bool HD_SeaSurface::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  Vec3 rest = goods.localPos();
  // Lowers a rest that is too high: with TopLPosY 0, height 2 and scale 1.5, a rest at -1 becomes
  // -3, while one at -4 stays.
  rest.y = std::min(rest.y, TopLPosY - goods.size.y * goods.node().WorldScale().x);
  Float(goods, rest);
  return true;
}

void HD_SeaSurface::Float(Goods& goods, Vec3 rest) {
  // The bob loops forever, so an earlier one must end before the position is set, or it would go
  // on moving the goods.
  goods.KillTweens();
  RestsAt(goods, rest.y);
  goods.SetLocalPos(rest);
  // The bob is centred on the rest: at -2 with a bob of 1, it sinks to -2.5 and then swings
  // between that and -1.5.
  const float bob = Random::Range(kBobLeast, kBobMost), low = rest.y - bob / 2;
  const Ref<Goods> floating = &goods;
  goods.moveY_Tween = Tweens::LocalMoveY(goods.node(), low, kFloatInSeconds).OnComplete(this, [floating, low, bob] {
    if (!floating) return;
    floating->moveY_Tween =
        Tweens::LocalMoveY(floating->node(), low + bob, Random::Range(kBobSecondsLeast, kBobSecondsMost))
            .SetEase(Ease::InOutSine)
            .SetLoops(kLoopForever, LoopType::Yoyo);
  });
  SwimWhenSettled(goods, rest);
}

// A fish swims about where it landed, once it has settled in.
void HD_SeaSurface::SwimWhenSettled(Goods& goods, Vec3 rest) {
  const Ref<HD_Fish> fish = goods.node().Get<HD_Fish>();
  if (!fish || fish->IsSwimming()) return;
  // Waits 1 s, twice the glide. By then the fish may be gone or lifted out, so both are tested
  // again before it swims.
  DelayCall(this, kFloatInSeconds * 2, [fish, rest] {
    if (fish && fish->parentVessel.As<HD_FloatVessel>()) fish->PlaySwim(rest);
  });
}

bool HD_Vessel::CanInVessel(Goods& goods) {
  // Fish are refused before the base rule is asked, whatever it would answer.
  if (goods.node().Get<IHaiDiFish>() || goods.node().Get<HD_Fish>()) return false;
  return Base::CanInVessel(goods);
}

// The glow

void HD_FishLight::Start() {
  light = node().Get<Light>();
  if (!light) return;
  // Read before the next line may darken the light, since the fade at nightfall needs this
  // strength to return to.
  shownIntensity = light->intensity;
  light->intensity = IsDay() ? 0 : shownIntensity;
  EventManager::Register(EventID::onChangeDayNight, this, &HD_FishLight::OnChangeDayNight);
}

void HD_FishLight::OnDestroy() { EventManager::UnRegister(EventID::onChangeDayNight, this); }

void HD_FishLight::OnChangeDayNight() {
  if (!light) return;
  const Ref<Light> glow = light;
  // Two fades would both write the intensity; the new one starts from the present value, so a
  // change halfway makes no jump.
  fade.Kill();
  fade = Tweens::Between(*this, glow->intensity, IsDay() ? 0 : shownIntensity, kLightSeconds, [glow](float value) {
    if (glow) glow->intensity = value;
  });
}

// The flying fish

void HD_FlyFish::Start() {
  // The random start time keeps several of them from moving in step.
  if (const Ref<Skeleton> skeleton = node().GetBelow<Skeleton>(Search::All);
      skeleton && skeleton->HasAnimation("moren"))
    skeleton->Loop("moren").SetTime(Random::Range(0.f, skeleton->DurationOf("moren")));
  Routines::StartLasting(*this, Loop());
}

Task HD_FlyFish::RunTo(float x) {
  // Distance over speed: 12 units at speed 4 take 3 s. Speed must not be 0.
  const float seconds = std::abs(node().LocalPosition().x - x) / speed;
  moveTween = Tweens::LocalMoveX(node(), x, seconds);
  co_await Seconds(seconds);
}

// Up out of the waves and back, while the run goes on.
void HD_FlyFish::Jump() {
  // Two legs of 0.45 s, up and back to the starting height. It isn't awaited, so the caller's next
  // run carries the fish forward meanwhile.
  Tweens::LocalMoveY(node(), node().LocalPosition().y + jumpHeight, kJumpSeconds / 2)
      .SetEase(Ease::OutSine)
      .SetLoops(2, LoopType::Yoyo);
}

Task HD_FlyFish::Loop() {
  // With moveRange.x the low end, runs go downwards. A drawn point of 5 with the fish at 3 is
  // already behind it, so it finishes this run without a leap.
  if (Random::Range(jumpRange.x, jumpRange.y) > node().LocalPosition().x) {
    co_await RunTo(moveRange.x);
  } else {
    co_await RunTo(Random::Range(jumpRange.x, jumpRange.y));
    Jump();
    co_await RunTo(moveRange.x);
  }
  while (true) {
    // Put back at the far end in one step, so both ends should lie out of view.
    SetLocalPosX(node(), moveRange.y);
    co_await RunTo(Random::Range(jumpRange.x, jumpRange.y));
    Jump();
    co_await RunTo(moveRange.x);
  }
}

// The gull

void HD_SeaGullFly::Start() {
  if (const Ref<Skeleton> skeleton = node().GetBelow<Skeleton>(Search::All);
      skeleton && skeleton->HasAnimation("moren"))
    skeleton->Loop("moren").SetTime(Random::Range(0.f, skeleton->DurationOf("moren")));
  Routines::StartLasting(*this, Fly());
}

Task HD_SeaGullFly::Fly() {
  const float speed = Random::Range(speedRange.x, speedRange.y);
  const float across = std::abs(moveRange.y - moveRange.x) / speed;
  // The first leg is only what is left: in a range of 0 to 20 at speed 5, a gull at 15 needs 1 s,
  // and later crossings 4 s.
  const float first = std::abs(moveRange.y - node().LocalPosition().x) / speed;
  Tweens::LocalMoveX(node(), moveRange.y, first);
  co_await Seconds(first);
  while (true) {
    SetLocalPosX(node(), moveRange.x);
    Tweens::LocalMoveX(node(), moveRange.y, across);
    co_await Seconds(across);
  }
}

}  // namespace tt
