/*
 * Drops basketballs through a hoop, limits hoop and rack to balls, and hides a floating toy's
 * ripple once it is dragged. HowDoInVessel starts two tweens together, one to the middle and one
 * down; the second calls Swish on the way and LetGo at its end.
 */
#include "game/props/park/ball_games.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"

namespace tt {

DEFINE_TYPE(BasketBall);
DEFINE_TYPE(BasketballV2);
DEFINE_TYPE(BasketBallVessel);
DEFINE_TYPE(FloatingToy);
DEFINE_TYPE(SwimRing);
DEFINE_TYPE(FanBan);
DEFINE_TYPE(DriftBobble);
DEFINE_TYPE(SwimRingVessel);
DEFINE_TYPE(FanBanVessel);

namespace {

bool IsBall(Goods& goods) { return static_cast<bool>(goods.node().Get<BasketBall>()); }

}  // namespace

// The hoop

bool BasketballV2::CanInVessel(Goods& goods) { return IsBall(goods) && Base::CanInVessel(goods); }

void BasketballV2::HowDoInVessel(Goods& ball, Vec3) {
  ball.moveX_Tween = Tweens::LocalMoveX(ball.node(), 0, kCentreSeconds);
  // The time grows with the distance: from a height of 0.38 the ball falls 1.5 units in half a
  // second.
  const float fall = std::abs(kNetBottom - ball.localPos().y) * kFallPerUnit;
  // The update callback outlives this call and runs repeatedly, so the flag is shared; it limits
  // each drop to one swish.
  auto hasSwished = std::make_shared<bool>(false);
  // The callbacks hold a Ref and test it, as the ball may be gone before the tween ends.
  const Ref<Goods> held(ball);
  ball.moveY_Tween = Tweens::LocalMoveY(ball.node(), kNetBottom, fall)
                         .OnUpdate(this,
                                   [this, held, hasSwished] {
                                     if (!held || *hasSwished || held->localPos().y >= kSwishAt) return;
                                     *hasSwished = true;
                                     Swish(*held);
                                   })
                         .OnComplete(this, [this, held] {
                           if (held) LetGo(*held);
                         });
}

void BasketballV2::Swish(Goods&) { PlaySound(swishSound); }

void BasketballV2::LetGo(Goods& ball) {
  ball.OutVessel(true);
  const Vec3 at = ball.pos();
  ball.DropInGroundLine({at.x + Random::Range(-kScatter, kScatter), at.y});
}

bool BasketBallVessel::CanInVessel(Goods& goods) { return IsBall(goods) && Base::CanInVessel(goods); }

// The floating toys

void FloatingToy::InitAll() {
  Base::InitAll();
  // Null when there is no such child, which OnTouchDrag allows for.
  water = node().Find("water");
}

// Carried once, it is out of the water for the rest of the visit.
void FloatingToy::OnTouchDrag() {
  Base::OnTouchDrag();
  if (water) water->SetActive(false);
}

}  // namespace tt
