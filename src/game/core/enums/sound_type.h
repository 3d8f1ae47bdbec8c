#pragma once

#include "engine/core/reflect.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

/// The sounds, voices and tunes that code names. Each has a recipe of the same name (docs/sound.md). Tables hold the
/// numbers, so a new member goes at the end of a run. A sound that only templates name needs no member.
// clang-format off
OUTLINED_ENUM(SoundType,
  // General sounds and animals
  none = 0, click1, click2, click3, click4, eatFood1, eatFood2, CEEat, changeClothes, changeWeather, openDoor,
  openRenBanshi, closeRenBanshi, compoundFood, clickLight, mao, lu, shizi, tuzi, houzi, niao, hema, gou, zhu, yang,
  baozi, banma, niu, kaola, xiongmao, bianfu, lang, songshu, qie, huli, openChouTi, closeChouTi, addCoffee, huaZhuang,
  dropWater, huasa, eraser, waterPool, backBtn, putInTrash, getCoin, confirm, closeConfirm, openConfirm, wrongNum,
  unlockFurniture, putFurniture, toiletPaper, pressCam, openShelf, closeShelf, inWater, seeding, grow, manure, water,
  coffeeMechine, collectLtool, drink, flower, backClick, hintUnlockFurn, selectRoom_bg, animalEat,
  // Sleep, drawers and panels
  sleep1 = 72, sleep2, enterBanshi, outBanshi, clickEmptyDish1, clickEmptyDish2, wearWing, showNotice, showUIWindow,
  hideUIWindow = 82, drink1, drink2, clothtoshelf, changeToushi, changeNight, changeDay, coinFlyToPanel,
  clickConfirmBtn, switchInterAnimTitle, switchMotionItem,
  // Faces
  unlockRoom = 95, seleRoom_bg, emoji_xiaoku, emoji_weixiao, emoji_xinxinyan, emoji_xingxingyan, emoji_ganga, emoji_e,
  emoji_kun, emoji_exin, emoji_ku, emoji_xiaoemo, emoji_tanqi, emoji_shengqi, emoji_haipa, emoji_shuiwangwangyan,
  emoji_leng, emoji_re, emoji_yun, emoji_baiyan, emoji_haixiu, emoji_yihuo, baby_emoji_ku, baby_emoji_daku,
  baby_emoji_e, baby_emoji_kaixin, baby_emoji_kun, baby_emoji_shengqi, baby_emoji_weixiao, StartRoom,
  Qob_BedMorenSleep = 220, YouYanJi = 2104,
  // Salons and the dress shop
  BeautyStore_bg = 3300, BeautyStore_dzy, BeautyStore_mr, MakeupStore_bg = 3350, MakeupStore_PenWu,
  DressupStore_BG = 160001, DressupStore_kaCha, DressupStore_1, DressupStore_2, DressupStore_3, DressupStore_bg,
  // Supermarket, hospital and mini-games
  superMarketBG = 10000, takeFoodToBuyCar, chooseRightFood, nextBtn, scanTheCode, swipeCar, buySuccess, lianziOpen,
  lianziClose, xishouye, zhiliaogongju, kaichumen, guanchumen, xingbiti, yyshuilongtou, jiujingpenwu, clickPlant,
  Hospital_BG, yinshuiji, overZhiLiao, diyanyaoshui, dapenti, liangtiwen, dongxijun, shaxijun, najiaonang, heshui, baci,
  cangzangwu, mianbangca, zhaungshiCKT, xiayibu, tieCKT, chouzhisheng, mergeCat_bg, ballDropDown, ballMerge,
  openEndGameUI, cutFruit_bg, showClow, startCountDown, cutFruit_1, cutFruit_2, cutFruit_3, cutFruit_4, cutFruit_5,
  cutBoom, throwFruit, dragCut, ballExplode, restartMiniGame, missFruit,
  // Menus, the map and dressing up
  ui_role_switcher_off = 170001, ui_role_switcher_on, ui_phone_open, ui_phone_close, map_click_crab, map_click_seagel,
  map_click_haita, map_click_ry, map_fountain, map_boat, map_in_fry, map_dig_icecream, map_lay_icecream, weather_flower,
  weather_snow, weather_rain, dressup_cate, dressup_item, dressup_random, dressup_1, dressup_2, dressup_3, makeup_cate,
  makeup_item, makeup_color, makeup_remover, makeup_paint, click_back_btn, call_friend = 170030, orc_req_complete1,
  orc_req_complete2, map_click_seagull, map_basketball,
  // Homes, hair and nails
  CatHouse_bg = 170101, cat_door, cat_light, cat_open_shelf, cat_close_shelf, cat_waterstream, cat_pot_on_fire,
  cat_extractor, cat_fridge_door, cat_oven_door, cat_shelf_door, cat_closestool, cat_flush, cat_lian_open,
  cat_lian_close, cat_shower_tub, cat_drawer_open, cat_drawer_close, cat_extractor_run, cat_extractor_stop,
  cat_air_cleaner, cat_paper, cat_pour_juice, cat_turnoff_light, cat_bubbles, cat_toilet_door_closed, cat_turnon_light,
  myhome_open_shelf, myhome_close_shelf, myhome_fridge_open, myhome_fridge_close, myhome_oven_close, myhome_oven_open,
  myhome_oven_run, myhome_toggle_toilet, myhome_chara_off_toilet, myhome_set_gamecard, myhome_put_cup, myhome_pick_cup,
  MyHome_bg, DogHouse_Bg, unlockNewHouse, HairStore_BG, hair_drier, hair_color, hair_comb, hair_cut, juanfa, lazhi,
  scissors, hair_rogan, kaiChuMen, guanChuMen, youyanjiOpen, youyanjiClose, RabbitHouse1BG, nail_washtowel, nail_cutfur,
  nail_tweezer_show, nail_tweezer_pull, nail_tweezer_pullout, nail_tweezer_clean, nail_bubbles, nail_foamtowel,
  nail_oil_removecover, nail_oil_drop, nail_oil_rub1, nail_oil_rub2, nail_brush_fur, nail_cut, nail_polish,
  nail_step_complete, nail_complete_btn, nail_fry, nail_close_btn, nail_set_sticker, marketUnPayHintOpen,
  clickFoodToCar, marketCarFullHint,
  // Subway station and preschool
  SubwayStation_bg = 18001, ditieOut, ditieEnter, ditie_zidongshouhuoji, ditie_niudanji, ditie_JiXiangWu, ditie_qupiao,
  ditie_OpenZhaJi, ditie_CloseZhaJi, ditie_OpenShlf, ditie_CloseShlf, Preschool_bg = 18050, Preschool_huati,
  Preschool_kettle, Preschool_qq1, Preschool_qq2, Preschool_qq3, Preschool_seedadd, Preschool_seedEnd,
  // Packages and the ambulance
  cutPackage1 = 18501, cutPackage2, scannerTool, liangTiWen = 19001, greenBtn, blueBtn, redBtn, openChu, closeChu,
  quhaoji, duijiangji1, duijiangji2, duijiangji3, openCarDoor, closeCarDoor, carTuiLaDoor, jiuhuchedeng, carCome, carGo,
  kongtiaoOpen, kongtiaoClose,
  // Cat and dog cafe
  CatDogCoffee_bg = 220001, CDC_1, CDC_2, CDC_3, CDC_4, CDC_5, CDC_6, CDC_7, CDC_8, CDC_9, CDC_10, CDC_11, CDC_12,
  // The rescue centre's ward
  rcMonitorBeat = 228450,
  // Music of places that came later
  worldMap_bg = 300001, fishBus_bg, Mansion_bg, SeabedPalace_bg, Theater_bg, BabyRoom_bg, SeabedMarket_bg,
  ClothingShop_bg, MonsterRestaurant_bg, CoffeeShop_bg, WitchHouse_bg, NailSalon_bg,
  // The palette: everyday sounds for any prop
  pop = 310001, bubblePop, bubbles, boing, squeak, whoosh, slideUp, slideDown, puff, rattle, bounce, ding, chime,
  sparkle, magic, tada, uhOh, doorbell, coin, bikeBell, applause, knock, thud, clink, rustle, paper, zipper, latch,
  doorOpen, doorClose, drawerOpen, drawerClose, curtain, switchOn, switchOff, shutter, snip, chop, scrub, tickTock,
  drip, splash, pour, tapWater, shower, drain, spray, squirt, fizz, sizzle, boil, crunch, munch, gulp, slurp, beep, hum,
  fan, motor, blender, powerUp, powerDown, honk, girlHello, girlGiggle, girlWow, girlYum, girlSad, boyHello, boyGiggle,
  boyWow, boyYum, boySad, cheer, babyCoo, babyGiggle, babyCry, yawn, sneeze, snore, meow, purr, woof, tweet, quack, moo,
  baa, oink, roar, ribbit, peep, seagull, dolphin, whale);
// clang-format on

}  // namespace tt
