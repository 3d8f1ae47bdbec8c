#pragma once

#include "engine/core/enum.h"

namespace tt {

/// The kinds of vessel. A goods lists those that it may enter; where two vessels overlap, the later kind wins.
/// "rock" is any plain surface, "yijia" a clothes rack and "Tou" the head.
ENUM(_MyTitleEnum, ground, groundVessel, rock, chair, shelf, trash, justCharacter, food, cup, neverIn, door, yijia,
     Glasses, characters_hand, characters_Tou, characters_body, character_Mouth, characters_Wing, animal, hatShelf,
     CoffeeKettle, juiceFruit, coffeeCup, cutFood, broom, hangCooker, bagBan, petFairyEgg, petFairy, humanSize,
     seleCardBan, huntianling);

}  // namespace tt
