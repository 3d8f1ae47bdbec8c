/*
 * Settles which of two nodes is drawn over the other, without painting either. Each node becomes a
 * chain of turns, from its outermost enabled sorting group down to its renderer, and the chains
 * are compared at the first level where they part.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_order.h"

namespace tt {

DEFINE_TYPE(Sortable);
DEFINE_TYPE(SortingGroup);
DEFINE_TYPE(Renderer);

namespace {

struct DrawTurn {
  const Node* node;
  const Sortable* sortable;
};

/// The turns that lead to a node's picture, outermost group first.
std::vector<DrawTurn> TurnsOf(const Node& node) {
  const Renderer* renderer = node.GetBelow<Renderer>().get();
  const Node& drawn = renderer ? renderer->node() : node;
  std::vector<DrawTurn> turns{{&drawn, renderer}};
  for (const Node* above = &drawn; above; above = above->Parent().get()) {
    const SortingGroup* group = above->Get<SortingGroup>().get();
    if (group && group->Enabled()) turns.insert(turns.begin(), {above, group});
  }
  return turns;
}

/// The sibling indices from the root down. They compare as the tree lists the nodes.
std::vector<int> TreePlace(const Node& node) {
  std::vector<int> place;
  for (const Node* above = &node; above; above = above->Parent().get()) {
    place.insert(place.begin(), above->SiblingIndex());
  }
  return place;
}

}  // namespace

bool IsDrawnOver(const Node& a, const Node& b) {
  const std::vector<DrawTurn> turnsOfA = TurnsOf(a);
  const std::vector<DrawTurn> turnsOfB = TurnsOf(b);
  size_t level = 0;
  // Stops one short of the shorter chain's end, so `level` is a valid index in both. Chains G, R1
  // and G, R2 are compared at R1 and R2.
  while (level + 1 < std::min(turnsOfA.size(), turnsOfB.size()) &&
         turnsOfA[level].sortable == turnsOfB[level].sortable) {
    ++level;
  }
  const DrawTurn& first = turnsOfA[level];
  const DrawTurn& second = turnsOfB[level];
  const auto order = SortKey(first.sortable, *first.node) <=> SortKey(second.sortable, *second.node);
  if (order != 0) return order > 0;
  // When both chains come to the same node, the places of `a` and `b` themselves decide; a child's
  // longer place is greater than its parent's.
  return first.node == second.node ? TreePlace(a) > TreePlace(b) : TreePlace(*first.node) > TreePlace(*second.node);
}

}  // namespace tt
