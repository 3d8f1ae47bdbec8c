#include "game/places/monster_restaurant/cannon_game.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/food.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(Kux_HaiMian);
DEFINE_TYPE(Kux_PcCtrl);
DEFINE_TYPE(Kux_paoche);
DEFINE_TYPE(Kux_shuimu);
DEFINE_TYPE(Toys_Bomb);

namespace {

constexpr std::string_view kShot = "dian", kIdle = "moren", kHit = "dazhong";
/// The name of the jellyfish's collider that a splash must land on.
constexpr std::string_view kJellyfishTarget = "2ceng138";
constexpr std::string_view kCannonPiece = "MonsterRestaurantPiece14", kJellyfishPiece = "MonsterRestaurantPiece13";
/// The jellyfish rises from below the water's bottom to above its top, in the game's space.
constexpr float kRiseBottomY = -21.66f, kRiseTopY = 21.66f;
/// A rise quicker than this many seconds is too quick to hit, and takes the standard time instead.
constexpr float kQuickestRise = 15, kStandardRise = 24.705881f;
/// How fast the jellyfish swims off with the gift, in units a second.
constexpr float kSwimOffSpeed = 8.5f;
// The sea window's half height and the jellyfish's, in the game's local units: its mask is 42 tall, its tap area 16.
constexpr float kWindowHalfHeight = 21, kJellyfishHalfHeight = 8;
constexpr float kSplashFadeSeconds = 1.5f;
constexpr int kSplashOrder = 2;
/// How far below a splash the jellyfish is looked for.
constexpr float kHitDepth = 0.1f;
/// A load rises a little over the mouth, then drops in, and shrinks to nothing as it goes.
constexpr float kLoadRise = 0.3f, kLoadRiseSeconds = 0.3f, kLoadDropSeconds = 0.2f, kLoadAcrossSeconds = 0.5f;
constexpr float kLoadShrinkDelay = 0.3f, kLoadShrinkSeconds = 0.5f;

void SetCamera(bool canUse) { MoveCam::Instance().SetCanUse(canUse); }

}  // namespace

Vec2 ClampMarker(Vec2 local, const MarkerLimits& limits) {
  const auto clamp = [](float value, float low, float high) {
    if (value > high) return high;
    if (value < low) return low;
    return value;
  };
  return {clamp(local.x, limits.minX, limits.maxX), clamp(local.y, limits.minY, limits.maxY)};
}

float BarrelTurn(Vec3 barrel, Vec3 marker) {
  // The barrel points straight at the marker. Measuring the angle between the two positions as seen from the world's
  // origin, and turning four times that way, only aims where a place stands about the origin, which ours do not: the
  // deck is 17 units to its left, where that angle is nearly nothing.
  const Vec2 toMarker = Vec2(marker) - Vec2(barrel);
  if (glm::length(toMarker) < 1e-6f) return 0;
  // The barrel is drawn with its mouth to the left.
  float turn = glm::degrees(std::atan2(toMarker.y, toMarker.x)) - 180;
  if (turn <= -180) turn += 360;
  return turn;
}

bool IsWhiteSplash(Color color) {
  const Color d = color - Color::White();
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

// The game

void Kux_HaiMian::Start() {
  Base::Start();
  leftPos = FindChild(node(), "left");
  rightPos = FindChild(node(), "right");
  EFFECT = FindChild(node(), "6haidao1_white");
  if (EFFECT) EFFECT->SetActive(false);
  if (collButton) {
    collButton->onTouchUp.Add(this, &Kux_HaiMian::OnTouchUp);
    collButton->onTouchClick.Add(this, &Kux_HaiMian::OnClick);
    vessel = collButton->node().GetBelow<Kux_paoche>(Search::All);
    skeletonAnimation = collButton->node().GetBelow<Skeleton>(Search::All);
  }
  if (skeletonAnimation) skeletonAnimation->onComplete.Add(this, &Kux_HaiMian::State_Complete);
  if (vessel) vessel->fire.Add(this, &Kux_HaiMian::OnChlidAdd);
  ResetPlay();
  isStart = true;
}

void Kux_HaiMian::OnEnable() {
  if (isStart) ResetPlay();
}

void Kux_HaiMian::ResetPlay() {
  if (!zhangyu || !leftPos || !rightPos) return;
  const float x = Random::Range(leftPos->LocalPosition().x, rightPos->LocalPosition().x);
  zhangyu->SetLocalPosition({x, kRiseBottomY, zhangyu->LocalPosition().z});
  if (const Ref<Kux_shuimu> jellyfish = zhangyu->Get<Kux_shuimu>()) jellyfish->PlayAni();
}

void Kux_HaiMian::OnTouchUp() {
  touchUP = true;
  if (collButton && collButton->zhunxing) posW = collButton->zhunxing->Position();
  color = Color::White();
  if (collButton) DontDestory::CollectFurniturePiece(std::string(kCannonPiece), collButton->pos());
  Fire();
  if (collButton) collButton->LockTouch();
}

void Kux_HaiMian::OnClick() {
  color = Color::White();
  Fire();
  if (collButton) collButton->LockTouch();
}

void Kux_HaiMian::OnChlidAdd(Goods& goods) {
  // The load is thrown away once this returns: its colour is read now.
  if (const Ref<Toys_Bomb> bomb = goods.node().Get<Toys_Bomb>()) {
    color = bomb->color;
  } else if (const Ref<Food> food = goods.node().Get<Food>()) {
    color = food->foodInfo().color;
  }
  Fire();
  if (collButton) collButton->canClick = false;
}

void Kux_HaiMian::Fire() {
  if (skeletonAnimation) skeletonAnimation->Play(kShot);
  if (vessel) vessel->SetVesselCanUse(false);
}

void Kux_HaiMian::State_Complete(TrackEntry& track) {
  if (track.Name() != kShot) return;
  if (vessel) vessel->SetVesselCanUse(true);
  if (skeletonAnimation) skeletonAnimation->Loop(kIdle);
  const Ref<Node> muzzle =
      vessel && vessel->node().ChildCount() > 0 ? Ref<Node>(&vessel->node().Child(0)) : Ref<Node>();
  if (muzzle) SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::activeRoom_Tf(), muzzle->Position());
  if (!isOpenGift && collButton) {
    collButton->canClick = true;
    collButton->isMyUp = true;
    collButton->UnlockTouch();
  }
  const Vec3 target = RandomTargetPoint();
  if (touchUP) {
    touchUP = false;
    Splash({posW.x, posW.y, node().Position().z}, !IsWhiteSplash(color));
  } else {
    Splash(target, !IsWhiteSplash(color));
  }
}

Vec3 Kux_HaiMian::RandomTargetPoint() const {
  if (!leftPos || !rightPos) return node().Position();
  const Vec3 a = leftPos->LocalPosition(), b = rightPos->LocalPosition();
  return node().ToWorld({Random::Range(std::min(a.x, b.x), std::max(a.x, b.x)),
                         Random::Range(std::min(a.y, b.y), std::max(a.y, b.y)), 0});
}

void Kux_HaiMian::Splash(Vec3 worldPoint, bool tint) {
  if (EFFECT) {
    // A copy of the splash, which fades and is then gone.
    Node& splash = Duplicate(*EFFECT, node());
    splash.SetLocalAngles(Vec3(0));
    splash.SetPosition(worldPoint);
    splash.SetActive(true);
    if (const Ref<SpriteRenderer> sprite = splash.Get<SpriteRenderer>()) {
      sprite->color = tint ? color : Color::White();
      sprite->sortingOrder = kSplashOrder;
      Tweens::Fade(*sprite, 0, kSplashFadeSeconds).OnComplete(this, [kept = Ref<Node>(&splash)] {
        if (kept) kept->Destroy();
      });
    }
  }
  OnFire(worldPoint);
}

void Kux_HaiMian::OnFire(Vec3 point) {
  for (const RayHit& hit : Physics::RaycastAll(Vec2(point), Physics::kDown, kHitDepth)) {
    if (hit.node().Name() == kJellyfishTarget) return ShowLiWu();
  }
  SetCamera(true);
}

void Kux_HaiMian::ShowLiWu() {
  if (isOpenGift) return;
  if (zhangyu) DontDestory::CollectFurniturePiece(std::string(kJellyfishPiece), zhangyu->Position());
  isOpenGift = true;
  MyFlurry::LogEvent("海怪打中水母的次数");
  if (const Ref<Kux_shuimu> jellyfish = zhangyu ? zhangyu->Get<Kux_shuimu>() : Ref<Kux_shuimu>()) jellyfish->StopMove();
  if (collButton) {
    collButton->canClick = false;
    collButton->isMyUp = false;
  }
  if (vessel) vessel->SetVesselCanUse(false);
}

void Kux_HaiMian::SetVessel() {
  isOpenGift = false;
  if (vessel) vessel->SetVesselCanUse(true);
  if (collButton) {
    collButton->canClick = true;
    collButton->UnlockTouch();
    collButton->isMyUp = true;
  }
  rearm.Kill();
  // A new jellyfish rises after a whole number of seconds, 3 or 4.
  rearm = Tweens::After(*this, static_cast<float>(Random::Range(3, 5)), [this] { ResetPlay(); });
}

// The aim

void Kux_PcCtrl::Start() {
  Base::Start();
  vessel = node().GetBelow<Vessel>(Search::All);
  skeletonAnimation = node().GetBelow<Skeleton>(Search::All);
  onTouchDown.Add(this, &Kux_PcCtrl::OnTouchDown);
  onTouchUp.Add(this, &Kux_PcCtrl::OnTouchUP);
  if (zhunxing) zhunxing->SetActive(false);
}

void Kux_PcCtrl::OnTouchDown() {
  if (!canClick) return;
  canClick = false;
  if (zhunxing) zhunxing->SetLocalPosition(startPos);
  touchStart = touchPos_W;
  SetCamera(false);
}

void Kux_PcCtrl::OnTouchDrag() {
  if (!zhunxing) return;
  zhunxing->SetActive(true);
  const Vec3 moved = touchPos_W - touchStart;
  touchStart = touchPos_W;
  zhunxing->SetPosition(zhunxing->Position() + Vec3(moved.x, moved.y, 0));
  const Vec3 local = zhunxing->LocalPosition();
  const Vec2 kept = ClampMarker({local.x, local.y}, {minX, maxX, minY, maxY});
  zhunxing->SetLocalPosition({kept.x, kept.y, local.z});
  if (rotTransForm) rotTransForm->SetAngles({0, 0, BarrelTurn(rotTransForm->Position(), zhunxing->Position())});
}

void Kux_PcCtrl::OnTouchUP() {
  if (zhunxing) zhunxing->SetActive(false);
  SetCamera(true);
}

void Kux_PcCtrl::OpenClick(bool isOpen) {
  if (vessel) vessel->SetVesselCanUse(isOpen);
  canClick = isOpen;
  UnlockTouch();
}

// The mouth

bool Kux_paoche::CanInVessel(Goods& goods) {
  if (!goods.node().Get<Toys_Bomb>() && !goods.node().Get<Food>()) return false;
  return Base::CanInVessel(goods);
}

void Kux_paoche::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  MyFlurry::LogEvent("海怪大炮放炮弹的次数");
  const Vec3 muzzle = node().ChildCount() > 0 ? node().Child(0).Position() : pos();
  // A goods in the cannon is held only for the shot: the lock is not saved, and the load is gone before the next save.
  goods.LockTouch();
  goods.moveY_Tween = Sequence(goods)
                          .Append(Tweens::MoveY(goods.node(), muzzle.y + kLoadRise, kLoadRiseSeconds))
                          .Append(Tweens::MoveY(goods.node(), muzzle.y, kLoadDropSeconds).SetEase(Ease::InQuad));
  goods.moveX_Tween = Tweens::MoveX(goods.node(), muzzle.x, kLoadAcrossSeconds);
  goods.scaleTween = Tweens::Scale(goods.node(), 0, kLoadShrinkSeconds)
                         .SetDelay(kLoadShrinkDelay)
                         .OnComplete(this, [this, load = Ref<Goods>(&goods)] {
                           if (!load) return;
                           DontDestory::CollectFurniturePiece(std::string(kCannonPiece), pos());
                           fire(*load);
                           // Fired, it is used up: thrown away (the goods hears its own `onInTrash`), but only now
                           // that the shot has read its colour.
                           if (load) load->onInTrash();
                         });
}

// The jellyfish

void Kux_shuimu::Start() {
  Base::Start();
  skeletonAnimation = node().GetBelow<Skeleton>(Search::All);
  if (skeletonAnimation) skeletonAnimation->onComplete.Add(this, &Kux_shuimu::OnComplete);
  onTouchDown.Add(this, [this] {
    if (ClickItem) ClickItem->SetPosition(startTouchPos_W);
    if (const Ref<Kux_HaiMian> game = node().GetAbove<Kux_HaiMian>()) game->ClickFire();
  });
}

// The jellyfish is seen only through the sea window. Where the window hides it, over the cannon below and the wall
// above, a finger is not to find it: it takes a touch only while the whole of its tap area lies inside the window.
void Kux_shuimu::Update() {
  Base::Update();
  canTouch = std::abs(node().LocalPosition().y) <= kWindowHalfHeight - kJellyfishHalfHeight;
}

void Kux_shuimu::PlayAni() {
  if (time < kQuickestRise) time = kStandardRise;
  moveY.Kill();
  moveY = Tweens::LocalMoveY(node(), kRiseTopY, time).SetEase(Ease::Linear).OnComplete(this, [this] {
    if (const Ref<Kux_HaiMian> game = node().GetAbove<Kux_HaiMian>()) game->ResetPlay();
  });
}

void Kux_shuimu::StopMove() {
  moveY.Kill();
  if (skeletonAnimation) skeletonAnimation->Play(kHit);
}

void Kux_shuimu::StopMoveDT() { moveY.Kill(); }

void Kux_shuimu::ShowGiftBox(bool shown) {
  if (!skeletonAnimation) return;
  if (const Ref<Slot> box = skeletonAnimation->FindSlot("liwuhe"))
    box->SetTint(shown ? Color::White() : Color::Clear());
}

void Kux_shuimu::OnComplete(TrackEntry& track) {
  if (track.Name() != kHit) return;
  moveY.Kill();
  ShowGiftBox(false);
  const float seconds = std::max(0.f, (kRiseTopY - pos().y) / kSwimOffSpeed);
  moveY = Tweens::LocalMoveY(node(), kRiseTopY, seconds).OnComplete(this, [this] {
    ShowGiftBox(true);
    Vec3 local = node().LocalPosition();
    local.y = kRiseBottomY;
    node().SetLocalPosition(local);
  });
  if (skeletonAnimation) skeletonAnimation->Loop(kIdle);
  SetCamera(true);
  GameUI::ShowUI(UIPanelEnum::UI_GiftHG2);
}

}  // namespace tt
