#include "game/menus/diamond_panels.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/vibration_module.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_const.h"
#include "game/props/item_effects.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(DiamondCounter);
DEFINE_TYPE(CoinPanel);
DEFINE_TYPE(DiamondPanel);
DEFINE_TYPE(CoinPanel_Display);

namespace {

constexpr std::string_view kDiamondTemplate = "general/menus/flyingDiamond";
/// No more than this many fly for one collection, however many it adds.
constexpr int kMostInFlight = 100;
/// Up to this many, a burst throws one diamond a cycle.
constexpr int kOnePerCycleUpTo = 20;
constexpr float kCycleSeconds = 0.05f;
/// Each diamond leaves its place in the burst this long after it came out, the later ones of a burst spread over
/// `kSpread` more.
constexpr float kFirstLeaves = 0.6f, kSpread = 0.3f;
// A thrown particle lives less than `kUnclaimedBelow` seconds until the counter claims it for a diamond.
constexpr float kUnclaimedBelow = 100, kClaimedLifetime = 150;
/// Where a particle goes once its diamond has left, in the burst's own units.
constexpr Vec2 kOutOfSight{0, 50};
// After the last diamond is out, the glow stays a little and the burst a while longer.
constexpr float kGlowLingers = 1.3f, kBurstLingers = 3, kBurstRelease = 0.5f, kGlowSeconds = 10;
// The effects are drawn at the size they have in a place, where a unit is a hundred pixels of the canvas; the glow a
// little larger, and larger still for a great many.
constexpr float kEffectScale = 100, kSmallGlowScale = 120, kLargeGlowScale = 180;
constexpr float kFlySeconds = 0.5f, kShrinkSeconds = 0.7f, kFlownScale = 0.5f;
constexpr float kGrowSeconds = 0.5f, kOneFlySeconds = 1, kOneFlyDelay = 0.5f;
constexpr float kPopScale = 1.12f, kPopSeconds = 0.1f;

/// Throws out each cycle's particles, a cycle at a time.
Task EmitPlan(Ref<ParticleSystem> burst, std::vector<int> plan) {
  for (const int count : plan) {
    if (!burst) co_return;
    burst->Emit(count);
    co_await Seconds(kCycleSeconds);
  }
}

}  // namespace

namespace Diamonds {

int Count() { return SaveManager::DataInfo_Room().diamond; }

void Add(int count) {
  SaveManager::DataInfo_Room().diamond += count;
  // The count lives in the room-info record; writing only the player-wide one would leave it to the next save.
  SaveManager::SaveDataInfo_Room();
}

}  // namespace Diamonds

// ---- the counters

void DiamondCounter::Start() {
  if (!diamondIconTf) diamondIconTf = node().FindDeep("diamondIcon");
  if (!diamondText) diamondText = node().FindDeep("diamondText")->Get<Label>();
  collectScaleTween = Tweens::Scale(*diamondIconTf, kPopScale, kPopSeconds).SetLoops(2, LoopType::Yoyo).KeepAlive();
  collectScaleTween.Rewind();
}

void DiamondCounter::ShowCount(int count) {
  shown = count;
  if (diamondText) diamondText->SetText(std::to_string(count));
}

Vec3 PanelPointOf(Vec3 worldPoint, const Node& space) {
  const Ref<Camera> world = Camera::Main();
  const Ref<Camera> ui = GameUI::uiCanvas().ViewCamera();
  const Vec3 onCanvas = world && ui ? ui->ScreenToWorld(world->WorldToScreen(Vec2(worldPoint))) : worldPoint;
  return space.ToLocal({Vec2(onCanvas), space.Position().z});
}

Vec3 DiamondCounter::LocalOf(Vec3 worldPoint) const { return PanelPointOf(worldPoint, *diamondIconTf->Parent()); }

Node& DiamondCounter::MakeDiamond(Vec3 localPoint) {
  Node& diamond = Instantiate(kDiamondTemplate, diamondIconTf->Parent());
  diamond.SetLocalPosition(localPoint);
  createdDiamonds.push_back(diamond);
  return diamond;
}

void DiamondCounter::Land(Node& diamond, bool last) {
  std::erase(createdDiamonds, Ref<Node>(diamond));
  ModuleManager::Get<VibrationModule>().TriggerLightImpact();
  collectScaleTween.Restart();
  diamond.Destroy();
  pending = std::max(pending - 1, 0);
  // Counted up one a landing; the last shows the whole count, as a collection may send fewer than it adds.
  ShowCount(pending == 0 || last ? Diamonds::Count() : shown + 1);
}

std::vector<int> DiamondBurstPlan(int count) {
  if (count <= kOnePerCycleUpTo) return std::vector<int>(std::max(count, 0), 1);
  const int per = (count + kOnePerCycleUpTo - 1) / kOnePerCycleUpTo;
  const int cycles = count / per, rest = count - cycles * per;
  // Two bursts from the start: `per` a cycle, and one a cycle for what is left over.
  std::vector<int> plan(std::max(cycles, rest), 0);
  for (int cycle = 0; cycle < static_cast<int>(plan.size()); ++cycle) {
    plan[cycle] = (cycle < cycles ? per : 0) + (cycle < rest ? 1 : 0);
  }
  return plan;
}

void DiamondCounter::CollectDiamond_Eff(Vec3 effectPos, int addCount) {
  Diamonds::Add(addCount);
  const int flying = isFullEffect ? std::min(addCount, kMostInFlight) : addCount;
  pending += flying;
  // On the long-lived runner: a counter that steps aside meanwhile must still put its burst away.
  StartCoroutine_z(Burst(Ref<DiamondCounter>(this), PanelPointOf(effectPos, node()), addCount, flying));
}

Task DiamondCounter::Burst(Ref<DiamondCounter> counter, Vec3 localPoint, int addCount, int flying) {
  // Those that never leave, as when the counter steps aside before their time, are not waited for.
  const auto launched = std::make_shared<int>(0);
  const auto settle = [&] {
    if (counter) counter->Unlaunched(flying - *launched);
  };
  Ref<LumoEffect::ShowSpecial> glow;
  if (counter->isFullEffect) {
    PlaySound(SoundType::coinFlyToPanel);
    const GoData made = SpawnManager::CreateObject_Temp(MyConst::coinShowSpecial, counter->node());
    glow = made.Get<LumoEffect::ShowSpecial>();
    if (glow) {
      // Drawn by the counter's canvas, behind the burst that comes after it. The glow is a place's effect, which has
      // no Inlay of its own; from the pool it has kept the one that it was given.
      if (!made.obj->Get<Inlay>()) made.obj->Add<Inlay>();
      made.obj->SetLocalPosition(localPoint);
      made.obj->SetLocalScale(Vec3(addCount <= kOnePerCycleUpTo ? kSmallGlowScale : kLargeGlowScale));
      glow->Show(Ref<Node>{}, Vec3(0), std::nullopt, kGlowSeconds);
    }
  }
  const GoData made = SpawnManager::CreateObject_Temp(MyConst::diamondPs, counter->node());
  const Ref<Effect> effect = made.Get<Effect>();
  const Ref<ParticleSystem> burst = made.Get<ParticleSystem>();
  if (!effect || !burst) {
    settle();
    co_return;
  }
  made.obj->SetLocalPosition(localPoint);
  // A particle effect of the place's size, in a canvas measured in pixels.
  made.obj->SetLocalScale(Vec3(kEffectScale));
  effect->DelayDestroy(Effect::DestroyType::collect, -1);
  StartCoroutine_z(EmitPlan(burst, DiamondBurstPlan(flying)));
  const float step = kSpread / static_cast<float>(std::max(flying, 1));
  while (true) {
    if (!counter || !burst) {
      settle();
      co_return;
    }
    const std::span<Particle> particles = burst->Particles();
    for (int i = 0; i < static_cast<int>(particles.size()); ++i) {
      if (particles[i].lifetime >= kUnclaimedBelow) continue;
      // Claimed: it waits where it was thrown until its diamond takes its place.
      particles[i].lifetime = kClaimedLifetime;
      ThisDelayCall(counter, step * static_cast<float>(i) + kFirstLeaves, [counter, burst, i, launched] {
        if (!counter || !burst) return;
        ++*launched;
        counter->DiamondTween(*burst, i);
      });
    }
    if (static_cast<int>(particles.size()) >= flying) break;
    co_await NextFrame();
  }
  if (glow) {
    co_await Seconds(kGlowLingers);
    if (glow) glow->Finished();
  }
  co_await Seconds(kBurstLingers);
  if (effect) effect->DelayDestroy(Effect::DestroyType::collect, kBurstRelease);
  settle();
}

void DiamondCounter::Unlaunched(int count) {
  if (count <= 0) return;
  pending = std::max(pending - count, 0);
  if (pending == 0) ShowCount(Diamonds::Count());
}

void DiamondCounter::DiamondTween(ParticleSystem& burst, int i) {
  const std::span<Particle> particles = burst.Particles();
  if (i >= static_cast<int>(particles.size())) return;
  const Vec3 start = node().ToLocal(burst.node().ToWorld(Vec3(particles[i].position, 0)));
  particles[i].position = kOutOfSight;
  Node& diamond = MakeDiamond(Vec3(Vec2(start), 0));
  const Vec3 to = diamondIconTf->LocalPosition();
  if (shrinks) {
    Tweens::Kill(diamond);
    Tweens::Scale(diamond, kFlownScale, kShrinkSeconds);
  }
  Tweens::LocalMove(diamond, to, kFlySeconds).SetEase(Ease::InCubic).OnComplete(this, [this, d = Ref<Node>(diamond)] {
    if (d) Land(*d, false);
  });
}

void DiamondCounter::CollectDiamond_One(Vec3 creatPos) {
  Diamonds::Add(1);
  ++pending;
  Node& diamond = MakeDiamond(LocalOf(creatPos));
  const Vec3 to = diamondIconTf->LocalPosition();
  Tweens::Scale(diamond, 1, kGrowSeconds).From(0.f).OnComplete(this, [this, d = Ref<Node>(diamond), to] {
    if (!d) return;
    if (shrinks) Tweens::Scale(*d, kFlownScale, kShrinkSeconds);
    Tweens::LocalMove(*d, to, kOneFlySeconds).SetDelay(kOneFlyDelay).SetEase(Ease::InCubic).OnComplete(this, [this, d] {
      if (d) Land(*d, false);
    });
  });
}

void CoinPanel::Start() {
  DiamondCounter::Start();
  EventManager::Register(EventID::DoneLoading, this,
                         [this] { node().SetActive(DontDestory::Instance().nextRoomName != RoomNameType::StartRoom); });
  EventManager::Register(EventID::OnUpdateDiamond, this, &CoinPanel::UpdateDiamond);
  // The decoration board's tabs take the top of the screen while it is out.
  for (const EventID board : {EventID::ToggleFurnPanel, EventID::OnToggleBlueprintUI}) {
    EventManager::Register(board, this, [this](const Args& args) {
      const bool opening = !args.empty() && args.Is<bool>(0) && args.Get<bool>(0);
      node().SetActive(!opening && DontDestory::Instance().nextRoomName != RoomNameType::StartRoom);
    });
  }
  UpdateDiamond();
}

int CoinPanel::CountingFrom() const {
  // While an earlier collection's diamonds are still on their way, the number on show is where they count from; the
  // saved count would run the number past it, to drop back at the last landing.
  return pending > 0 ? shown : Diamonds::Count();
}

void CoinPanel::CollectDiamond_Eff(Vec3 effectPos, int addCount) {
  const int from = CountingFrom();
  DiamondCounter::CollectDiamond_Eff(effectPos, addCount);
  EventManager::Send(EventID::OnUpdateDiamond);
  // The landings count it up from the old number.
  ShowCount(from);
}

void CoinPanel::CollectDiamond_One(Vec3 creatPos) {
  const int from = CountingFrom();
  DiamondCounter::CollectDiamond_One(creatPos);
  EventManager::Send(EventID::OnUpdateDiamond);
  ShowCount(from);
}

void DiamondPanel::Start() {
  shrinks = false;
  isFullEffect = false;
  DiamondCounter::Start();
  EventManager::Register(EventID::DoneLoading, this, [this] {
    const RoomNameType place = DontDestory::Instance().nextRoomName;
    node().SetActive(place != RoomNameType::StartRoom && place != RoomNameType::SelectRoom);
  });
  UpdateShowDiamond(0);
}

void DiamondPanel::UpdateShowDiamond(int addCount) { ShowCount(Diamonds::Count() + addCount); }

void CoinPanel_Display::Start() {
  if (!diamondText) diamondText = node().FindDeep("diamondText")->Get<Label>();
  EventManager::Register(EventID::OnUpdateDiamond, this, &CoinPanel_Display::UpdateDiamond);
}

void CoinPanel_Display::UpdateDiamond() { diamondText->SetText(std::to_string(Diamonds::Count())); }

}  // namespace tt
