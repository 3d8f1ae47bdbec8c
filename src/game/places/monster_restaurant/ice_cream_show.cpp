/*
 * Moves the machine's display balls by tweens and lets them step when the row is at rest.
 * `Qob_ShowBallTool` collects the items, staggers their roll-in with a routine and tells each
 * whether it is the front one; the items move themselves and report back through `SetAtRest`.
 * `canUpdata` guards the row: a roll-in or a step clears it, and the last ball in, or the front
 * ball once it has gone round, sets it again.
 */
#include "game/places/monster_restaurant/ice_cream_show.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/places/monster_restaurant/ice_cream.h"

namespace tt {

DEFINE_TYPE(Qob_ShowBallItem);
DEFINE_TYPE(Qob_ShowBallTool);

namespace {

/// The wait between two balls of a roll-in.
constexpr double kRollInGap = 0.36;
/// The front ball counts as at the front this near its place.
constexpr float kFrontReach = 0.2f;
/// How far a ball turns as it goes round to the back, and as it moves one place on.
constexpr float kRoundTurn = 120;
constexpr float kStepTurn = 30;
constexpr const char* kRolling = "BallShowAnimaShow";
constexpr const char* kResting = "BallShowAnimaIdle";

void SetLocalX(Node& node, float x) {
  Vec3 at = node.LocalPosition();
  at.x = x;
  node.SetLocalPosition(at);
}

}  // namespace

// A ball

void Qob_ShowBallItem::OnCreate() {
  if (const Ref<Node> picture = node().Find("ballpic")) theSpr = picture->Get<SpriteRenderer>();
  theTool = node().GetAbove<Qob_ShowBallTool>();
}

void Qob_ShowBallItem::OnDestroy() { Kill(); }

void Qob_ShowBallItem::Kill() {
  move.Kill();
  turn.Kill();
}

void Qob_ShowBallItem::Play(const char* animation) {
  const Ref<Skeleton> skeleton = node().Get<Skeleton>();
  if (!skeleton || !skeleton->HasAnimation(animation)) return;
  skeleton->SetEnabled(true);  // a step of the row stills it
  skeleton->Play(animation, true);
}

void Qob_ShowBallItem::ShowBallFun(SpritePtr picture, float targetX, bool isLast) {
  Play(kRolling);
  if (theSpr) theSpr->sprite = std::move(picture);
  Kill();
  SetLocalX(node(), Qob_ShowBallTool::kEntranceX);
  const float seconds = std::abs(targetX - Qob_ShowBallTool::kEntranceX) * speedNum;
  move = Tweens::LocalMoveX(node(), targetX, seconds).SetEase(Ease::Linear).OnComplete(this, [this, isLast] {
    Play(kResting);
    // With the default numbers each ball starts 0.36 seconds after the one before but travels 0.95
    // * 0.2 = 0.19 seconds less, so it arrives 0.17 seconds later, and the last to start is also
    // the last to arrive.
    if (isLast && theTool) theTool->SetAtRest();
  });
}

void Qob_ShowBallItem::StepFun(bool isFront) {
  Kill();
  Vec3 angles = node().LocalAngles();
  if (isFront) {
    Log::Info("完成1");
    SetLocalX(node(), Qob_ShowBallTool::kEntranceX);
    const float toX = theTool ? theTool->targetXLast : 0;
    // From 10 to 6.46 is 3.54 units, or 0.708 seconds, against 0.19 for the other balls' step. The
    // front ball therefore finishes last, which is why it reports the row at rest.
    const float seconds = speedNum * std::abs(toX - Qob_ShowBallTool::kEntranceX);
    angles.z += kRoundTurn;
    turn = Tweens::LocalRotate(node(), angles, seconds, Turn::Exact).SetEase(Ease::Linear);
    move = Tweens::LocalMoveX(node(), toX, seconds).SetEase(Ease::Linear).OnComplete(this, [this] {
      Log::Info("完成2");
      if (theTool) theTool->SetAtRest();
      Play(kResting);
    });
    return;
  }
  const float seconds = speedNum * Qob_ShowBallTool::kSpacing;
  angles.z += kStepTurn;
  turn = Tweens::LocalRotate(node(), angles, seconds, Turn::Exact).SetEase(Ease::Linear);
  // The goal is counted from where the ball is now, so a step begun in mid-move would leave it off
  // its place for good; `canUpdata` prevents that.
  move = Tweens::LocalMoveX(node(), node().LocalPosition().x - Qob_ShowBallTool::kSpacing, seconds)
             .SetEase(Ease::Linear)
             .OnComplete(this, [this] { Play(kResting); });
}

// The row

void Qob_ShowBallTool::OnCreate() {
  for (const Ref<Qob_ShowBallItem>& ball : node().GetAllBelow<Qob_ShowBallItem>()) {
    // The search can return the tool's own node, which is no ball of the row. The order found here
    // is the order of the places, from `targetXFirst` on.
    if (&ball->node() != &node()) ballArr.push_back(ball);
  }
}

void Qob_ShowBallTool::OnDestroy() { theCor.Stop(); }

void Qob_ShowBallTool::ShowBallFun(int colour) {
  canUpdata = false;
  theCor.Stop();
  theCor = StartRoutine(RollIn(colour));
}

Task Qob_ShowBallTool::RollIn(int colour) {
  // The whole old row goes back to the entrance first; otherwise balls in the old colour would
  // stay in view until their turn came.
  for (const Ref<Qob_ShowBallItem>& ball : ballArr) {
    if (!ball) continue;
    ball->Kill();
    SetLocalX(ball->node(), kEntranceX);
  }
  for (size_t i = 0; i < ballArr.size(); ++i) {
    const int face = Random::Range(1, IceCream::kFaceCount + 1);
    const size_t picture = static_cast<size_t>(IceCream::BallIndex(colour, face));
    SpritePtr look = picture < ballPics.size() ? ballPics[picture] : SpritePtr{};
    if (ballArr[i]) {
      ballArr[i]->ShowBallFun(look, targetXFirst + static_cast<float>(i) * kSpacing, i + 1 == ballArr.size());
    }
    co_await Seconds(kRollInGap);
  }
}

void Qob_ShowBallTool::UpdateBallFun() {
  if (!canUpdata) return;
  canUpdata = false;
  for (const Ref<Qob_ShowBallItem>& ball : ballArr) {
    if (!ball) continue;
    if (const Ref<Skeleton> skeleton = ball->node().Get<Skeleton>()) skeleton->SetEnabled(false);
    // Places are 0.95 apart, so a reach of 0.2 allows for small drift without taking the second
    // ball for the front one.
    ball->StepFun(std::abs(ball->node().LocalPosition().x - targetXFirst) <= kFrontReach);
  }
}

}  // namespace tt
