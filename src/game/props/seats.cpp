/*
 * Seats place a sitter by making it a child of a point node and moving it to a spot in that node's
 * space. A drop and an authored placement both ask SeatPointOf for the point, and goods without
 * one are handled as on a plain vessel. Subclasses change the outcome through PointFor,
 * SpotOnPoint and Unseat, while the child events make characters sit, stand, turn and gain or lose
 * motions.
 */
#include "game/props/seats.h"

#include <algorithm>

#include "game/characters/humanoid.h"
#include "game/core/util/anim_names.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Chair);
DEFINE_TYPE(Chair_Wide);
DEFINE_TYPE(InterChair);
DEFINE_TYPE(Ho_ChairSingle);
DEFINE_TYPE(Ho_Chair);
DEFINE_TYPE(MySingleChair);

namespace {

constexpr std::string_view kPoint = "charaPoint";
constexpr std::string_view kSofaPoints[] = {kPoint, "charaPoint2", "charaPoint3"};
/// From a grown character's feet up to where it sits.
constexpr float kSeatHeight = 0.8f;
constexpr int kPointOrder = 1000, kSinglePointOrder = 10000, kSinglePointStep = 10;

}  // namespace

Chair::Chair() {
  Mytitle = _MyTitleEnum::chair;
  pointCount = 1;
  maxCount = 1;
  onlyInclude = true;
}

void Chair::OnLoaded() { node().GetOrAdd<SortingGroup>(); }

void Chair::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) { CharacterSitDown(goods, true); });
  onChildRemoved_B.Add(this, [this](Goods& goods) { CharacterSitDown(goods, false); });
  for (Node* child : node().Children()) {
    // The prefix test also takes in "charaPoint2" and "charaPoint3".
    if (!child->Name().starts_with(kPoint)) continue;
    const int height = static_cast<int>(child->LocalPosition().y * kPixelsPerUnit);
    // Higher points get lower orders: one 50 pixels up gets 950.
    child->GetOrAdd<SortingGroup>().sortingOrder = kPointOrder - height;
  }
}

bool Chair::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  CharacterSitDown(goods, true);
  return true;
}

void Chair::CharacterSitDown(Goods& goods, bool isSitDown) { SitOrStand(goods, isSitDown); }

// Empty both for a goods that is no ISitChair and for a seat without a point; callers then fall
// back to the base class.
Ref<Node> Chair::SeatPointOf(Goods& goods) { return dynamic_cast<ISitChair*>(&goods) ? PointFor(goods) : nullptr; }

Ref<Node> Chair::PointFor(Goods&) { return node().Find(kPoint); }

// A child's legs are shorter, so its feet hang higher.
Vec3 Chair::SpotOnPoint(Goods& sitter) { return {0, kSeatHeight * (1 - sitter.defScale.y), 0}; }

void Chair::Unseat(Goods& occupant) { occupant.OutVessel(true); }

void Chair::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<Node> point = SeatPointOf(goods);
  if (!point) return Base::HowDoInVessel(goods, dropPos);
  // Only whoever is under the chosen point has to leave. Sitters on other points, and things lying
  // on the seat, stay.
  for (const Ref<Goods>& other : GoodsInside()) {
    if (other && other.get() != &goods && other->node().IsInside(*point)) Unseat(*other);
  }
  goods.node().SetParent(point);
  const Ease ownEase = std::exchange(putInEase, Ease::OutQuad);
  // The spot is in the point's space, so the goods must already be its child. A sitter with
  // `defScale.y` 0.75 aims 0.2 above the point.
  HitSth::DropAnim_Nomal(goods, HitSth::SortingGoods(this, SpotOnPoint(goods), goods), this);
  putInEase = ownEase;
}

// Takes the same point and spot as a drop, but without animation and without unseating anyone.
void Chair::SettleAsAuthored(Goods& goods) {
  const Ref<Node> point = SeatPointOf(goods);
  if (!point) return Base::SettleAsAuthored(goods);
  goods.node().SetParent(point);
  goods.SetLocalPos(HitSth::SortingGoods(this, SpotOnPoint(goods), goods));
}

// The limit on goods is lifted, yet there is still one place to sit, because a new sitter unseats
// whoever has the point.
Chair_Wide::Chair_Wide() {
  pointCount = 0;
  maxCount = kUnlimited;
}

// Seats with motions

void InterChair::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &InterChair::OnChildAdded);
  onChildRemoved.Add(this, &InterChair::OnChildRemoved);
}

bool InterChair::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  ListMotions(goods, CharaAnimType::sitdown);
  return true;
}

void InterChair::SettleAsAuthored(Goods& goods) {
  Turn(goods);
  Base::SettleAsAuthored(goods);
}

void InterChair::OnChildAdded(Goods& goods) {
  Turn(goods);
  OfferMotions(goods, CharaAnimType::sitdown);
}

void InterChair::OnChildRemoved(Goods& goods) { WithdrawMotions(goods, CharaAnimType::moren); }

// Goods that are not townsfolk with a facing are left alone. A `charaTowards` of 0 is passed on
// too, so the rule that 0 changes nothing rests on SwitchToward.
void InterChair::Turn(Goods& goods) const {
  if (const auto facing = Ref(goods).As<ITownsperson>().As<IToward>()) facing->SwitchToward(charaTowards);
}

void InterChair::Unseat(Goods& occupant) {
  OutVessel(occupant);
  OutGoodsMove(occupant);
}

void Ho_ChairSingle::InitAll() {
  Base::InitAll();
  // Runs after the base class, replacing its order by height with 10000, 10010 and so on. The base
  // has also given these children the SortingGroup required here.
  int order = kSinglePointOrder;
  for (Node* child : node().Children()) {
    if (child->Name() == kPoint)
      child->Require<SortingGroup>().sortingOrder = std::exchange(order, order + kSinglePointStep);
  }
}

// Distance is taken in world space without depth, from where the sitter is now. Missing points are
// skipped and a tie goes to the earlier name. A taken point can still win, and its occupant is
// then unseated.
Ref<Node> Ho_Chair::PointFor(Goods& sitter) {
  const auto distance = [&](const Node& point) { return glm::distance(Vec2(point.Position()), Vec2(sitter.pos())); };
  Ref<Node> nearest;
  for (const std::string_view name : kSofaPoints) {
    const Ref<Node> point = node().Find(name);
    if (point && (!nearest || distance(*point) < distance(*nearest))) nearest = point;
  }
  return nearest;
}

Vec3 MySingleChair::SpotOnPoint(Goods& sitter) {
  Vec3 spot = Base::SpotOnPoint(sitter);
  const auto facing = Ref(sitter).As<ITownsperson>().As<IToward>();
  // The chair's own direction comes first, and the sitter's facing counts only when that is 0. A
  // sitter with no facing then yields 0 and keeps the base spot.
  const int toward = charaTowards != 0 || !facing ? charaTowards : facing->GetNowToward();
  const Ref<Node> marker = node().Find(toward < kFacingRight ? "left" : "right");
  if (toward != 0 && marker) spot.x = marker->LocalPosition().x;
  return spot;
}

}  // namespace tt
