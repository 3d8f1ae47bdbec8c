#include "game/minigames/merge_cat/cat_ball.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/sound.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/minigames/merge_cat/merge_cat_ctrl.h"
#include "game/minigames/merge_cat/merge_cat_rules.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(CatBall);
DEFINE_TYPE(BallMove);
DEFINE_TYPE(BallWheel);

namespace {

/// Balls closer than this beyond their two radii still count as touching.
constexpr float kTouchSlack = 0.04f;
constexpr float kMergeSlide = 0.05f;
constexpr float kGrowSeconds = 0.6f;
/// Where the ball in hand is held, and how far below it the guide line looks for where it will land.
constexpr float kHoldY = 4.3f;  // lower than 5, so that a large ball is seen whole on our screen
constexpr float kLineReach = 100;
/// The wheel's rim turns this many degrees for each unit that it slides the ball.
constexpr float kWheelTurnPerUnit = -90;

}  // namespace

// The ball

void CatBall::Init(int newSize) {
  mergeCatCtrl = MiniGameCtrl::instance.As<MergeCatCtrl>();
  circleColl2D = node().Get<CircleCollider>();
  rigidbody2D = node().Get<RigidBody>();
  SR = node().Child(0).Get<SpriteRenderer>();
  if (rigidbody2D) rigidbody2D->onContact.Add(this, &CatBall::OnContact);
  ChangeBallSize(newSize);
}

void CatBall::ChangeBallSize(int newSize) {
  size = newSize;
  if (!mergeCatCtrl || !SR || size < 0 || size >= int(mergeCatCtrl->ballConfigs.size())) return;
  SR->sprite = mergeCatCtrl->ballConfigs[size].ballSpr;
  if (circleColl2D) circleColl2D->radius = SR->LocalBounds().Width() / 2;
  if (rigidbody2D) rigidbody2D->RefreshShape();
}

bool CatBall::IsSimulated() const { return rigidbody2D && rigidbody2D->Enabled(); }

void CatBall::SetSimulated(bool simulated) {
  if (rigidbody2D) rigidbody2D->SetEnabled(simulated);
}

float CatBall::Radius() const { return circleColl2D ? circleColl2D->radius : 0; }

float CatBall::Speed() const { return rigidbody2D && IsSimulated() ? glm::length(rigidbody2D->Velocity()) : 0; }

void CatBall::OnContact(const Contact& contact) {
  if (!mergeCatCtrl || !contact.other || contact.touchesTrigger) return;
  const Ref<CatBall> other = contact.other->node().Get<CatBall>();
  const bool onFloor = Ref<Collider>(mergeCatCtrl->cageBottomColl2D) == contact.other;
  if (!isHitOthers && (other || onFloor)) Land();
  if (!other) return;
  if (std::ranges::find(hitedBallList, other) == hitedBallList.end()) hitedBallList.push_back(other);
  DecMergeBall();
}

void CatBall::Land() {
  if (SR) {
    Tweens::Kill(SR->node());
    Sequence squash(*this);
    squash.Append(Tweens::Scale(SR->node(), 1.1f, 0.18f))
        .Append(Tweens::Scale(SR->node(), 0.9f, 0.18f).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(SR->node(), 1.0f, 0.24f).SetEase(Ease::InOutSine));
  }
  isHitOthers = true;
  const auto told = std::exchange(onhitOthers, {});
  for (const auto& each : told) each(*this);
}

void CatBall::DecMergeBall() {
  if (!mergeCatCtrl) return;
  const int sizes = int(mergeCatCtrl->ballConfigs.size());
  for (size_t i = 0; i < hitedBallList.size();) {
    const Ref<CatBall> other = hitedBallList[i];
    if (!other || other->node().IsDoomed() || !other->node().ActiveInHierarchy()) {
      hitedBallList.erase(hitedBallList.begin() + i);
      continue;
    }
    if (other->size == size && IsSimulated() && other->IsSimulated() && !isMerging && !other->isMerging &&
        size + 1 < sizes) {
      DoMergeBall(other);
      return;
    }
    ++i;
  }
}

void CatBall::DoMergeBall(Ref<CatBall> tarBall) {
  PlaySound(SoundType::ballMerge);
  isMerging = true;
  tarBall->isMerging = true;
  SetSimulated(false);
  node().SetParent(&tarBall->node());
  if (tarBall->SR) {
    Tweens::Kill(tarBall->SR->node());
    tarBall->SR->node().SetLocalScale(Vec3(0));
    Tweens::Scale(tarBall->SR->node(), 1.0f, kGrowSeconds).SetEase(mergeCatCtrl->ballScaleEase);
  }
  Tweens::LocalMove(node(), Vec3(0), kMergeSlide).OnComplete(this, [this, tarBall] {
    if (!tarBall || !mergeCatCtrl) return node().Destroy();
    const int newSize = size + 1;
    size = newSize;
    tarBall->ChangeBallSize(newSize);
    mergeCatCtrl->mergedMaxBall = std::max(mergeCatCtrl->mergedMaxBall, newSize);
    tarBall->isMerging = false;
    mergeCatCtrl->AddScoreHint(tarBall, true);
    const GoData puff = SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, {}, tarBall->node().Position());
    if (const Ref<Effect> effect = puff.Get<Effect>(); effect && effect->ps) {
      const Ref<ParticleSystem> ps = effect->ps;
      const Color before = ps->startColor;
      ps->startColor = mergeCatCtrl->ballConfigs[newSize].color;
      effect->onCollect.Add(effect.get(), [ps, before] {
        if (ps) ps->startColor = before;
      });
    }
    node().Destroy();
    if (newSize + 1 == int(mergeCatCtrl->ballConfigs.size())) {
      mergeCatCtrl->WinGame(tarBall);
    } else {
      tarBall->DecMergeBall();
    }
  });
}

void CatBall::Update() {
  if (!mergeCatCtrl || !IsSimulated()) return;
  ForgetPartedBalls();
  FollowBands();
}

void CatBall::ForgetPartedBalls() {
  std::erase_if(hitedBallList, [this](const Ref<CatBall>& other) {
    if (!other || !other->IsSimulated()) return false;  // met and dropped by DecMergeBall
    const float apart = glm::distance(Vec2(node().Position()), Vec2(other->node().Position()));
    return apart > Radius() + other->Radius() + kTouchSlack;
  });
}

void CatBall::FollowBands() {
  const auto follow = [this](const Ref<Collider>& band, bool& inside, auto add, auto remove) {
    const bool now = band && circleColl2D && circleColl2D->Overlaps(*band);
    if (now == inside) return;
    inside = now;
    (mergeCatCtrl.get()->*(now ? add : remove))(*this);
  };
  follow(mergeCatCtrl->topEdgeColl2D, inTopEdge, &MergeCatCtrl::AddHitTopEdge, &MergeCatCtrl::RemoveHitTopEdge);
  follow(mergeCatCtrl->topEdgeWarningColl2D, inTopEdgeWarning, &MergeCatCtrl::AddHitTopEdgeWarning,
         &MergeCatCtrl::RemoveHitTopEdgeWarning);
}

// The wheel

BallWheel::BallWheel() { touchDownSoundType = SoundType::none; }

// The aiming control

BallMove::BallMove() { touchDownSoundType = SoundType::none; }

void BallMove::Start() {
  TouchItem::Start();
  mergeCatCtrl = MiniGameCtrl::instance.As<MergeCatCtrl>();
  lineRenderer = node().Child("lineRender").Get<LineRenderer>();
  if (wheel) wheelCenter = wheel->node().Find("center");
  onTouchDown.Add(this, &BallMove::OnTouchDown);
  onTouchUp.Add(this, &BallMove::OnTouchUp);
  if (wheel) {
    wheel->onTouchDrag.Add(this, &BallMove::WheelTouchDrag);
    wheel->onTouchUp.Add(this, &BallMove::WheelTouchUp);
  }
  // Our frame loop steps at a fixed rate of its own, so there is no frame rate to raise for the falling balls.
}

void BallMove::Show(bool show) {
  shown = show;
  if (lineRenderer) lineRenderer->node().SetActive(false);
}

void BallMove::OnTouchDown() {
  if (canUse) SetCatBallPos(touchPos_W);
}

void BallMove::OnTouchDrag() {
  if (canUse) SetCatBallPos(touchPos_W);
}

void BallMove::OnTouchUp() {
  if (canUse) Drop();
}

void BallMove::Drop() {
  if (!mergeCatCtrl || !shown) return;
  mergeCatCtrl->ReleaseBall();
  Show(false);
}

bool BallMove::WheelMayAct() const { return canUse && !HasFinger() && shown; }

void BallMove::WheelTouchDrag() {
  if (!WheelMayAct() || !wheel || !wheelCenter || !mergeCatCtrl || !mergeCatCtrl->readyCatBall) return;
  const Vec2 centre = wheelCenter->Position();
  const Ref<Collider> rim = wheel->this_Coll2D();
  const float radius = rim ? rim->Bounds().Width() / 2 : 1;
  const float step = MergeCat::WheelStep(wheel->touchPos_W, centre, radius, moveSpeed, Time::Delta());
  if (step == 0) return;
  SetCatBallPos(mergeCatCtrl->readyCatBall->node().Position() + Vec3(step, 0, 0));
  wheelCenter->SetLocalAngles(wheelCenter->LocalAngles() + Vec3(0, 0, step * kWheelTurnPerUnit));
}

void BallMove::WheelTouchUp() {
  if (WheelMayAct()) Drop();
}

void BallMove::SetCatBallPos(Vec3 pos) {
  if (!mergeCatCtrl || !mergeCatCtrl->readyCatBall || !shown) return;
  CatBall& ball = *mergeCatCtrl->readyCatBall;
  if (lineRenderer) lineRenderer->node().SetActive(true);
  const Ref<Collider> area = this_Coll2D();
  const float halfWidth = area ? area->Bounds().Width() / 2 : 0;
  const float x = MergeCat::ClampAim(pos.x, node().Position().x, halfWidth, ball.Radius());
  // The game is laid out about its own origin, wherever the view has put it.
  const float holdY = mergeCatCtrl->node().Position().y + kHoldY;
  ball.node().SetPosition({x, holdY, ball.node().Position().z});
  if (!lineRenderer || lineRenderer->points.size() < 2) return;
  lineRenderer->worldSpace = true;
  lineRenderer->points[0] = {x, holdY};
  for (const RayHit& hit : Physics::RaycastAll({x, holdY}, Physics::kDown, kLineReach)) {
    const Ref<CatBall> hitBall = hit.node().Get<CatBall>();
    if (hitBall == Ref<CatBall>(&ball)) continue;
    const bool isFloor = Ref<Collider>(mergeCatCtrl->cageBottomColl2D) == hit.collider;
    if (hitBall || isFloor) {
      lineRenderer->points[1] = hit.point;
      break;
    }
  }
}

void BallMove::SetCanUse(bool use) {
  canUse = use;
  if (use) return;
  if (HasFinger()) TouchFrame::RemoveTouchItem_Up(*this, true);
  if (wheel && wheel->HasFinger()) TouchFrame::RemoveTouchItem_Up(*wheel, true);
}

}  // namespace tt
