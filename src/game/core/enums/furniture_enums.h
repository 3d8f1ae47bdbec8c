#pragma once

#include "engine/core/enum.h"

namespace tt {

/// A kind of furniture. A member is added with its piece.
ENUM(FurnitureType, none);
/// Where a piece may stand.
ENUM(FurnitureSiteType, none, InGround, OnGround, FrontWall, Ceiling, toy, floorTile, wallpaper, window);
// The titles of the decoration board, and the tabs under them.
ENUM(FurnTitleType, roller, furniture, bedRoom, bathRoom, kitchen, decorate, guodu = 7, activity, designFurn);
ENUM(FurnOptionType, roller_floor, roller_wall, kitchen_tableware, kitchen_electric, kitchen_food, kitchen_chair,
     kitchen_hearth, kitchen_table, furn_sofa, furn_appliances, furn_teatable, furn_light, furn_clock, bed_bed,
     bed_carpet, bed_wardrobe, bed_cabinet, bed_sofa, bed_shelf, bath_shower, bath_toilet, bath_wash, bath_mirrow,
     bath_stuff, bath_clean, deco_plant, deco_toy, deco_ceiling, deco_pet, deco_guahua, deco_shiwaizhuangshi,
     furn_chongwuy, bed_babyy, roller_geduan, roller_chuanghu, furnContent_activity, guodu);

// What the furniture designer offers to paint, and with what.
ENUM(DesignFurnType, none, wardrobe, bed, vanityTable, sofa, foodTable, chair);
ENUM(PaintType, none, color, gradient, shine, pattern1, pattern2);

}  // namespace tt
