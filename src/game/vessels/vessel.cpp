/*
 * Puts goods into a vessel, lets them out and keeps childGoodss, parentVessel and the node tree in
 * agreement. A drop runs from InVessel through PutInSth, which lists and parents the goods, and
 * Welcome, which enforces maxCount, to HowDoInVessel, which moves it to its spot; whatever was
 * pushed out is sent on last by OutGoodsMove. Restored goods take the shorter way of InitInVessel.
 * The hovering part turns a call in each frame into one beginning and one end.
 */
#include "game/vessels/vessel.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/goods/goods.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/landing_point.h"
#include "game/vessels/vessel_choice.h"

namespace tt {

DEFINE_TYPE(VesselSaveData);
DEFINE_TYPE(Vessel);
DEFINE_TYPE(Vessel_PRS);

namespace {

constexpr float kHoverLinger = 0.5f;
constexpr float kPushAsideSeconds = 0.3f;
/// How far beyond the ends of its points a saved goods may lie before it is laid on them again.
constexpr float kStrayReach = 1;

}  // namespace

Ref<Collider> Vessel::this_Coll2D() const { return node().Get<Collider>(); }

std::optional<int> Vessel::SavedOrder() const {
  const Ref<SortingGroup> group = node().Get<SortingGroup>();
  return group ? group->sortingOrder : 0;
}

void Vessel::SetSavedOrder(int order) {
  if (const Ref<SortingGroup> group = node().Get<SortingGroup>()) group->sortingOrder = order;
}

// Taking in

bool Vessel::CanInVesselTitle(Goods& goods) { return goods.HasTitle(Mytitle); }

bool Vessel::CanInVessel(Goods& goods) {
  if (!canUseVessel || maxCount == 0) return false;
  // The scale is taken without its sign, so goods that are mirrored by a negative scale still have
  // a positive size to compare.
  if (!FitsIn(*this, goods.size * glm::abs(Vec2(goods.node().WorldScale())))) return false;
  // With canOverride a full vessel still says yes, and Welcome then lets the oldest out to make
  // room.
  return CanInVesselTitle(goods) && (canOverride || !IsFull());
}

void Vessel::InVessel(Goods& goods) { InVessel(goods, goods.pos()); }

void Vessel::InVessel(Goods& goods, Vec3 dropPos) {
  // Goods must leave the old vessel first, or they would stay in its list while this one claims
  // them.
  if (goods.parentVessel) goods.OutVessel(false);
  const Ref<Goods> pushedOut = PutInSth(goods);
  // A handler may have used the goods up, or sent it on.
  if (goods.parentVessel.get() == this) HowDoInVessel(goods, dropPos);
  if (pushedOut) OutGoodsMove(*pushedOut);
}

Ref<Goods> Vessel::PutInSth(Goods& goods) {
  onChildAdded_B(goods);
  // VesselsUnder passes over the vessels in this list, so goods turned out of here are not offered
  // this one again while the entry stands.
  goods.wasInVessels.emplace_back(this);
  childGoodss.emplace_back(goods);
  goods.node().SetParent(node());
  return Welcome(goods);
}

Ref<Goods> Vessel::Welcome(Goods& goods) {
  // Empty entries go first because the count below is the plain size of the list. With maxCount 1
  // and one goods inside, the newcomer makes 2, and the front one is let out.
  std::erase(childGoodss, Ref<Goods>());
  const Ref<Goods> pushedOut = maxCount != kUnlimited && std::ssize(childGoodss) > maxCount ? GetLastGoods() : nullptr;
  if (pushedOut) OutVessel(*pushedOut);
  // With maxCount 0 the newcomer is itself the front of the list. It has already been let out, so
  // it must not be given a parent vessel or announced.
  if (pushedOut.get() == &goods) return pushedOut;
  goods.parentVessel = this;
  goods.onInVessel(*this);
  onChildAdded(goods);
  return pushedOut;
}

void Vessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Vec3 landing = HitSth::SortingGoods(this, GetEndPosInVessel(goods, dropPos), goods);
  if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, landing, this);
}

Vec3 Vessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) { return HitSth::_HitRock_EndLPos(goods, dropPos, *this); }

void Vessel::InVessel_Rebuild(Goods& goods) {
  if (const Ref<Goods> pushedOut = PutInSth(goods)) OutGoodsMove(*pushedOut);
}

bool Vessel::InitInVessel(Goods& goods) {
  goods.wasInVessels.emplace_back(this);
  goods.parentVessel = this;
  if (IsFull()) return false;
  childGoodss.emplace_back(goods);
  // Goods saved under a deeper node of this vessel keep that parent.
  if (!goods.node().IsInside(node())) goods.node().SetParent(node());
  LayStrayOnPoints(goods);
  return true;
}

// A spot saved before the vessel was moved or made narrower can lie far beyond its ends, and the goods would hang in
// the air beside it: it is laid where a drop there would leave it instead.
void Vessel::LayStrayOnPoints(Goods& goods) {
  // A vessel with fewer than two points has no ends to stray beyond.
  if (pointCount < 2 || getXType != InVesselXType::limitInVessel) return;
  const std::vector<Vec2> points = Surface::Of(*this).points;
  if (points.size() < 2) return;
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const float x = goods.localPos().x;
  // With points from -1 to 1, goods at x 1.8 stay where they are, and goods at 2.5 are laid on the
  // points again.
  if (x >= left.x - kStrayReach && x <= right.x + kStrayReach) return;
  goods.SetLocalPos(HitSth::SortingGoods(this, GetEndPosInVessel(goods, goods.pos()), goods));
}

void Vessel::SettleAsAuthored(Goods& goods) {
  if (goods.node().Parent().get() != &node()) return;
  // With no points to land on, or no easing for a drop, the goods is left at the place it was
  // given.
  const bool keepsItsSpot = pointCount == 0 || putInEase == Ease::Unset;
  const Vec3 spot = keepsItsSpot ? goods.localPos() : GetEndPosInVessel(goods, goods.pos());
  goods.SetLocalPos(HitSth::SortingGoods(this, spot, goods));
}

// Letting out

void Vessel::OutVessel(Goods& goods) {
  goods.onOutVessel(*this);
  onChildRemoved_B(goods);
  goods.node().SetParent(MyGlobal::activeRoom_Tf());
  // Read after the change of parent, so it is a position in the room and not in the vessel.
  goods.endlocalPos = goods.localPos();
  goods.SetThisSortingOrder(0);
  goods.parentVessel = nullptr;
  goods.OutVesselAnim();
  std::erase(childGoodss, Ref(goods));
  onChildRemoved(goods);
}

void Vessel::OutGoodsMove(Goods& goods) {
  // When this node is absent, the two settings that need it fall through to the last branch, and
  // the goods looks for a vessel from where it is. The event at the end is raised whichever way
  // was taken, even for noMove.
  const Ref<Node> exit = node().Find("outEndPoint");
  if (howDoWenSetFull == SetFull::useGroundLine) {
    if (const Ref<IGroundLine> ground = MyGlobal::groundLine()) ground->DropDown(goods);
  } else if (howDoWenSetFull == SetFull::useOutEndPoint && exit) {
    MoveToPoint(goods, exit->Position());
  } else if (howDoWenSetFull == SetFull::outEndPointOtherBox && exit) {
    goods.HitVessel(exit->Position());
  } else if (howDoWenSetFull != SetFull::noMove) {
    goods.HitVessel();
  }
  onVesselFull(goods);
}

void Vessel::MoveToPoint(Goods& goods, Vec3 worldPoint) {
  // Depth follows height here. The depth is set at once and only x and y are animated, so the
  // goods is sorted for its goal during the whole move.
  worldPoint.z = worldPoint.y;
  goods.SetPos({Vec2(goods.pos()), worldPoint.z});
  const Ref<Node> parent = goods.node().Parent();
  const Vec3 target = parent ? parent->ToLocal(worldPoint) : worldPoint;
  const float height = goods.pos().y - worldPoint.y;
  // Goods above the point fall and bounce, for a time that depends on the height; goods level with
  // it or below slide there in a straight line.
  if (height > 0) {
    goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), target.x, kPushAsideSeconds);
    goods.moveY_Tween =
        Tweens::LocalMoveY(goods.node(), target.y, HitSth::FallSeconds(height)).SetEase(Ease::OutBounce);
  } else {
    goods.move_Tween = Tweens::LocalMove(goods.node(), target, kSettleSeconds);
  }
}

// Asking

Ref<Goods> Vessel::GetLastGoods() {
  if (!childGoodss.empty()) return childGoodss.front();
  Log::Error("容器里没东西啊 itemCount <= 0啊  {}", childGoodss.size());
  return {};
}

bool Vessel::IsFull() {
  // A maxCount below 1 never counts as full; CanInVessel refuses zero by itself. Empty entries are
  // not counted, as they may still be in the list.
  return maxCount >= 1 && std::ranges::count_if(childGoodss, [](auto& goods) { return bool(goods); }) >= maxCount;
}

// Hovering

void Vessel::HitSth_Drag() {
  // Each call winds the countdown back to half a second, and only the call that finds none running
  // announces the hovering. The end therefore comes half a second after the last call.
  leftTime = kHoverLinger;
  if (hover) return;
  InHitSth_Drag();
  hover = Routines::Start(*this, CountDownHover());
}

Task Vessel::CountDownHover() {
  while (leftTime > 0) {
    co_await NextFrame();
    leftTime -= Time::Delta();
  }
  RemoveHitSth_Drag();
}

Vessel_PRS::Vessel_PRS() {
  maxCount = 1;
  pointCount = 1;
  onlyInclude = true;
}

void Vessel_PRS::Start() {
  point_Tf = node().Child(0);
  onChildAdded.Add(this, &Vessel_PRS::TakePose);
}

void Vessel_PRS::SettleAsAuthored(Goods& goods) {
  Base::SettleAsAuthored(goods);
  // Reads the child itself and not point_Tf, which stays empty until Start has run.
  goods.SetLocalAngle(node().Child(0).LocalAngles());
  goods.SetLocalScale(node().Child(0).LocalScale());
}

// Adds only the turn and the scale; the position comes from HowDoInVessel, which runs after this
// event.
void Vessel_PRS::TakePose(Goods& goods) {
  goods.rotateTween = Tweens::LocalRotate(goods.node(), point_Tf->LocalAngles(), kSettleSeconds);
  goods.scaleTween = Tweens::Scale(goods.node(), point_Tf->LocalScale(), kSettleSeconds);
}

}  // namespace tt
