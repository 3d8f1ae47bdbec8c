/*
 * Picks random idle and dressing animations, and turns an animation name into its head-mask
 * variant where one is listed.
 */
#include "game/core/util/anim_names.h"

#include "engine/core/ordered_map.h"
#include "engine/core/random.h"

namespace tt {
namespace {

// Matched against the whole name, folder included.
constexpr std::string_view kAnimsWithMaskVariant[] = {"biaoqing/shengqi", "huanzhuang/tou", "huazhuang/shuiwangwangyan",
                                                      "Second/bing",      "Second/chouqi",  "Second/doumao",
                                                      "Second/jingxing",  "Second/la",      "Second/meishuixing",
                                                      "Second/shuang",    "Second/suan",    "xiaoyouxi/chuifeng",
                                                      "xinzeng/wuguan"};

}  // namespace

const char* CharaAnimType::GetRandomDefaultAnim() { return Random::Pick(defaultAnims); }

const char* CharaAnimType::GetBodyDressupAnim() { return Random::Pick(Dressup_Body); }

// Under a mask "Second/la" becomes "Second/la_toutao", while "shui" is not listed and comes back
// unchanged.
std::string ReplaceAnim(std::string_view animation, bool hasHeadMask) {
  return std::string(animation) + (hasHeadMask && Contains(kAnimsWithMaskVariant, animation) ? "_toutao" : "");
}

}  // namespace tt
