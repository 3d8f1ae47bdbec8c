#include "game/props/drink_machines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/particle_system.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/cup.h"
#include "game/props/kettle.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(WaterMechine);
DEFINE_TYPE(JuiceFruit);
DEFINE_TYPE(JuiceMachine);

namespace {

const Vec3 kNoStream{1, 0, 1};
// A fill, step by step.
constexpr float kWarmUpSeconds = 0.5f, kStreamSeconds = 0.3f, kFillSeconds = 0.4f, kDripSeconds = 0.2f;
// A fruit sinks into the funnel, is squeezed to nothing, and the juice rises. One sink into our open funnel, in place
// of a drop to a mouth and then to blades, which this juicer's drawing has not; the squeeze is as long as its whirr.
constexpr float kSinkSeconds = 0.4f, kSqueezeSeconds = 1.2f, kRiseSeconds = 0.5f;
constexpr float kSinkDepth = 0.3f;
// The lid swings up while a fruit is carried over, and shuts a moment after one has sunk in. It turns on its hinge
// alone, further than a lid that also slides, as our drawing hinges it at its rim.
constexpr float kLidOpenAngle = -50, kLidSeconds = 0.2f, kLidShutDelay = 0.5f;
// A dribble runs a third of the way down, and no further.
constexpr float kDribbleLength = 0.35f, kDribbleSeconds = 0.2f, kDribbleHoldSeconds = 0.3f;

}  // namespace

void WaterMechine::Start() {
  if (!water_Tf) water_Tf = FindChild(node(), waterName);
  water_Tf->SetLocalScale(kNoStream);
  Vessel& vessel = node().Require<Vessel>();
  vessel.onChildAdded.Add(this, [this](Goods& goods) {
    const Ref<Cup> cup = goods.node().Get<Cup>();
    if (!cup || !cup->isEmpty || !cup->CanAddWater(waterName)) return;
    ShutOff();
    addCoff = StartRoutine(Fill(cup));
  });
  vessel.onChildRemoved_B.Add(this, &WaterMechine::ShutOff);
  if (button) {
    button->onTouchClick.Add(this, [this] {
      if (!addCoff && !dribble) dribble = StartRoutine(Dribble());
    });
  }
}

Task WaterMechine::Dribble() {
  PlaySound(tapSound);
  tween_coffee = Tweens::ScaleY(*water_Tf, kDribbleLength, kDribbleSeconds);
  co_await Seconds(kDribbleSeconds + kDribbleHoldSeconds);
  tween_coffee = Tweens::ScaleY(*water_Tf, 0, kDribbleSeconds);
  co_await tween_coffee;
}

Task WaterMechine::Fill(Ref<Cup> cup) {
  co_await Seconds(kWarmUpSeconds);
  tween_coffee = Tweens::ScaleY(*water_Tf, 1, kStreamSeconds);
  PlaySound(SoundType::coffeeMechine);
  co_await Seconds(kFillSeconds);
  if (cup) cup->ChangeCupState(waterName);
  co_await Seconds(kDripSeconds);
  water_Tf->SetLocalScale(kNoStream);
}

void WaterMechine::ShutOff() {
  addCoff.Stop();
  dribble.Stop();
  tween_coffee.Kill();
  water_Tf->SetLocalScale(kNoStream);
}

void JuiceFruit::OnLoaded() {
  Goods& fruit = node().Require<Goods>();
  if (!fruit.HasTitle(_MyTitleEnum::juiceFruit)) fruit.hitTitles.push_back(_MyTitleEnum::juiceFruit);
}

void JuiceFruit::Start() {
  Goods& fruit = node().Require<Goods>();
  fruit.onTouchDragMoving.Add(this, &JuiceFruit::OverJuicer);
  fruit.onTouchUp.Add(this, &JuiceFruit::LetGo);
}

void JuiceFruit::OverJuicer() {
  const Ref<Collider> body = node().Require<Goods>().this_Coll2D();
  if (!body) return;
  const std::vector<Ref<JuiceMachine>> under = HitSth::HitSthOnDrag<JuiceMachine>(*body);
  if (hitZhaZhi && std::ranges::find(under, hitZhaZhi) == under.end()) {
    hitZhaZhi->OpenCloseGai(false);
    hitZhaZhi = nullptr;
  } else if (!hitZhaZhi && !under.empty()) {
    hitZhaZhi = under.front();
    hitZhaZhi->OpenCloseGai(true);
  }
}

// Dropped anywhere but in it, the lid shuts at once; in it, the squeeze shuts it.
void JuiceFruit::LetGo() {
  const Ref<JuiceMachine> juicer = std::exchange(hitZhaZhi, nullptr);
  const Ref<Goods> fruit = node().Get<Goods>();
  if (juicer && (!fruit || fruit->parentVessel.get() != juicer.get())) juicer->OpenCloseGai(false);
}

void JuiceMachine::OpenCloseGai(bool isOpen, float delay) {
  if (!lid) return;
  lidTween.Kill();
  lidTween = Tweens::LocalRotate(*lid, {0, 0, isOpen ? kLidOpenAngle : 0}, kLidSeconds).SetDelay(delay);
}

void JuiceMachine::Start() {
  Base::Start();
  if (juiceCupVessel) {
    // Juice for a cup is made fresh each time: none stands in the machine to begin with.
    juiceSR->node().SetActive(false);
    juiceCupVessel->onChildAddedFin.Add(this, &JuiceMachine::PourInto);
    return;
  }
  ShowJuice(nowJuiceType);
  juiceKettleVessel->onChildAddedFin.Add(this, &JuiceMachine::FillKettle);
  // A jug that was left under the spout is only put back later in the rebuild.
  EventManager::Register(EventID::Init_Done, this, [this] { ShowJuice(nowJuiceType); });
}

bool JuiceMachine::CanInVessel(Goods& goods) { return !isSqueezing && !hasJuice && Base::CanInVessel(goods); }

void JuiceMachine::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  const Ref<JuiceFruit> fruit = goods.node().Get<JuiceFruit>();
  Puff();
  if (!fruit) return goods.onInTrash();
  StartRoutine(Squeeze(goods, fruit->juiceFruitType));
}

Task JuiceMachine::Squeeze(Ref<Goods> fruit, JuiceFruitType type) {
  isSqueezing = true;
  // Only for the squeeze, and not with SetCanTouch: a save on the way would keep the fruit untouchable for good.
  fruit->LockTouch();
  // The node's own tweens, which a save does not take for where the fruit rests: one that leaves in the middle finds
  // the fruit whole where it was dropped, and can take it out again.
  Node& body = fruit->node();
  const Vec3 sunk = juiceSR->node().LocalPosition() + Vec3(0, kSinkDepth, 0);
  co_await Tweens::Move(body, node().ToWorld(sunk), kSinkSeconds).SetEase(Ease::OutBounce);
  OpenCloseGai(false, kLidShutDelay);
  PlaySound(SoundType::blender);
  co_await Tweens::Scale(body, 0, kSqueezeSeconds).SetEase(Ease::InBack);
  if (fruit) fruit->onInTrash();
  isSqueezing = false;
  Puff();
  ShowJuice(type);
  if (!pieceKey.empty()) DontDestory::CollectFurniturePiece(pieceKey, pos());
  if (!juiceCupVessel) co_return;
  hasJuice = true;
  Node& juice = juiceSR->node();
  juice.SetActive(true);
  const Vec3 full = juice.LocalScale();
  juice.SetLocalScale({full.x, 0, full.z});
  co_await Tweens::Scale(juice, full, kRiseSeconds).SetEase(Ease::OutQuad);
  for (const Ref<Goods>& cup : juiceCupVessel->GoodsInside()) {
    if (cup) PourInto(*cup);
  }
}

void JuiceMachine::Puff() const {
  SpawnManager::CreateObject_Temp(static_cast<int>(EffectBaseIdType::smoke_Food), {}, pos());
}

void JuiceMachine::ShowJuice(JuiceFruitType type) {
  const auto info = std::ranges::find(juiceInfos, type, &JuiceInfo::juiceFruitType);
  if (info == juiceInfos.end()) return;
  nowJuiceType = type;
  nowJuiceInfo = *info;
  juiceSR->sprite = info->mechineJuiceSpr;
  if (!juiceKettleVessel->childGoodss.empty()) FillKettle(*juiceKettleVessel->childGoodss.front());
}

void JuiceMachine::PourInto(Goods& goods) {
  const Ref<Cup> cup = goods.node().Get<Cup>();
  if (!hasJuice || isSqueezing || !cup || !cup->isEmpty) return;
  const Color color = nowJuiceInfo.juiceColor;
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  const std::string drink = fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
  if (!cup->CanAddWater(drink)) return;
  hasJuice = false;
  PlaySound(SoundType::coffeeMechine);
  cup->ChangeCupState(drink);
  juiceSR->node().SetActive(false);
}

void JuiceMachine::FillKettle(Goods& goods) const {
  const Ref<Kettle> kettle = goods.node().Get<Kettle>();
  if (!kettle) return;
  kettle->kettleTf->Require<SpriteRenderer>().sprite = nowJuiceInfo.kettleJuiceSpr;
  kettle->effect->GetBelow<ParticleSystem>(Search::All)->startColor = nowJuiceInfo.juiceColor;
  kettle->waterName = EnumName(nowJuiceInfo.juiceFruitType);
}

}  // namespace tt
