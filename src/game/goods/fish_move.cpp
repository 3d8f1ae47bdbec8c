/*
 * Swims a fish between random points of its water, with a pause at each. The Swimming routine runs
 * until a finger catches the fish or it is disabled, and letting go starts it again after a short
 * wait. The routine and its two tweens move the same node as the finger does, so they are stopped
 * together.
 */
#include "game/goods/fish_move.h"

#include "engine/core/random.h"
#include "engine/physics/geometry.h"

namespace tt {

DEFINE_TYPE(FishMoveRange);
DEFINE_TYPE(FishMove);

namespace {

/// An outline that its box all but misses must not hang the game.
constexpr int kMostTries = 100;
constexpr float kBobHeight = 0.1f;
/// How far the finger goes in a frame before the fish turns round.
constexpr float kTurnDistance = 0.01f;

}  // namespace

Vec3 FishMoveRange::GetNextPoint_World() const {
  std::vector<Vec2> outline;
  for (const Ref<Node>& corner : range_Tfs) outline.emplace_back(corner->Position());
  const Vec2 from = lRangePoint->Position(), to = rRangePoint->Position();
  // Draws points in the box until one falls inside the outline. After 100 misses the middle of the
  // box is used.
  for (int i = 0; i < kMostTries; ++i) {
    const Vec2 point = glm::mix(from, to, Vec2{Random::Unit(), Random::Unit()});
    if (IsInsidePolygon(point, outline)) return {point, 0};
  }
  return {(from + to) / 2.f, 0};
}

void FishMove::OnEnable() {
  // A fish enabled under a finger stays still; LetGo starts it later.
  mouseDown = HasFinger();
  if (!mouseDown) swimming = StartRoutine(Swimming());
}

void FishMove::Start() {
  Base::Start();
  onTouchDown.Add(this, &FishMove::Catch);
  // A tap ends here too, without TouchUp.
  onTouchUp.Add(this, &FishMove::LetGo);
}

Task FishMove::Swimming() {
  while (fishMoveRange) {
    const Vec2 target = fishMoveRange->GetNextPoint_Local(*node().Parent());
    // The speed is the same for near and far targets: 4 units at swimSpeed 2 take 2 seconds.
    const float seconds = glm::distance(Vec2(localPos()), target) / swimSpeed;
    SwimDirection(localPos().x < target.x);
    // The bob loops forever and moves y as well, so it has to end before the next leg begins.
    idleTween.Kill();
    moveTween = Tweens::LocalMove(node(), {target, localPos().z}, seconds).SetEase(Ease::InOutSine);
    co_await moveTween;

    idleTween = Tweens::LocalMoveY(node(), localPos().y + kBobHeight, Random::Range(0.7f, 1.2f))
                    .SetDelay(Random::Range(0.f, 0.3f))
                    .SetEase(Ease::InOutSine)
                    .SetLoops(kLoopForever, LoopType::Yoyo);
    co_await Seconds(Random::Range(3.f, 8.f));
  }
}

Task FishMove::SwimAfter(float seconds) {
  co_await Seconds(seconds);
  co_await Swimming();
}

void FishMove::StopSwimming() {
  swimming.Stop();
  moveTween.Kill();
  idleTween.Kill();
}

void FishMove::SwimDirection(bool isRight) {
  // The growing of a lift would turn it back.
  scaleTween.Kill();
  SetLocalScale(Vec3(isRight ? 1 : -1, 1, 1) * (mouseDown ? kCarriedScale : 1));
}

void FishMove::Catch() {
  mouseDown = true;
  lastTouchPos_W = startTouchPos_W;
  StopSwimming();
}

void FishMove::OnTouchDragMoving() {
  Base::OnTouchDragMoving();
  const float moved = touchPos_W.x - std::exchange(lastTouchPos_W, touchPos_W).x;
  // A movement of 0.01 or less keeps the old facing, so a resting finger does not make the fish
  // flicker.
  if (std::abs(moved) > kTurnDistance) SwimDirection(moved > 0);
}

void FishMove::TouchUp() {
  scaleTween = Tweens::Scale(node(), endlocalScale / kCarriedScale, kLiftSeconds);
  SetThisSortingOrder(0);
}

void FishMove::LetGo() {
  mouseDown = false;
  StopSwimming();
  // An inactive fish is left alone, since OnEnable starts it when it returns.
  if (IsActive()) swimming = StartRoutine(SwimAfter(Random::Range(1.f, 2.f)));
}

}  // namespace tt
