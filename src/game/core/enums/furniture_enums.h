#pragma once

#include "engine/core/enum.h"

namespace tt {

/// A kind of furniture. A member is added with its piece.
ENUM(FurnitureType, none, carpet_01, bed_01, chair_01, table_01, light_01, home_chuang1, home_shafa1, home_zhuozi1,
     home_yizi1, home_ditan1, home_deng1, home_deng2, home_zhiwu1, home_zhiwu2, home_yichu1, duobaan_guahua1,
     duobaan_guahua2, duobaan_chuanghu1, shuiguo_chuanghu1, toy_teddy1, toy_boat1, floorTile_01, floorTile_02,
     floorTile_03, floorTile_04, floorTile_05, floorTile_06, floorTile_07, floorTile_08, floorTile_09, floorTile_10,
     floorTile_color, wallpaper_01, wallpaper_02, wallpaper_03, wallpaper_04, wallpaper_05, wallpaper_06, wallpaper_07,
     wallpaper_08, wallpaper_09, wallpaper_10, wallpaper_color);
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
