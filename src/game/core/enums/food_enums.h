#pragma once

#include "engine/core/enum.h"

namespace tt {

/// A raw ingredient, a cut piece, a combined dish, or something else.
ENUM(FoodStateType, none, element, cut, compose, other);

/// Which mouths take a food. The members are bits.
ENUM(FoodEatType, human = 1, animal = 2, both = 3);

inline bool Overlap(FoodEatType a, FoodEatType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

}  // namespace tt
