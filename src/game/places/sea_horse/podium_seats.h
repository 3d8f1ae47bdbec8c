#pragma once

// The two-seat chair by the award podium (see docs/sea_horse.md).

#include "game/props/seats.h"

namespace tt {

/// A chair for two: a sitter takes the free seat, else the nearer one, and whoever sat there gets up.
class SeaHorse_Chair : public InterChair {
 public:
  COMPONENT(SeaHorse_Chair, InterChair)

 protected:
  Ref<Node> PointFor(Goods& sitter) override;

 private:
  bool Taken(const Node& point, const Goods& sitter) const;
};

}  // namespace tt
