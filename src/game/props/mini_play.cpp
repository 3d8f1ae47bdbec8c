/*
 * Carries a doll and its food inside the room's play areas, and seats a doll on its chair. A touch
 * notes the vessel the item sat in and lifts it under the room's drag parent; each drag move
 * clamps the finger's point to an area; the drop sends the item back to the noted vessel, or on to
 * the ordinary drop if that is gone or inactive. The item's p0Index carries the current area from
 * one move to the next.
 */
#include "game/props/mini_play.h"

#include "engine/physics/geometry.h"
#include "engine/scene/node.h"
#include "game/characters/humanoid.h"
#include "game/shell/room_base.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Chara_mini);
DEFINE_TYPE(Food_mini);
DEFINE_TYPE(Chair_mini);

namespace {

constexpr float kParallel = 1e-6f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsConvex(std::span<const Vec2> outline) {
  int sign = 0;
  // A convex outline turns the same way at every corner; nearly straight corners are skipped. For
  // (0,0), (4,0), (1,1), (0,4) the turn at (4,0) is 4 and at (1,1) it is -8, so the answer is
  // false.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()], c = outline[(i + 2) % outline.size()];
    const float turn = Cross(b - a, c - b);
    if (std::abs(turn) < 1e-5f) continue;
    const int now = turn > 0 ? 1 : -1;
    if (sign != 0 && now != sign) return false;
    sign = now;
  }
  return true;
}

/// The finger's point, with the grab offset.
Vec2 Target(const Goods& goods) {
  // The absolute value keeps the offset on the same side when the item is mirrored by a negative x
  // scale.
  return Vec2(goods.touchPos_W) + goods.offset * std::abs(goods.node().LocalScale().x);
}

/// One that has never been in a play area, as one dropped in from the drawer, follows the finger as anything does.
template <class T>
void FollowInside(T& item) {
  const std::optional<Vec2> at = MiniPlayRules::Clamp(Target(item), item.p0Index);
  at ? item.SetPos({*at, 0}) : item.TouchItem::OnTouchDragMoving();
}

template <class T>
void LiftOut(T& item) {
  const Ref<RoomBase> place = RoomBase::Instance();
  if (place && place->dragInMiniPar) item.node().SetParent(place->dragInMiniPar);
  item.SetThisSortingOrder(place ? place->dragInMiniSorting : Goods::kCarriedOrder);
}

/// True when it went back; without a vessel to go back to, the ordinary drop goes on.
template <class T>
bool GoBack(T& item) {
  if (!item.lastInVessel || !item.lastInVessel->node().ActiveInHierarchy()) return false;
  item.KillTweens();
  item.lastInVessel->InVessel(item);
  return true;
}

}  // namespace

std::optional<Vec2> MiniPlayRules::ExitPoint(Vec2 from, Vec2 to, std::span<const Vec2> outline) {
  if (IsInsidePolygon(to, outline)) return to;
  std::optional<float> farthest;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const Vec2 run = to - from, edge = b - a;
    const float denominator = Cross(run, edge);
    if (std::abs(denominator) < kParallel) continue;
    // Solves from + t * run = a + u * edge; the segments meet only if both t and u lie in 0 to 1.
    // In the square with corners (-1,-1) and (1,1), going from (0,0) to (3,0) meets the right edge
    // at t = 1/3, u = 1/2, which gives (1,0).
    const float t = Cross(a - from, edge) / denominator, u = Cross(a - from, run) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1) continue;
    // A dented outline can be crossed several times; the crossing nearest the target wins.
    if (!farthest || t > *farthest) farthest = t;
  }
  if (!farthest) return {};
  return from + (to - from) * *farthest;
}

std::optional<Vec2> MiniPlayRules::Clamp(Vec2 target, int& p0Index) {
  const Ref<RoomBase> place = RoomBase::Instance();
  if (!place) return target;
  const auto& areas = place->miniPlayRange;
  for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
    if (IsInsidePolygon(target, areas[i])) {
      p0Index = i;
      break;
    }
  }
  // With the finger outside all areas, the last one it was in still holds it. An index that fits
  // no area means there is none to hold it to.
  if (p0Index < 0 || p0Index >= static_cast<int>(areas.size())) {
    return {};
  }
  const std::vector<Vec2>& outline = areas[p0Index];
  if (!IsConvex(outline)) Log::Warning("the play area {} is not convex", p0Index);
  // miniPlayRangePar must have an entry for each area, in the same order.
  const Vec2 middle = place->miniPlayRangePar[p0Index]->Position();
  const std::optional<Vec2> exit = ExitPoint(middle, target, outline);
  return exit ? exit : std::optional(target);
}

// The doll

void Chara_mini::InitAll() {
  onTouchDown.Add(this, [this] { lastInVessel = parentVessel; });
  hitTitles.clear();
  hitCharaTitles.clear();
  Base::InitAll();
  ListSlots();
}

void Chara_mini::TouchDown() {
  Base::TouchDown();
  LiftOut(*this);
}

void Chara_mini::OnTouchDragMoving() { FollowInside(*this); }

void Chara_mini::DropInGroundLine(Vec2 rayOrigin) {
  if (!GoBack(*this)) Base::DropInGroundLine(rayOrigin);
}

// The doll's food

void Food_mini::InitAll() {
  onTouchDown.Add(this, [this] { lastInVessel = parentVessel; });
  hitTitles.clear();
  hitCharaTitles = {_MyTitleEnum::character_Mouth};
  Base::InitAll();
}

void Food_mini::TouchDown() {
  Base::TouchDown();
  LiftOut(*this);
}

void Food_mini::OnTouchDragMoving() { FollowInside(*this); }

void Food_mini::DropInGroundLine(Vec2 rayOrigin) {
  if (!GoBack(*this)) Base::DropInGroundLine(rayOrigin);
}

// The doll's chair

Chair_mini::Chair_mini() {
  maxCount = 1;
  pointCount = 1;
  onlyInclude = true;
  putInEase = Ease::Unset;
}

void Chair_mini::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) { CharacterSitDown(goods, true); });
  onChildRemoved_B.Add(this, [this](Goods& goods) { CharacterSitDown(goods, false); });
}

void Chair_mini::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  // The end position worked out from the drop point goes through SortingGoods before it is set,
  // with no tween here.
  goods.SetLocalPos(HitSth::SortingGoods(this, GetEndPosInVessel(goods, dropPos), goods));
}

void Chair_mini::CharacterSitDown(Goods& goods, bool isSitDown) { SitOrStand(goods, isSitDown); }

}  // namespace tt
