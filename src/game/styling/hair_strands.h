#pragma once

#include "engine/scene/node.h"
#include "game/characters/character_make_data.h"

namespace tt {

/// A ready-made free cut.
struct HairStrandsSaved {
  FIELDS(frontHairStrands, backHairStrands)
  /// Empty, with an error, when there is no sample of that number.
  static HairStrandsSaved Load(int id);

  std::vector<HairStrandData> frontHairStrands, backHairStrands;
};

/// The freely cut hair on a head. Its first child holds the layers "frontHair" and "backHair", whose HairItems show a
/// look's strands in tree order.
class HairStrands : public Component {
 public:
  COMPONENT(HairStrands, Component)

  /// Shows the look's strands, or none if it has no free cut or wears a head mask. Works while inactive too.
  void SetData(const CharacterMakeData& look);
};

}  // namespace tt
