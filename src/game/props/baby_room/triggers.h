#pragma once

// What the baby room's props share: how one offers motions to whoever it holds, and the names of the room's analytics.

#include <string_view>

#include "game/goods/interaction.h"

namespace tt {

class Goods;

/// Lists the trigger on whoever it now holds, and tells the motion panel.
void AttachTrigger(IInteractionTar& target, IInteractionTrigger& trigger);
/// Sends whoever it held back to its resting motion, strikes the trigger off its list, and tells the motion panel.
void DetachTrigger(IInteractionTar& target, IInteractionTrigger& trigger);
/// The baby or character that a goods is, or empty.
Ref<IInteractionTar> TargetOf(Goods& goods);

/// The room's analytics events. The region taps are counted by nothing.
namespace BabyArgs {
inline constexpr std::string_view times_zlwh = "育婴室摘礼物的次数";
inline constexpr std::string_view times_hcbb = "育婴室合成宝宝的次数";
inline constexpr std::string_view times_bbfbc = "育婴室宝宝放蹦床的次数";
inline constexpr std::string_view times_bbfyyc = "育婴室宝宝放摇摇车的次数";
}  // namespace BabyArgs

}  // namespace tt
