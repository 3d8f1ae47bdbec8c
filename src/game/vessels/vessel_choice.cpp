/*
 * Decides which vessel gets goods that are let go at a point. A ray straight down gives the hits,
 * and the choosers narrow them by different rules: ChooseVessel by what holds the point and then
 * what lies below, ChooseInFurnishedRoom with raised floors taken into account, and
 * ChooseByPriority by the goods' own list of titles. They rely on the hits keeping the order of
 * the ray, so filtering and sorting are done in ways that preserve it or on copies. An empty
 * result means that nothing here takes the goods.
 */
#include "game/vessels/vessel_choice.h"

#include <algorithm>
#include <functional>

#include "engine/physics/physics.h"
#include "game/goods/goods.h"
#include "game/touch/ground_line.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

using Vessels = std::vector<Ref<Vessel>>;

/// How much larger than its vessel a thing may be.
constexpr float kOverhang = 1.2f;

float Depth(const Ref<Vessel>& vessel) { return vessel->pos().z; }
bool IsRaisedFloor(const Ref<Vessel>& vessel) { return vessel->GetFloorRole() == FloorRole::kRaisedFloor; }
// Depends on the order of the enum: each title up to and including groundVessel counts as a floor.
bool IsFloorKind(const Ref<Vessel>& vessel) { return vessel->Mytitle <= _MyTitleEnum::groundVessel; }

template <class Test>
Vessels Those(const VesselHits& hits, Test test) {
  Vessels vessels;
  for (const VesselHit& hit : hits) {
    if (test(hit.vessel)) vessels.push_back(hit.vessel);
  }
  return vessels;
}

/// The farthest floor level on which the goods would not stand hidden behind a nearer one.
Ref<Vessel> FarthestUncovered(Vessels levels, Goods& goods, Vec2 origin) {
  // A larger z is farther away, so after this sort the levels behind an entry in the list are the
  // ones that could cover it.
  std::ranges::stable_sort(levels, std::greater(), Depth);
  for (auto level = levels.begin(); level != levels.end(); ++level) {
    const Vec2 landing = (*level)->node().ToWorld((*level)->GetEndPosInVessel(goods, {origin, 0}));
    const auto covers = [&](const Ref<Vessel>& nearer) {
      return nearer != *level && nearer->this_Coll2D()->Bounds().Contains(landing);
    };
    // The last level has nothing after it to cover it and so always passes; the result is empty
    // only when there were no levels.
    if (std::none_of(level + 1, levels.end(), covers)) return *level;
  }
  return {};
}

/// The first that is not a raised floor; nothing beyond the room's own floor counts.
Ref<Vessel> FirstOnTheWayDown(const VesselHits& hits) {
  // A rug, then a table, then the room's floor gives the table. A rug and then the room's floor
  // gives the rug, as the first hit, and so does a rug alone.
  const auto first = std::ranges::find_if_not(hits, IsRaisedFloor, &VesselHit::vessel);
  if (first != hits.end() && first->vessel->GetFloorRole() != FloorRole::kRoomFloor) return first->vessel;
  return hits.empty() ? nullptr : hits.front().vessel;
}

/// Whether the goods would meet it before the floor, or it belongs to the furniture that has the nearest floor.
bool IsInReach(const VesselHit& hit, const VesselHits& hits, const Vessels& floors) {
  // With no floor to compare with, a vessel is in reach if it holds the point or lies above the
  // ground line.
  if (floors.empty()) return hit.HoldsThePoint() || hit.isAboveGround;
  const auto rank = [&](const Ref<Vessel>& vessel) { return std::ranges::find(hits, vessel, &VesselHit::vessel); };
  const Ref<Node> furniture = std::ranges::min(floors, {}, Depth)->node().Parent();
  // A lower rank means that the ray met it earlier. The furniture is the parent of the floor with
  // the smallest z, which need not be the floor that the ray met first.
  return rank(hit.vessel) < rank(floors.front()) || (furniture && hit.vessel->node().IsInside(*furniture));
}

}  // namespace

VesselHits VesselsUnder(Goods& goods, Vec2 origin) {
  const std::vector<RayHit> rayHits = Physics::RaycastAll(origin, Physics::kDown);
  const auto ground = std::ranges::find_if(rayHits, [](auto& hit) { return hit.node().Name() == kGroundLineName; });
  VesselHits hits;
  for (const RayHit& hit : rayHits) {
    const Ref<Vessel> vessel = hit.node().Get<Vessel>();
    // Vessels that are part of the goods itself are left out, or a pot could be put into itself.
    if (!vessel || !vessel->Enabled() || hit.node().IsInside(goods.node())) continue;
    if (std::ranges::count(goods.wasInVessels, vessel) > 0) continue;
    // Without a ground line in the hits, nothing counts as above the ground, and only vessels that
    // hold the point can be chosen by rules that ask for one or the other.
    hits.push_back({vessel, hit.distance, ground != rayHits.end() && hit.distance < ground->distance});
  }
  return hits;
}

VesselHits TakersUnder(Goods& goods, Vec2 origin) {
  VesselHits hits = VesselsUnder(goods, origin);
  std::erase_if(hits, [&](const VesselHit& hit) { return !hit.vessel->CanInVessel(goods); });
  return hits;
}

// The result points into the caller's list, so that list must outlive it and stay unchanged; do
// not pass a temporary.
const VesselHit* FirstCatch(const VesselHits& hits) {
  // Any vessel on the way down that takes it may catch it, or stand it on it; one that takes only what is let go of
  // inside it lets a fall pass.
  const auto found = std::ranges::find_if(hits, [](const VesselHit& hit) {
    return hit.HoldsThePoint() || (hit.isAboveGround && !hit.vessel->onlyInclude);
  });
  return found == hits.end() ? nullptr : &*found;
}

bool FallsToGround(Goods& goods, Vec2 origin) { return !CatchOnTheWayDown(goods, origin); }

Ref<Vessel> CatchOnTheWayDown(Goods& goods, Vec2 origin) {
  // The list is emptied for the question and put back afterwards, so a vessel that the goods has
  // already been in can catch it too.
  const Vessels wasIn = std::exchange(goods.wasInVessels, {});
  const Ref<Vessel> chosen = goods.VesselForDrop(origin);
  goods.wasInVessels = wasIn;
  // A floor, the room's or one that a piece lays, is where she stands.
  return chosen && chosen->GetFloorRole() == FloorRole::kNone ? chosen : nullptr;
}

Ref<Vessel> ChooseInside(const VesselHits& hits) {
  Vessels inside;
  for (const VesselHit& hit : hits) {
    if (hit.HoldsThePoint()) inside.push_back(hit.vessel);
  }
  if (inside.empty()) return {};
  // Of two alike, a child means the one that is seen in front.
  std::ranges::stable_sort(inside, [](const Ref<Vessel>& a, const Ref<Vessel>& b) {
    return a->Mytitle != b->Mytitle ? a->Mytitle > b->Mytitle : IsDrawnOver(a->node(), b->node());
  });
  // A vessel nested in the winner's node beats it even with a lower title, since the goods was let
  // go inside both. One that only passes goods on does not get this preference.
  const auto inner = std::find_if(inside.begin() + 1, inside.end(), [&](const Ref<Vessel>& vessel) {
    return !vessel->PassesGoodsOn() && vessel->node().IsInside(inside.front()->node());
  });
  return inner != inside.end() ? *inner : inside.front();
}

Ref<Vessel> ChooseVessel(const VesselHits& hits) {
  // A vessel round the point always comes before one farther down, whatever their titles.
  if (const Ref<Vessel> inside = ChooseInside(hits)) return inside;
  const auto below =
      std::ranges::find_if(hits, [](auto& hit) { return hit.isAboveGround && !hit.vessel->onlyInclude; });
  return below != hits.end() ? below->vessel : nullptr;
}

Ref<Vessel> ChooseInFurnishedRoom(Goods& goods, Vec2 origin) {
  const VesselHits hits = TakersUnder(goods, origin);
  Ref<Vessel> chosen = ChooseInside(hits);
  if (!chosen) chosen = FirstOnTheWayDown(hits);
  // A raised floor is only a sign that the goods lands on some level; which one is then settled
  // among all the raised floors that take it.
  return chosen && IsRaisedFloor(chosen) ? FarthestUncovered(Those(hits, IsRaisedFloor), goods, origin) : chosen;
}

Ref<Vessel> ChooseByPriority(Goods& goods, Vec2 origin) {
  VesselHits hits = VesselsUnder(goods, origin);
  const Vec2 size = goods.this_Coll2D()->Bounds().Size();
  // Only size and title are tested here. CanInVessel waits until the loop below, so floors stay in
  // the list without being asked.
  std::erase_if(hits, [&](auto& hit) { return !FitsIn(*hit.vessel, size) || !goods.HasTitle(hit.vessel->Mytitle); });
  const Vessels floors = Those(hits, IsFloorKind);

  // A copy, because IsInReach needs the hits in the order of the ray while the loop needs them by
  // priority.
  VesselHits ranked = hits;
  // Later titles in hitTitles win: with three titles, a vessel that matches the third has index 2
  // and is tried before one that matches the first, with index 0. Equal ones stay in the order of
  // the ray.
  std::ranges::stable_sort(ranked, std::greater(), [&](const VesselHit& hit) {
    return std::ranges::find(goods.hitTitles, hit.vessel->Mytitle) - goods.hitTitles.begin();
  });
  for (const VesselHit& hit : ranked) {
    Vessel& vessel = *hit.vessel;
    // Floors are the fallback after the loop, so they are skipped here even when their title ranks
    // high.
    if (IsFloorKind(vessel) || vessel.maxCount == 0 || (vessel.onlyInclude && !hit.HoldsThePoint())) continue;
    if (IsInReach(hit, hits, floors) && vessel.CanInVessel(goods)) return vessel;
  }

  if (floors.empty()) return {};
  // Plain ground met first ends the search; otherwise the goods goes to the farthest raised level
  // that no nearer one hides.
  if (floors.front()->Mytitle == _MyTitleEnum::ground) return floors.front();
  const auto isRaised = [](const Ref<Vessel>& vessel) { return vessel->Mytitle == _MyTitleEnum::groundVessel; };
  return FarthestUncovered(Those(hits, isRaised), goods, origin);
}

// Only the sides that the vessel limits are compared, and one without a collider takes any size.
// With a limited width of 1, a thing 1.1 wide fits, as 1.1 / 1.2 is under 1, and one 1.3 wide does
// not.
bool FitsIn(const Vessel& vessel, Vec2 size) {
  const Ref<Collider> collider = vessel.limitWidth || vessel.limitHeight ? vessel.this_Coll2D() : nullptr;
  if (!collider) return true;
  const Vec2 room = collider->Bounds().Size();
  return !(vessel.limitWidth && room.x < size.x / kOverhang) && !(vessel.limitHeight && room.y < size.y / kOverhang);
}

}  // namespace tt
