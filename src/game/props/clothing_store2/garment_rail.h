#pragma once

// The second clothes shop's garment rails: a garment pushed off one by another falls at the rail's drop point, and
// never onto this rail or onto another rail of the same stand.

#include <string>
#include <vector>

#include "game/wardrobe/racks.h"

namespace tt {

/// A rail of a stand. Its child "dropPoint", if it has one, is where a garment pushed off it falls from.
class cs2_WardrobeClothNew : public WardrobeClothes_CharaLike {
 public:
  COMPONENT(cs2_WardrobeClothNew, WardrobeClothes_CharaLike, ignoreVessels)

  /// The neighbours are looked up this long after the rail starts, once the whole stand is built.
  static constexpr float kFindNeighboursSeconds = 0.2f;

  void Start() override;
  void CreatFloorClothes(std::string skin, int finger) override;

  /// The stand's other rails, which a garment pushed off this one passes over.
  std::vector<Ref<Vessel>> ignoreVessels;

 private:
  void FindNeighbours();
};

}  // namespace tt
