#pragma once

// The two-seat chair and the bed by the award podium (see docs/sea_horse.md).

#include "game/props/restaurant_bed.h"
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

/// The valley's bed: anybody lies down in it to sleep, a small one a little higher, and a baby at `babypoint`. It is
/// the monster restaurant's bed, which sleeps them the same way.
class SeaHorse_CharaBedVessel : public Kux_BedVessel {
 public:
  COMPONENT(SeaHorse_CharaBedVessel, Kux_BedVessel)
};

}  // namespace tt
