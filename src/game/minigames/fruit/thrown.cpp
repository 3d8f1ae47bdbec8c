#include "game/minigames/fruit/thrown.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/core/modules/vibration_module.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/minigames/fruit/create_fruit.h"
#include "game/minigames/fruit/cut_fruit_ctrl.h"
#include "game/minigames/fruit/fruit_popups.h"
#include "game/services/analytics.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(ThrowBody);
DEFINE_TYPE(NormalFruit_Broken);
DEFINE_TYPE(NormalFruit);
DEFINE_TYPE(Fruit_Watermelon);
DEFINE_TYPE(SliceHint);
DEFINE_TYPE(JuiceSplash_Watermelon);
DEFINE_TYPE(Boom);
DEFINE_TYPE(DeadFish);

namespace {

constexpr float kGravity = 9.81f;
/// A piece that falls this far has surely gone, field or no field.
constexpr float kLostBelow = -100;
constexpr Vec3 kFishAway{50, -50, 0};
constexpr float kGasSeconds = 4;
constexpr float kSliceGap = 0.1f;
constexpr float kShakeFrom = 0.4f;
constexpr float kHintAbove = 2;

const std::vector<SoundType> kCutSounds = {SoundType::cutFruit_1, SoundType::cutFruit_2, SoundType::cutFruit_3,
                                           SoundType::cutFruit_4, SoundType::cutFruit_5};

void Park(Component& entity) { SpawnManager::MyDestory(Ref<Node>(entity.node()), false); }

/// Thrown things fly at this depth under the thrower, in front of the splashes.
constexpr float kThrownDepth = 0.1f;

/// Something of the game made anywhere else while the game runs, as a script may, joins the thrower, so that it flies
/// at the game's own depth, in front of its board, and goes with the game.
void JoinGame(Node& thrown) {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  if (!game || !game->createFruit) return;
  Node& thrower = game->createFruit->node();
  if (thrown.Parent().get() == &thrower) return;
  thrown.SetParent(Ref<Node>(thrower), Keep::World);
  const Vec3 at = thrown.LocalPosition();
  thrown.SetLocalPosition({at.x, at.y, kThrownDepth});
}

void PlayCutSound() { AudioManager::Instance().PlaySound(AudioManager::RandomSoundType(kCutSounds)); }

}  // namespace

void ThrowBody::Update() {
  if (!simulated) return;
  const float dt = Time::Delta();
  velocity.y -= kGravity * gravityScale * dt;
  const Vec3 at = node().Position();
  node().SetPosition({Vec2(at) + velocity * dt, at.z});
  if (angularVelocity != 0) {
    const Vec3 angles = node().LocalAngles();
    node().SetLocalAngles({angles.x, angles.y, angles.z + angularVelocity * dt});
  }
}

bool FieldWatch::Left(const Node& node, float radius) {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  if (!game) return false;
  const bool inside = game->InField(Vec2(node.Position()), radius);
  if (inside) hasEntered = true;
  return hasEntered && !inside && (hasEntered = false, true);
}

// Pieces

void NormalFruit_Broken::Init() {
  rigidbody = node().Get<ThrowBody>();
  defPar = node().Parent();
  defLPos = node().LocalPosition();
  node().SetActive(false);
}

void NormalFruit_Broken::Update() {
  if (node().Position().y < kLostBelow || field.Left(node(), 1)) CollectBrokenFruit();
}

void NormalFruit_Broken::CollectBrokenFruit() {
  field.Reset();
  node().SetActive(false);
  if (defPar) node().SetParent(defPar, Keep::Local);
  node().SetLocalPosition(defLPos);
  node().SetLocalAngles(Vec3(0));
  if (rigidbody) rigidbody->velocity = Vec2(0);
  onCollect();
}

// Ordinary fruit

void NormalFruit::InitAll() {
  Base::InitAll();
  body = node().Get<ThrowBody>();
  whole = node().Get<SpriteRenderer>();
  fruitBrokenList = node().GetAllBelow<NormalFruit_Broken>(Search::All);
  for (const Ref<NormalFruit_Broken>& piece : fruitBrokenList) {
    piece->Init();
    piece->onCollect.Add(this, &NormalFruit::OnCollectBrokenFruit);
  }
}

void NormalFruit::InitCycle() {
  Base::InitCycle();
  isShown = true;
  field.Reset();
  if (whole) whole->SetEnabled(true);
  if (const Ref<Collider> collider = node().Get<Collider>()) collider->SetEnabled(true);
  if (body) body->simulated = true;
  JoinGame(node());
  if (const Ref<CutFruitCtrl> game = CutFruitCtrl::Running()) game->screenFruits.push_back(Ref<NormalFruit>(this));
}

void NormalFruit::OnCollect() {
  Base::OnCollect();
  isCuted = false;
  RemoveFromScreen();
}

void NormalFruit::RemoveFromScreen() {
  if (const Ref<CutFruitCtrl> game = CutFruitCtrl::Running()) std::erase(game->screenFruits, Ref<NormalFruit>(this));
}

void NormalFruit::Update() {
  if (isShown && field.Left(node(), radius)) LeftField();
}

void NormalFruit::KnifeHit() {
  if (std::exchange(isCuted, true)) return;
  CutFruit();
}

GoData NormalFruit::LeaveWithSplash(const Ref<CutFruitCtrl>& game, int splashId) {
  PlayCutSound();
  RemoveFromScreen();
  if (!game) return {};
  return SpawnManager::CreateObject_Temp(splashId, game->node(), Vec3(Vec2(node().Position()), 0.6f));
}

void NormalFruit::CutFruit() {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  const GoData splash = LeaveWithSplash(game, CutFruitCtrl::juiceSplashEffect_baseId);
  if (const Ref<JuiceSplashEffect> effect = splash.Get<JuiceSplashEffect>()) effect->DoSplash(fruitColor, 2);
  PutAwayWhole();
  if (game) game->AddScoreHint(node(), true);
  FlyPieces(5, 10);
}

void NormalFruit::PutAwayWhole() {
  isShown = false;
  if (whole) whole->SetEnabled(false);
  if (const Ref<Collider> collider = node().Get<Collider>()) collider->SetEnabled(false);
  if (body) body->simulated = false;
}

void NormalFruit::FlyPieces(float minSpeed, float maxSpeed) {
  const Vec3 middle = node().Position();
  const Ref<Node> outside = node().Parent();
  for (const Ref<NormalFruit_Broken>& piece : fruitBrokenList) {
    Node& part = piece->node();
    part.SetActive(true);
    const Vec3 at = part.Position();
    const Vec3 offset = at - middle;
    const Vec3 way = glm::length(offset) > 1e-4f ? glm::normalize(offset) : Vec3(0, 1, 0);
    if (outside) part.SetParent(outside, Keep::World);
    part.SetPosition({Vec2(at), Random::Range(0.3f, 0.5f)});
    if (piece->rigidbody) {
      piece->rigidbody->velocity = Vec2(way) * Random::Range(minSpeed, maxSpeed);
      piece->rigidbody->angularVelocity = Random::Range(-150.f, 150.f);
    }
  }
}

void NormalFruit::LeftField() {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  RemoveFromScreen();
  isShown = false;
  if (game) {
    game->CreateMissX(Vec2(node().Position()));
    if (game->HP && game->HP->HP > 0) MyFlurry::LogEvent("切西瓜漏切水果的次数");
  }
  Park(*this);
  if (game && game->HP) game->HP->MinusHP(1);
}

void NormalFruit::OnCollectBrokenFruit() {
  for (const Ref<NormalFruit_Broken>& piece : fruitBrokenList) {
    if (piece->node().ActiveSelf()) return;
  }
  if (IsLive()) Park(*this);
}

// Watermelon

void Fruit_Watermelon::LeftField() {
  RemoveFromScreen();
  isShown = false;
  Park(*this);
}

void Fruit_Watermelon::CutFruit() {
  MyFlurry::LogEvent("切到大西瓜的次数");
  StartRoutine(CutWatermelon(), "CutWatermelon");
}

Task Fruit_Watermelon::CutWatermelon() {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  int slices = 0;
  double timer = 0, last = Time::RealNow();
  if (game) game->BulletTime(Vec2(node().Position()), true);
  float gravityScale = 1;
  if (body) {
    body->velocity = Vec2(0);
    body->angularVelocity = 0;
    gravityScale = std::exchange(body->gravityScale, 0.f);
  }
  const Ref<SliceHint> hint = SliceHint::CreateSliveHint(*this);
  const Ref<Collider> own = node().Get<Collider>();
  while (timer < kSliceSeconds) {
    const Vec2 knife = game && game->knifeTouch ? game->knifeTouch->KnifePos() : Vec2(KnifeTouch::kAway);
    const std::vector<Ref<Collider>> under = Physics::OverlapPointAll(knife);
    if (own && std::ranges::find(under, own) != under.end()) {
      AudioManager::Instance().PlaySound(SoundType::dragCut);
      if (timer > kShakeFrom) {
        if (const Ref<Camera> cam = SceneProperty::MainCam()) {
          Tweens::ShakePosition(cam->node(), Vec3(0.4f, 0.4f, 0), 0.2f, 10).SetRealTime();
        }
      }
      ++slices;
      if (game) game->totalScore += 1;
      if (hint) hint->SetHit(slices);
      co_await RealSeconds(kSliceGap);
    } else {
      co_await NextFrame();
    }
    timer += Time::RealNow() - last;
    last = Time::RealNow();
  }
  if (body) body->gravityScale = gravityScale;
  if (game) game->BulletTime(Vec2(0), false);
  if (hint) hint->SetTarWatermelon({});
  Burst();
}

void Fruit_Watermelon::Burst() {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  const GoData splash = LeaveWithSplash(game, CutFruitCtrl::baseId_juiceSplash_watermelon);
  if (const Ref<JuiceSplash_Watermelon> effect = splash.Get<JuiceSplash_Watermelon>()) effect->DoSplash();
  if (game) game->WriteScore();
  PutAwayWhole();
  ModuleManager::Get<VibrationModule>().TriggerHeavyImpact();
  FlyPieces(15, 20);
}

// Slice counter

Ref<SliceHint> SliceHint::CreateSliveHint(Fruit_Watermelon& watermelon) {
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  if (!game) return {};
  const Vec3 at{Vec2(watermelon.node().Position()), -1};
  const Ref<SliceHint> hint =
      SpawnManager::CreateObject_Temp(CutFruitCtrl::baseId_sliceHint, game->node(), at).Get<SliceHint>();
  if (hint) hint->SetTarWatermelon(Ref<Fruit_Watermelon>(watermelon));
  return hint;
}

void SliceHint::SetTarWatermelon(Ref<Fruit_Watermelon> watermelon) {
  Log::Info("SetTarWatermelon   {}", watermelon ? watermelon->node().Name() : std::string("null"));
  tarWatermelon = watermelon;
  if (watermelon) {
    if (sliceSR) sliceSR->SetEnabled(true);
    if (hitSR) hitSR->SetEnabled(false);
    for (const Ref<TextRenderer>& text : {hitText_1, hitText_2}) {
      if (text) text->SetEnabled(false);
    }
    StartRoutine(FitRotate(), "FitRotate");
    return;
  }
  StopRoutine("FitRotate");
  for (const Ref<TextRenderer>& text : {hitText_1, hitText_2}) {
    if (text) Tweens::Fade(*text, 0, 0.5f).SetDelay(1).SetEase(Ease::Linear);
  }
  if (sliceSR) Tweens::Fade(*sliceSR, 0, 0.5f).SetDelay(1).SetEase(Ease::Linear);
  if (hitSR) {
    Tweens::Fade(*hitSR, 0, 0.5f).SetDelay(1).SetEase(Ease::Linear).OnComplete(this, [this] { Park(*this); });
  } else {
    Park(*this);
  }
}

void SliceHint::OnCollect() {
  Base::OnCollect();
  for (const Ref<TextRenderer>& text : {hitText_1, hitText_2}) {
    if (text) text->color.a = 1;
  }
  for (const Ref<SpriteRenderer>& sprite : {sliceSR, hitSR}) {
    if (sprite) sprite->color.a = 1;
  }
}

Task SliceHint::FitRotate() {
  while (tarWatermelon) {
    const Vec3 at = tarWatermelon->node().Position();
    node().SetPosition({at.x, at.y + kHintAbove, node().Position().z});
    co_await NextFrame();
  }
}

void SliceHint::SetHit(int hitTimes) {
  if (sliceSR) sliceSR->SetEnabled(hitTimes < 2);
  if (hitSR) hitSR->SetEnabled(hitTimes > 1);
  for (const Ref<TextRenderer>& text : {hitText_1, hitText_2}) {
    if (!text) continue;
    text->SetEnabled(hitTimes > 1);
    text->SetText(std::to_string(hitTimes));
  }
  Tweens::Kill(node());
  node().SetLocalScale(Vec3(0));
  Tweens::Scale(node(), 1, 0.1f).SetEase(Ease::OutBack).SetRealTime();
}

// Watermelon splash

void JuiceSplash_Watermelon::DoSplash() {
  const std::vector<Ref<SpriteRenderer>> sprites = node().GetAllBelow<SpriteRenderer>(Search::All);
  for (const Ref<SpriteRenderer>& sprite : sprites) sprite->color.a = 1;
  // Our stand-in for its timeline: the drops burst out from the middle.
  node().SetLocalScale(Vec3(0.2f));
  Tweens::Scale(node(), 1, 0.25f).SetEase(Ease::OutBack);
  ThisDelayCall(this, delayTime, [this] {
    const std::vector<Ref<SpriteRenderer>> fading = node().GetAllBelow<SpriteRenderer>(Search::All);
    for (size_t i = 0; i < fading.size(); ++i) {
      Tween fade = Tweens::Fade(*fading[i], 0, 1).SetEase(Ease::Linear);
      if (i + 1 == fading.size()) fade.OnComplete(this, [this] { Park(*this); });
    }
  });
}

// Bomb

void Boom::InitAll() {
  Base::InitAll();
  body = node().Get<ThrowBody>();
}

void Boom::InitCycle() {
  Base::InitCycle();
  JoinGame(node());
  field.Reset();
  if (body) body->simulated = true;
}

void Boom::OnCollect() {
  Base::OnCollect();
  if (body) body->simulated = true;
}

void Boom::Update() {
  if (field.Left(node(), 1)) LeftField();
}

void Boom::LeftField() { Park(*this); }

void Boom::CutBoom() {
  if (!IsLive()) return;
  const Ref<CutFruitCtrl> game = CutFruitCtrl::Running();
  MyFlurry::LogEvent("切西瓜切炸弹的次数");
  AudioManager::Instance().PlaySound(SoundType::cutBoom);
  if (body) body->simulated = false;
  if (game) {
    SpawnManager::CreateObject_Temp(CutFruitCtrl::baseId_explosion04, game->node(), Vec3(Vec2(node().Position()), -1));
  }
  Park(*this);
  if (game) {
    game->ShakeCam();
    if (game->HP) game->HP->MinusHP(1);
  }
}

// Dead fish

void DeadFish::InitAll() {
  Base::InitAll();
  body = node().Get<ThrowBody>();
}

void DeadFish::InitCycle() {
  Base::InitCycle();
  JoinGame(node());
  field.Reset();
  isCut = false;
  if (body) body->simulated = true;
}

void DeadFish::OnCollect() {
  Base::OnCollect();
  if (body) body->simulated = true;
}

void DeadFish::Update() {
  if (!isCut && field.Left(node(), 1)) LeftField();
}

void DeadFish::LeftField() { Park(*this); }

void DeadFish::CutFish() {
  if (std::exchange(isCut, true)) return;
  if (body) body->simulated = false;
  Node& gas = gasPs ? gasPs->node() : node();
  const Vec3 at = node().Position();
  if (gasPs) {
    if (const Ref<Node> outside = node().Parent()) gas.SetParent(outside, Keep::World);
    gas.SetPosition(at);
    gas.SetActive(true);
    gasPs->Play();
  }
  node().SetPosition(kFishAway);
  ThisDelayCall(this, kGasSeconds, [this] {
    if (gasPs) {
      gasPs->node().SetParent(Ref<Node>(node()), Keep::Local);
      gasPs->node().SetLocalPosition(Vec3(0));
      gasPs->node().SetActive(false);
    }
    Park(*this);
  });
}

}  // namespace tt
