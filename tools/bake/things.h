#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/step.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

namespace tt {

/// An entity that is there on the first visit.
struct Thing {
  int baseId = 0;
  std::string name;
  /// The node it hangs under, as a whole path from its holder (the place, or the thing around it); "" for the holder.
  std::string parent;
  bool isInVessel = false;  ///< Whether `parent` is a vessel that takes it in.
  /// From the vessel if it is in one, and otherwise from the holder.
  std::optional<Vec2> pos;
  std::optional<float> z, angle;
  std::optional<Vec2> scale;
  Value components;  ///< {Class: {fields}} to set before its record is made.
  std::vector<Thing> things;
  SourceLine where;
};

/// What one initial-data document, or one entry of the nested goods, is made from.
struct InitialData {
  enum class Kind { kPlace, kNest, kShared };

  Kind kind = Kind::kPlace;
  std::string name;  ///< The place's or template's name, or the save key ("common").
  int baseId = 0;    ///< Of the place's root or the outer goods; 0 for kShared.
  std::vector<Thing> things;
  SourceLine where;
};

/// Ready once the templates are baked.
const std::vector<InitialData>& AllInitialData(Bake& bake);

}  // namespace tt
