/*
 * Keeps fish swimming between random points for as long as they are in the tank. The vessel starts
 * a fish when it is added or restored, and each finished swim starts the next. A tap breaks the
 * chain to play a motion, after which Backstage takes it up again; removal from the vessel ends
 * it.
 */
#include "game/props/fish_tank.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"

namespace tt {

DEFINE_TYPE(Qob_MoveFishItem);
DEFINE_TYPE(Qob_FishAreaVessel);

namespace {

/// A fish higher up in the tank is drawn behind one lower down.
constexpr int kFrontOrder = 1000;

}  // namespace

// The fish

void Qob_MoveFishItem::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Qob_MoveFishItem::OnTap);
}

void Qob_MoveFishItem::OnDele() {
  Base::OnDele();
  Tweens::Kill(node());
}

Ref<Skeleton> Qob_MoveFishItem::TheSpine() {
  if (!theSpine) theSpine = node().GetBelow<Skeleton>(Search::All);
  return theSpine;
}

Ref<SortingGroup> Qob_MoveFishItem::TheSort() {
  if (!theSort) theSort = node().Get<SortingGroup>();
  return theSort;
}

void Qob_MoveFishItem::RandomMoveFun(Vec3 left, Vec3 right) {
  // Ends any swim under way, so that only one chain of moves drives the node.
  Tweens::Kill(node());
  leftPos = left;
  rightPos = right;
  // The two corners may come in any order. The depth stays as targetPos had it.
  targetPos = {Random::Range(std::min(left.x, right.x), std::max(left.x, right.x)),
               Random::Range(std::min(left.y, right.y), std::max(left.y, right.y)), targetPos.z};
  // Drawn facing left.
  Vec3 scale = localScale();
  // Taking the absolute value first keeps a fish that is already mirrored from being flipped back.
  scale.x = targetPos.x > localPos().x ? -std::abs(scale.x) : std::abs(scale.x);
  node().SetLocalScale(scale);
  // speedNum is seconds per unit, so a larger one is slower: 200 units at 0.01 take 2 seconds.
  const float seconds = glm::distance(localPos(), targetPos) * speedNum;
  Tweens::LocalMove(node(), targetPos, seconds)
      .OnUpdate(this,
                [this] {
                  // At y 120 the order is 880, and at y -30 it is 1030, in front.
                  if (const Ref<SortingGroup> sort = TheSort())
                    sort->sortingOrder = kFrontOrder - static_cast<int>(localPos().y);
                })
      .OnComplete(this, [this] { RandomMoveFun(leftPos, rightPos); });
}

void Qob_MoveFishItem::StopMoveFun() {
  canClick = true;
  Tweens::Kill(node());
}

void Qob_MoveFishItem::OnTap() {
  canClick = false;
  Tweens::Kill(node());
  PlaySound(theSound);
  const Ref<Skeleton> spine = TheSpine();
  if (!spine) return Backstage();
  spine->Play(Random::Pick(dianAnimas)).onComplete.Add(this, [this](TrackEntry&) { Backstage(); });
}

void Qob_MoveFishItem::Backstage() {
  canClick = true;
  if (const Ref<Skeleton> spine = TheSpine()) spine->Loop(morenAnima);
  // The fish may have left the tank while the tap's motion played, so the vessel is checked again
  // before it swims on.
  if (parentVessel.Is<Qob_FishAreaVessel>()) RandomMoveFun(leftPos, rightPos);
}

// The tank's water

void Qob_FishAreaVessel::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &Qob_FishAreaVessel::SetSwimming);
  onChildRemoved.Add(this, [](Goods& goods) {
    if (const Ref<Qob_MoveFishItem> fish = Ref(goods).As<Qob_MoveFishItem>()) fish->StopMoveFun();
  });
}

bool Qob_FishAreaVessel::CanInVessel(Goods& goods) {
  return Ref(goods).Is<Qob_MoveFishItem>() && Base::CanInVessel(goods);
}

bool Qob_FishAreaVessel::InitInVessel(Goods& goods) {
  SetSwimming(goods);
  return Base::InitInVessel(goods);
}

void Qob_FishAreaVessel::SetSwimming(Goods& goods) {
  // The points' local positions are used as the fish's own, so both must be measured from the same
  // parent space.
  if (const Ref<Qob_MoveFishItem> fish = Ref(goods).As<Qob_MoveFishItem>())
    fish->RandomMoveFun(leftPoint->LocalPosition(), rightPoint->LocalPosition());
}

}  // namespace tt
