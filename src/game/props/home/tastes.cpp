/*
 * Finds the reaction to a food by looking its name up in a table of five flavours, and falls back
 * on a random plain reaction when no flavour lists it. A listed food gets the same answer at every
 * call, while an unlisted one may get a different answer each time.
 */
#include "game/props/home/tastes.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace tt {
namespace {

/// For a food with no taste of its own.
constexpr Taste chidefaultArr[] = {
    {EatEffectType::qipao, "Second/geqipao"},
    {EatEffectType::none, "Second/tianzhazha"},
    {EatEffectType::none, "chi/huiwei"},
};

// The names and texts are views of string literals, which last as long as the program, so a
// returned Taste may be kept.
struct Flavour {
  Taste taste;
  std::vector<std::string_view> foods;
};

// Order matters if a name is ever listed twice, since the first flavour that holds it wins. The
// vectors are filled at program start, so the table must not be used from another static
// initialiser.
const Flavour kFlavours[] = {
    {{EatEffectType::hua, "Second/tian", "触发吃甜的动画的次数"},
     {"compose_Cai_18",      "compose_Lingshi_1",   "compose_Lingshi_2",   "compose_Lingshi_4",   "compose_Tiandian_4",
      "compose_Tiandian_28", "compose_Tiandian_29", "compose_Tiandian_30", "compose_Tiandian_31", "compose_Tiandian_32",
      "compose_Tiandian_33", "compose_Tiandian_34", "compose_Tiandian_35", "compose_Tiandian_36", "compose_Tiandian_37",
      "compose_Tiandian_38", "compose_Tiandian_39", "compose_Tiandian_40", "compose_Tiandian_41", "compose_Tiandian_42",
      "compose_Tiandian_43", "compose_Tiandian_44", "elem_Mianfen_1"}},
    {{EatEffectType::huo, "Second/la", "触发吃辣动画的次数"},
     {"compose_Cai_16", "compose_Cai_48", "compose_Cai_49", "compose_Guojiang_1", "compose_Lingshi_11",
      "compose_Lingshi_12", "elem_Shucai_19", "elem_Shucai_29", "elem_Shucai_37"}},
    {{EatEffectType::chouqi, "Second/chouqi", "触发吃臭的动画的次数"},
     {"compose_Cai_47", "elem_Rou_25", "elem_Rou_27", "elem_Rou_29", "elem_Shucai_3", "elem_Shucai_25",
      "elem_Shucai_31", "elem_Shucai_33", "elem_Shucai_35", "elem_Shuiguo_43"}},
    {{EatEffectType::suan, "Second/suan", "触发吃酸的动画的次数"},
     {"compose_Cai_37", "compose_Cai_50", "compose_Guojiang_3", "compose_Guojiang_10", "compose_Lingshi_13",
      "elem_Shuiguo_7", "elem_Shuiguo_25", "elem_Shuiguo_39", "elem_Shuiguo_41", "elem_Shuiguo_45"}},
    {{EatEffectType::bing, "Second/bing", "触发吃凉的动画的次数"},
     {"compose_Tiandian_20", "compose_Tiandian_21", "compose_Tiandian_24", "compose_Tiandian_25", "compose_Tiandian_26",
      "compose_Yinliao_6", "compose_Yinliao_7", "compose_Yinliao_10"}},
};

}  // namespace

Taste Taste::Of(std::string_view foodName) {
  for (const Flavour& flavour : kFlavours) {
    // The whole name must match: "elem_Rou_25" passes the first two flavours and is found in the
    // third, giving chouqi, while "elem_Rou_2" is found nowhere.
    if (std::ranges::count(flavour.foods, foodName) > 0) return flavour.taste;
  }
  // These entries leave `analyticsEvent` empty, and two of the three have no effect.
  return Random::Pick(chidefaultArr);
}

}  // namespace tt
