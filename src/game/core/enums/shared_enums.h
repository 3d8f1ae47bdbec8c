#pragma once

#include "engine/core/enum.h"

namespace tt {

// Head-wear: its kind, of which a head wears one of each; where on the head it sits; whether it is worn or held.
ENUM(TouShiEnum, hat, glasses, eyeMask, faceMask, hoods, mouthMask);
ENUM(TouShiBaseEnum, TopHead, Eyes, Jaw);
ENUM(HatTypeEnum, Nothing, InTou, Hold);

ENUM(HairType, Straight, Wave1, Wave2, Braid);
ENUM(AnimalType, none, bird_red, bird_yellow, cat_dark, cat_gery, cat_white, cat_orange, rabbit_white, rabbit_yellow,
     dog_husky, dog_gery);
ENUM(FlowerStates, nothing, seeding, grown);
ENUM(GiftBoxStatus, Folded, UnFolded, Picked);
/// How a building's windows light up at dusk.
ENUM(TurnOnLightType, OneByOne, SameTime);
ENUM(MiniGameType, None, Watermelon, Cat);
ENUM(AdState, Loading, Loaded, Failed);

// The pieces of the puzzles, and how far the player has got with each.
ENUM(LToolsEnum, none, bug, leaf, powder, hair, horn, bookChip_hair, bookChip2_bug, bookChip3_horn, bookChip4_leaf,
     rainStone, snowStone, rainbowStone, duskStone, circle1, circle2, circle3, circle4, catBall, candle1, candle2,
     candle3, candle4, sunChip, moonChip, key1, key2, juice, cake, reel_magicCircle, puzzle_LU, puzzle_LC, puzzle_LD,
     puzzle_CU, puzzle_CC, puzzle_CD, puzzle_RU, puzzle_RC, puzzle_RD, candle5, key_shopBox);
ENUM(LToolStatesEnum, Hide, ToUse, IsUsing, WasUsed);
enum class ReelHintEnum : int {};

}  // namespace tt
