/*
 * Gathers shared tuning values, resource names and template ids as compile-time constants, with no
 * state or logic. Being inline, each is one object across all the sources that include it. The
 * names are plain C strings, so == between two of them compares addresses; compare through
 * std::string_view instead.
 */
#pragma once

/// Numbers, names and configuration ids that many features share.
namespace tt::MyConst {

/// The sorting order of whatever is being dragged.
inline constexpr int DragAddSorting = 200;
// A factor, not a size: 1.2 makes a thing a fifth larger.
inline constexpr float dragScale = 1.2f;
inline constexpr float handHoldRotate = 30;
/// How often a limited voice line plays.
inline constexpr int voicePlayLimitTimes = 3;
inline constexpr int maxDesignFurnCount = 20;
/// Presses of the drawer's buttons before an advertisement is due.
inline constexpr int banshiBtnTimesShowAd = 5;

// Includes the dot, as the result of std::filesystem's extension() does.
inline constexpr const char* imageFileExtension = ".png";
// Ends in a slash, so a name is appended directly.
inline constexpr const char* diyClothesFrontName = "tuseyifu/";
// Takes two arguments by position: 3 and 7 give "general/clothes/images/diyDefault/3/7.png".
inline constexpr const char* diyClothesResFrontName = "general/clothes/images/diyDefault/{0}/{1}.png";
inline constexpr const char* mAvatarName = "mAvatar";
inline constexpr const char* eyeshadowSkin = "yanying";
inline constexpr const char* folderName_floorPic = "floorThumb";
inline constexpr const char* folderName_designFurn = "design_furn";
// Repeats the text of folderName_designFurn, so the two must change together.
inline constexpr const char* folderName_designFurn_furnBanIcon = "design_furn/icon";

// Configuration ids of shared templates.
inline constexpr int returnGoodsPoint = 1002;
inline constexpr int returnCharaPoint = 1003;
inline constexpr int banCase = 1004;
// The pet ids run from 1011 to 1017 without a gap; a new one cannot be squeezed in between.
inline constexpr int pet_colorBear = 1011;
inline constexpr int pet_purpleDog = 1012;
inline constexpr int pet_whiteCat = 1013;
inline constexpr int pet_whiteRabbit = 1014;
inline constexpr int pet_yellowCat = 1015;
inline constexpr int pet_yellowDog = 1016;
inline constexpr int pet_cynops = 1017;
inline constexpr int people_normal = 1051;
inline constexpr int people_baby = 1052;
inline constexpr int people_child = 1053;
inline constexpr int clothesConfigId = 1501;
inline constexpr int clothesSpriteAtlasId = 1502;
inline constexpr int floorClothesId = 1503;
inline constexpr int yijiaId = 1504;
inline constexpr int dragYijiaId = 1505;
// The same number as dragYijiaId: both names reach one template, and a switch cannot have both as
// cases.
inline constexpr int dragClothes_Chara = 1505;
inline constexpr int floorShoes = 1506;
inline constexpr int floorEarring = 1507;
inline constexpr int floorToushi = 1508;
// The ids jump here from 1508 to 1512, and 1515 is absent too, so do not loop over this range.
inline constexpr int babyToushi = 1512;
inline constexpr int floorLimb = 1513;
inline constexpr int floorNecklace = 1514;
inline constexpr int floorGlasses = 1516;
inline constexpr int floorBag = 1517;
inline constexpr int floorMouthmask = 1518;
// Shares 1518 with floorMouthmask; changing one leaves the other on the old template.
inline constexpr int floorMask = 1518;
inline constexpr int floorSocks = 1519;
inline constexpr int floorHeadMask = 1520;
inline constexpr int hintBubbleBaseId = 4001;
inline constexpr int loading = 4003;
inline constexpr int fillLoad = 4004;
inline constexpr int movingVessel = 4005;
inline constexpr int diamond = 4006;
inline constexpr int diamondPs = 4007;
inline constexpr int hintHand = 4008;
inline constexpr int coinShowSpecial = 4010;
inline constexpr int profileCard_friend = 4012;
inline constexpr int peishi_sprAtlas = 4013;
inline constexpr int profileCard_player = 4014;
inline constexpr int MakeCharaDontDestroy = 4015;
inline constexpr int CheckDesignFurnPreImg = 4016;
inline constexpr int seleRoom = 10002;
inline constexpr int furnFlipBtn = 10015;
inline constexpr int haidi_swimPlayer = 16056;
inline constexpr int SeF_TakeFloorPic = 25502;

}  // namespace tt::MyConst
