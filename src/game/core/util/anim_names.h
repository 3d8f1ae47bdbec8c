/*
 * Names the animations of the characters, the animals and the large fairy as compile-time strings,
 * grouped by creature, and declares the functions that choose or adapt one. The constants are
 * plain `const char*`, so compare them through std::string_view: `==` on two of them compares
 * addresses, not text.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace tt {

/// The animations of the grown characters.
namespace CharaAnimType {

inline constexpr const char* moren = "daiji/moren1";
// holdClothes has the same string and defaultAnims contains it too, so the name of a playing
// animation does not tell which purpose it was started for.
inline constexpr const char* moren2 = "daiji/moren2";
inline constexpr const char* draged = "tuozhuai/linqi";
inline constexpr const char* sitdown = "tuozhuai/zuo";
inline constexpr const char* prepare4Eat = "chi/yaochi";
// Shared with eatWithAnim. Changing the animation for one purpose leaves the other on the old
// string.
inline constexpr const char* eat = "chi/chi2";
// drinkOnly and drinkWithAnim repeat this string, so all three look the same on screen.
inline constexpr const char* drink = "chi/he2";
inline constexpr const char* happyAfterEat = "chi/huiwei";
inline constexpr const char* drinkOnly = "chi/he2";
inline constexpr const char* sleep = "shui";
inline constexpr const char* holdClothes = "daiji/moren2";
inline constexpr const char* eatWithAnim = "chi/chi2";
inline constexpr const char* drinkWithAnim = "chi/he2";
inline constexpr const char* legSitdown = "zuo_tongyong";
inline constexpr const char* walk_ren = "tuozhuai/zoulu";
inline constexpr const char* walk_yu = "tuozhuai/zoulu";
inline constexpr const char* zoulu_tuiche = "tuozhuai/zoulu_tuiche";
inline constexpr const char* Dressup_Foot = "huanzhuang/jiao";
// Listed in kAnimsWithMaskVariant, so under a head mask ReplaceAnim gives "huanzhuang/tou_toutao".
inline constexpr const char* Dressup_Head = "huanzhuang/tou";
inline constexpr const char* Request_Eat = "xuqiu/e";
inline constexpr const char* Request_Sleep = "xuqiu/fankun";
inline constexpr const char* Request_Shower = "xuqiu/zhuayang";
inline constexpr const char* Request_Toilet = "xuqiu/neiji";
inline constexpr const char* Request_Hospital = "xinzeng/wujingdacai";
inline constexpr const char* Request_Sick_Cold = "xiaoyouxi/ganmao";
inline constexpr const char* Request_Sick_RedEye = "xinzeng/zheyan";
inline constexpr const char* Request_Sick_Wound = "xinzeng/jushou";
inline constexpr const char* Request_Idle_Cold = "xinzeng/maohan";
inline constexpr const char* Request_Idle_RedEye = "xinzeng/hongyan1";
inline constexpr const char* Request_Idle_Wound = "xiaoyouxi/shang";

inline constexpr std::array sitAnims = {"cesuo/shagncesuo", "cesuo/shangcesuo2"};
// Each entry is equally open to GetRandomDefaultAnim. `moren` is not among them and has to be
// asked for by name.
inline constexpr std::array defaultAnims = {"daiji/moren2",     "daiji/moren3", "biaoqing/haixiu",
                                            "biaoqing/weixiao", "daiji/moren4", "daiji/moren5"};
inline constexpr std::array Dressup_Body = {"huanzhuang/shenti", "huanzhuang/shenti1", "xinzeng/shenti2"};

const char* GetRandomDefaultAnim();
const char* GetBodyDressupAnim();

}  // namespace CharaAnimType

/// The animations of the animals.
namespace CharaAnimalAnimType {
// Unlike the fairy's set, this one has no bukaixin to go with the mood of that name in
// CommonAnimType.
inline constexpr const char* chi = "chi";
inline constexpr const char* kaixin = "kaixin";
inline constexpr const char* moren = "moren";
}  // namespace CharaAnimalAnimType

/// The animations of the large fairy.
namespace BigFairyAnimType {
inline constexpr const char* bukaixin = "bukaixin";
inline constexpr const char* chi = "chi";
inline constexpr const char* kaixin = "kaixin";
inline constexpr const char* moren = "moren";
inline constexpr const char* shuijiao = "shuijiao";
// The names are shifted against the strings: tu_start plays "tu", and tu plays "tu2".
inline constexpr const char* tu_start = "tu";
inline constexpr const char* tu = "tu2";
inline constexpr const char* sitdown = "tui";
inline constexpr const char* youshou = "youshou";
inline constexpr const char* zuoshou = "zuoshou";
}  // namespace BigFairyAnimType

/// Moods that several creatures share: idle, unhappy, happy.
ENUM(CommonAnimType, none, moren, bukaixin, kaixin);

/// The variant of an animation that suits a character under a head mask, where it has one.
std::string ReplaceAnim(std::string_view animation, bool hasHeadMask);

}  // namespace tt
