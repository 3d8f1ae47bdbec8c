#pragma once

#include "engine/core/enum.h"

namespace tt {

/// The shared effects. A member's number is the configuration id of its template.
ENUM(EffectBaseIdType, smoke_Chara = 2001, starColor, starColor_, changeClothes, starMove, buLing, smoke_HuaZhuang,
     bigSmoke, showSpecial, hotSmoke, unlockStar, waterdrops, smoke_Food, hit_light, openGiftStar, stepFinStar,
     turnInvisibleStar, pickupHeart, combHair, pointBubble, xinxin, showLightStar, shinyItem_01, switchShapeEff,
     circleStar, winEffect_many, uiSeaBubble, smoke_food_white, eat_Effect, RoomUnLockEffect, winEffect_huge,
     likeEff_ui, star_flicker_fullScreen, winEffect_huge_buy, reqcomplete);

}  // namespace tt
