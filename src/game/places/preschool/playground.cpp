#include "game/places/preschool/playground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/sound.h"
#include "game/goods/goods.h"
#include "game/props/seats.h"
#include "game/services/analytics.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Preschool_HuaTi);
DEFINE_TYPE(Preschool_QiaoQiaoBan);
DEFINE_TYPE(Preschool_yy);
DEFINE_TYPE(Preschool_QQClick);

namespace {

constexpr float kSlideSeconds = 1;

/// The board's turn to its first end when two sit down, and each half of the rocking after it.
constexpr float kRockSeconds = 1;
/// The board's angle is worked out from its node's, so a board that has come to rest at its left end may read a hair
/// above 0 and still counts as there.
constexpr float kAtEnd = 1e-4f;
/// Our drawing is level halfway through the board's swing, so the node turns this far either side of it. Our world's
/// angles run anticlockwise, and the board's from its left end down, so they are of opposite sign.
constexpr float kLevelAngle = Preschool_QiaoQiaoBan::kTopAngle / 2;

/// Each swing of the bridge, and its turn back to rest.
constexpr float kSwingSeconds = 0.5f;
/// How far each part swings either side, in degrees. Our bridge is short, so it swings further than a long one would
/// need to for the wobble to be seen.
constexpr float kSwingDegrees = 4;

constexpr float kPopSeconds = 0.5f;

}  // namespace

// The slide

void Preschool_HuaTi::Start() {
  if (!vessel) vessel = node().Get<Vessel>();
  if (vessel) vessel->onChildAddedFin.Add(this, &Preschool_HuaTi::SlideDown);
}

void Preschool_HuaTi::SlideDown(Goods& goods) {
  if (!endPos) return;
  MyFlurry::LogEvent("幼儿园滑梯的点击次数");
  // A lock rather than the lasting switch: a save taken on the way down must not leave her untouchable for good.
  goods.LockTouch();
  PlaySound(SoundType::Preschool_huati);
  const Ref<Goods> rider = &goods;
  MoveT =
      Tweens::Move(goods.node(), endPos->Position(), kSlideSeconds).OnComplete(this, [this, rider] { Land(rider); });
}

void Preschool_HuaTi::Land(Ref<Goods> goods) {
  if (!goods) return;
  goods->UnlockTouch();
  goods->OutVessel(true);
  goods->HitVessel(Vec2(goods->node().Position()));
}

// The seesaw

void Preschool_QiaoQiaoBan::Start() {
  const auto watch = [this](Chair* seat, bool& flag) {
    if (!seat) return;
    seat->onChildAdded.Add(this, [this, &flag](Goods&) {
      MyFlurry::LogEvent("幼儿园跷跷板的点击次数");
      SeatChanged(flag, true);
    });
    seat->onChildRemoved.Add(this, [this, &flag](Goods&) { SeatChanged(flag, false); });
  };
  watch(LeftV.get(), leftEnter);
  watch(RightV.get(), RightEnter);
}

void Preschool_QiaoQiaoBan::SeatChanged(bool& flag, bool taken) {
  flag = taken;
  RotMove();
}

float Preschool_QiaoQiaoBan::Angle() const {
  return RotItem ? std::clamp(kLevelAngle - RotItem->LocalAngles().z, 0.f, kTopAngle) : 0;
}

void Preschool_QiaoQiaoBan::SetAngle(float angle) {
  Vec3 angles = RotItem->LocalAngles();
  angles.z = kLevelAngle - angle;
  RotItem->SetLocalAngles(angles);
}

Tween Preschool_QiaoQiaoBan::TurnTo(float angle, float seconds) {
  return Tweens::To(
      *RotItem, [this] { return Angle(); }, [this](float a) { SetAngle(a); }, angle, seconds);
}

void Preschool_QiaoQiaoBan::RotMove() {
  if (!RotItem) return;
  RotT.Kill();
  const float z = Angle();
  if (leftEnter && RightEnter) {
    const float end = z < kAtEnd ? kTopAngle : 0;
    RotT = TurnTo(end, kRockSeconds).OnComplete(this, [this, z] {
      RotT = TurnTo(z, kRockSeconds).SetEase(Ease::Linear).SetLoops(kLoopForever, LoopType::Yoyo);
    });
  } else if (leftEnter) {
    RotT = TurnTo(0, z / kTopAngle);
  } else if (RightEnter) {
    RotT = TurnTo(kTopAngle, (kTopAngle - z) / kTopAngle);
  }
}

// The bridge

void Preschool_yy::Start() {
  Base::Start();
  if (!chair) chair = node().GetBelow<Vessel>(Search::All);
  if (chair) {
    chair->onChildAdded.Add(this, [this](Goods&) { Move(); });
    chair->onChildRemoved.Add(this, [this](Goods&) { EndMove(); });
  }
  onTouchClick.Add(this, &Preschool_yy::Tapped);
}

void Preschool_yy::Tapped() {
  MyFlurry::LogEvent("幼儿园吊桥的点击次数");
  iscanMove ? Move() : EndMove();
  iscanMove = !iscanMove;
}

void Preschool_yy::Swing(Tween& tween, Node& part, float angle) {
  tween.Kill();
  const Ref<Node> swinging = &part;
  tween = Tweens::LocalRotate(part, {0, 0, angle}, kSwingSeconds).OnComplete(this, [&tween, swinging, angle] {
    if (!swinging) return;
    tween = Tweens::LocalRotate(*swinging, {0, 0, -angle}, kSwingSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(kLoopForever, LoopType::Yoyo);
  });
}

void Preschool_yy::Move() {
  MyFlurry::LogEvent("幼儿园吊桥的放人次数");
  iscanMove = true;
  const float angle = canLeft ? kSwingDegrees : -kSwingDegrees;
  if (MoveItem1) Swing(Move1, *MoveItem1, angle);
  if (MoveItem2) Swing(Move2, *MoveItem2, angle);
  if (MoveItem3) Swing(Move3, *MoveItem3, angle);
  canLeft = !canLeft;
}

void Preschool_yy::EndMove() {
  canMove = false;
  const auto settle = [](Tween& tween, const Ref<Node>& part) {
    tween.Kill();
    if (part) tween = Tweens::LocalRotate(*part, Vec3(0), kSwingSeconds);
  };
  settle(Move1, MoveItem1);
  settle(Move2, MoveItem2);
  settle(Move3, MoveItem3);
}

// The balloon

void Preschool_QQClick::Start() {
  Base::Start();
  if (node().ChildCount() > 0) effectObj = &node().Child(0);
  if (node().ChildCount() > 1) SrObj = &node().Child(1);
  onTouchClick.Add(this, &Preschool_QQClick::Pop);
}

void Preschool_QQClick::Pop() {
  if (NoClick) return;
  if (!soundTypes.empty()) PlaySound(Random::Pick(soundTypes));
  if (effectObj) {
    for (Node* piece : effectObj->Children()) {
      if (piece->ChildCount() == 0) continue;
      Node& bit = piece->Child(0);
      Tweens::LocalMove(bit, POS, kPopSeconds);
      if (const Ref<SpriteRenderer> look = bit.Get<SpriteRenderer>()) Tweens::Fade(*look, 0, kPopSeconds);
    }
    effectObj->SetActive(true);
  }
  NoClick = true;
  if (SrObj) SrObj->SetActive(false);
  if (const Ref<BoxCollider> box = node().Get<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace tt
