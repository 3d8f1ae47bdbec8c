/*
 * Keeps a cloud either flying between random points of its patch or bobbing in place, with one
 * tween handle shared by both motions. A ride is a loop: PlayMove starts a flight, the tween's end
 * calls Arrived, and that asks PlayMove again, which falls back to bobbing once no goods is found
 * below the node. The patch only works out points and keeps no state about its clouds.
 */
#include "game/props/kit/cloud.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(Kux_RandomMoveMnag);
DEFINE_TYPE(Kux_RandomMoveItem);

// The sky patch

void Kux_RandomMoveMnag::OnCreate() {
  // "lrftItem" is how the left marker has always been named.
  if (!leftItem) leftItem = node().Find("lrftItem");
  if (!RightItem) RightItem = node().Find("RightItem");
}

Vec3 Kux_RandomMoveMnag::MoveItem(Vec3 current) const {
  if (!leftItem || !RightItem) return current;
  const float left = std::min(leftItem->LocalPosition().x, RightItem->LocalPosition().x);
  const float right = std::max(leftItem->LocalPosition().x, RightItem->LocalPosition().x);
  const float low = leftItem->LocalPosition().y, high = RightItem->LocalPosition().y;
  // A cloud blown outside its patch flies from the nearest edge of it.
  const float x = std::clamp(current.x, left, right);
  // A patch too narrow for the least move on either side sends the cloud as far as it can go: to its farther end.
  const float least = std::min(kLeastMove, std::max(x - left, right - x));
  // At least one side fits, since the least move is never more than the longer side. In a patch
  // from 0 to 20 with the cloud at 4, only the right fits and x is drawn from 10 to 20. In one
  // from 0 to 8 with the cloud at 3, the least shrinks to 5 and the cloud goes to 8 exactly.
  const bool leftFits = x - left >= least, rightFits = right - x >= least;
  const bool wantsLeft = Random::Range(0, 2) == 1;
  const bool goesLeft = leftFits && (!rightFits || wantsLeft);
  const float newX = goesLeft ? Random::Range(left, x - least) : Random::Range(x + least, right);
  return {newX, Random::Range(std::min(low, high), std::max(low, high)), current.z};
}

// The cloud

void Kux_RandomMoveItem::InitAll() {
  Base::InitAll();
  if (!vessel) vessel = node().Get<Vessel>();
  if (!collButton) collButton = node().Get<MyCollButton>();
  if (vessel) {
    vessel->onChildAdded.Add(this, [this] { PlayMove(); });
    vessel->onChildRemoved.Add(this, [this] { PlayYoYo(); });
  }
  if (collButton) collButton->onTouchClick.Add(this, &Kux_RandomMoveItem::FlyToNewPoint);
}

void Kux_RandomMoveItem::Init_DoneData() {
  Base::Init_DoneData();
  // The patch is looked for above the cloud because its points are in the space that the cloud's
  // local position is in.
  moveMnag = node().GetAbove<Kux_RandomMoveMnag>();
  if (!vessel) return;
  // The resting height is read before PlayMove, which may start bobbing from it at once.
  startY = localPos().y;
  PlayMove();
}

void Kux_RandomMoveItem::OnDele() {
  // The tween goes first, or it could move the node again after the resting height has been put
  // back.
  MoveT.Kill();
  node().SetLocalPosition({localPos().x, startY, localPos().z});
  Base::OnDele();
}

bool Kux_RandomMoveItem::HasRider() const { return !node().GetAllBelow<Goods>(Search::All).empty(); }

void Kux_RandomMoveItem::PlayMove() {
  if (!HasRider()) {
    PlayYoYo();
    return;
  }
  MyFlurry::LogEvent(kRideEvent);
  FlyToNewPoint();
}

void Kux_RandomMoveItem::FlyToNewPoint() {
  // A tap comes here directly, so a cloud without a rider makes one flight and then bobs.
  if (!moveMnag) return;
  MoveT.Kill();
  const Vec3 to = moveMnag->MoveItem(localPos());
  // The time follows from the distance, so that the pace is even: 6 units at speed 3 take 2
  // seconds. The floor of 0.1 keeps a zero or negative speed from dividing by zero or giving a
  // negative time.
  const float seconds = glm::distance(to, localPos()) / std::max(speed, 0.1f);
  MoveT = Tweens::LocalMove(node(), to, seconds).OnComplete(this, &Kux_RandomMoveItem::Arrived);
}

void Kux_RandomMoveItem::Arrived() {
  startY = localPos().y;
  PlayMove();
}

void Kux_RandomMoveItem::PlayYoYo() {
  MoveT.Kill();
  // The target is counted from startY and not from the present height, so starting the bob again
  // halfway does not make the cloud climb. With startY at 2, it aims for 2.25 each time.
  MoveT = Tweens::LocalMoveY(node(), startY + kBob, kBobSeconds)
              .SetEase(Ease::Linear)
              .SetLoops(kLoopForever, LoopType::Yoyo);
}

}  // namespace tt
