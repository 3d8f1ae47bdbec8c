/*
 * Tosses goods into the bin and then has them swallowed. HowDoInVessel starts the move and the
 * shrinking together, and the end of the shrinking calls Dispose, which closes the lid and tells
 * the goods. InitInVessel tells restored goods at once, with no toss. Hovering and Dispose share
 * one lid tween.
 */
#include "game/vessels/trash.h"

#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(Trash);

namespace {

constexpr float kLidLift = 0.3f;
constexpr float kLidSeconds = 0.2f;
constexpr float kLidCloseDelay = 0.5f;

constexpr float kTossHeight = 0.3f;
constexpr float kTossSeconds = 0.3f;
constexpr float kSinkSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

Trash::Trash() {
  Mytitle = _MyTitleEnum::trash;
  pointCount = 1;
  putInEase = Ease::OutCubic;
  onlyInclude = true;
}

void Trash::InitAll() {
  Base::InitAll();
  if (!gaizi) gaizi = node().Find("Gaizi");
  // Both lid positions are worked out from this height, so repeated opening cannot make the lid
  // drift.
  if (gaizi) gaiziStartLPosY = gaizi->LocalPosition().y;
}

bool Trash::CanInVessel(Goods& goods) { return goods.CanInTrash() && Base::CanInVessel(goods); }

bool Trash::InitInVessel(Goods& goods) {
  const bool placed = Base::InitInVessel(goods);
  goods.onInTrash();
  goods.OnSwallowedByTrash();
  return placed;
}

void Trash::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  PlaySound(playSound);
  const Vec3 mouth = node().Child(0).Position();
  goods.KillMoveTweens();
  goods.moveY_Tween = Sequence(goods)
                          .Append(Tweens::MoveY(goods.node(), mouth.y + kTossHeight, kTossSeconds))
                          .Append(Tweens::MoveY(goods.node(), mouth.y, kSinkSeconds).SetEase(Ease::InQuad));
  // The sideways move lasts as long as both upright ones, 0.3 + 0.2 = 0.5 seconds, so the goods
  // arrives over the mouth just as it sinks in.
  goods.moveX_Tween = Tweens::MoveX(goods.node(), mouth.x, kTossSeconds + kSinkSeconds);
  goods.LockTouch();
  // Shrinking starts when the sinking does, at 0.3 seconds, and ends at 0.8; only then is the
  // goods disposed of.
  goods.scaleTween = Tweens::Scale(goods.node(), 0, kShrinkSeconds)
                         .SetDelay(kTossSeconds)
                         .OnComplete(this, [this, swallowed = Ref(goods)] { Dispose(*swallowed); });
}

void Trash::Dispose(Goods& goods) {
  OpenCloseGai(false, kLidCloseDelay);
  goods.onInTrash();
  goods.OnSwallowedByTrash();
}

void Trash::OpenCloseGai(bool isOpen, float delay) {
  if (!gaizi) return;
  // Without this, a delayed closing from the last goods would pull down a lid that has just been
  // opened for the next.
  gaiMoveYTween.Kill();
  gaiMoveYTween = Tweens::LocalMoveY(*gaizi, gaiziStartLPosY + (isOpen ? kLidLift : 0), kLidSeconds).SetDelay(delay);
}

}  // namespace tt
