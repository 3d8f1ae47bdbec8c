#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "game/vessels/vessel_kind.h"

namespace tt {

class CharaInsideVessel;
class Node;

using CharaSlots = std::vector<Ref<CharaInsideVessel>>;
using CharaSlotsByKind = std::map<_MyTitleEnum, CharaSlots>;

/// An entity with slots in its body: a character or a mannequin. It fills its map in InitAll.
class ICharaInsideVesselPar {
 public:
  virtual ~ICharaInsideVesselPar() = default;

  /// Fills the map with every slot below the owner's node, in tree order.
  void ListSlots();
  const CharaSlots& SlotsOf(_MyTitleEnum kind) const;
  Node& OwnerNode();

  CharaSlotsByKind childCharaVesselDic;
};

}  // namespace tt
