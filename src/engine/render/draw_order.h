#pragma once

#include <cmath>
#include <compare>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace tt {

/// What decides between two turns of one group. The lesser is drawn first.
struct SortKey {
  /// `sortable` may be null, for the default layer and order.
  SortKey(const Sortable* sortable, const Node& node)
      : layer(sortable ? sortable->sortingLayer : SortingLayer::Default),
        order(sortable ? sortable->sortingOrder : 0),
        // A key that is not a number would leave the sort without an order to follow.
        nearness(std::isnan(node.Position().z) ? 0 : -node.Position().z) {}

  auto operator<=>(const SortKey&) const = default;

  SortingLayer layer;
  int order;
  float nearness;
};

}  // namespace tt
