/*
 * Keeps three kinds of scenery fish moving without end. Port_FishMove runs a routine, started on
 * enabling and stopped on disabling, that swims to a random point inside an outline and bobs there
 * before the next. Palace_BGFish crosses between two x positions, each finished tween starting the
 * next crossing. DG_FishCurrent rolls its distances and times once and then repeats the same darts
 * about its starting place. All of them turn by the sign of their x scale.
 */
#include "game/props/swimming_fish.h"

#include "engine/core/random.h"
#include "engine/physics/geometry.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(Port_FishMoveRange);
DEFINE_TYPE(Port_FishMove);
DEFINE_TYPE(Palace_BGFish);
DEFINE_TYPE(DG_FishCurrent);

namespace {

/// An outline that its box all but misses must not hang the game.
constexpr int kMostTries = 100;
constexpr float kBobDelay = 0.3f;
constexpr float kRestSeconds[2] = {3, 8};
constexpr float kCrossingSpeed[2] = {0.5f, 2};

// Sets the sign from the absolute value, so asking twice for the same side changes nothing: -2
// facing right becomes 2 and stays 2.
void Face(Node& fish, bool right) {
  Vec3 scale = fish.LocalScale();
  scale.x = right ? std::abs(scale.x) : -std::abs(scale.x);
  fish.SetLocalScale(scale);
}

}  // namespace

// A point of the water

Vec3 Port_FishMoveRange::GetNextPoint() {
  // The corners are read once and kept, so moving them after the first points are found does not
  // change the outline.
  if (range_V3s.empty()) {
    for (const Ref<Node>& corner : range_Tfs) {
      if (corner) range_V3s.emplace_back(corner->LocalPosition());
    }
  }
  if (!lRangePoint || !rRangePoint) return Vec3(0);
  const Vec2 from = lRangePoint->LocalPosition(), to = rRangePoint->LocalPosition();
  for (int i = 0; i < kMostTries; ++i) {
    // Each axis gets its own random share, so points spread over the whole box: from (0, 0) to
    // (10, 4), shares of 0.5 and 0.25 give (5, 1). Points outside the outline are thrown away and
    // drawn again.
    const Vec2 point = glm::mix(from, to, Vec2{Random::Unit(), Random::Unit()});
    if (IsInsidePolygon(point, range_V3s)) return {point, 0};
  }
  return {(from + to) / 2.f, 0};
}

// The fish that potters about its water

void Port_FishMove::OnEnable() { swimming = StartRoutine(Swim()); }

void Port_FishMove::OnDisable() {
  swimming.Stop();
  // The bob loops for ever, so it has to be ended here along with the routine.
  idleTween.Kill();
  moveTween.Kill();
}

Task Port_FishMove::Swim() {
  while (fishMoveRange) {
    moveTween.Kill();
    const Vec3 target = fishMoveRange->GetNextPoint();
    const Vec3 at = node().LocalPosition();
    const float speed = Random::Range(swimSpeed.x, swimSpeed.y);
    Face(node(), target.x > at.x);
    // The bob and the swim both drive y, so the bob must end before the swim begins.
    idleTween.Kill();
    // Time follows from distance: 6 units at speed 1.5 take 4 seconds. The floor of 0.01 keeps a
    // speed of zero from dividing by zero.
    const float seconds = glm::distance(Vec2(at), Vec2(target)) / std::max(speed, 0.01f);
    moveTween = Tweens::LocalMove(node(), {Vec2(target), at.z}, seconds).SetEase(Ease::InOutSine);
    co_await moveTween;
    idleTween =
        Tweens::LocalMoveY(node(), node().LocalPosition().y + idleMoveY, Random::Range(idleDuration.x, idleDuration.y))
            .SetDelay(Random::Range(0.f, kBobDelay))
            .SetEase(Ease::InOutSine)
            .SetLoops(kLoopForever, LoopType::Yoyo);
    co_await Seconds(Random::Range(kRestSeconds[0], kRestSeconds[1]));
  }
}

// The big fish that crosses

void Palace_BGFish::Start() { Swim(); }

void Palace_BGFish::Swim() {
  // Takes this crossing's direction and flips the flag for the next in one step.
  const bool goRight = std::exchange(isRight, !isRight);
  const float to = goRight ? rightX : leftX;
  // Measured from where the fish is now, so a first crossing from midway keeps to the same speeds:
  // 12 units at 2 take 6 seconds.
  const float seconds = std::abs(node().Position().x - to) / Random::Range(kCrossingSpeed[0], kCrossingSpeed[1]);
  Face(node(), goRight);
  Tweens::MoveX(node(), to, seconds).SetEase(Ease::Linear).OnComplete(this, [this] { Swim(); });
}

// The little fish that darts

void DG_FishCurrent::Start() { StartRoutine(Dart()); }

Task DG_FishCurrent::Dart() {
  const float x0 = node().LocalPosition().x;
  const bool facesLeft = Random::Range(0, 2) == 0;
  Vec3 scale = node().LocalScale();
  scale.x = facesLeft ? -std::abs(scale.x) : std::abs(scale.x);
  node().SetLocalScale(scale);
  const float d = facesLeft ? 1.f : -1.f;
  const float a = Random::Range(0.5f, 1.f), b = Random::Range(0.4f, 0.9f);
  const float there = Random::Range(2.f, 4.f), across = Random::Range(3.f, 6.f), back = Random::Range(2.f, 4.f);
  auto turn = [this] {
    Vec3 flipped = node().LocalScale();
    flipped.x = -flipped.x;
    node().SetLocalScale(flipped);
  };
  // All targets are reckoned from x0, so no drift builds up: with x0 = 5, a = 0.8, b = 0.5 and d =
  // 1 it visits 5.8, 4.5 and 5. The two turns cancel out, so each round starts with the same
  // facing.
  while (true) {
    co_await Tweens::LocalMoveX(node(), x0 + a * d, there);
    turn();
    co_await Tweens::LocalMoveX(node(), x0 - b * d, across);
    turn();
    co_await Tweens::LocalMoveX(node(), x0, back);
  }
}

}  // namespace tt
