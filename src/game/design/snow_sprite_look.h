#pragma once

// The look of a snow sprite: which picture fills each of its eight part slots. The designer builds it and the placed
// snow sprite wears it, so both read it from here.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace tt {

/// The kind of part that one list of the designer offers; the tabs and lists are numbered by it.
ENUM(SnowBtnType, Body, Leg, Arm, Eye, Nose, Mouth, Headwear);

namespace snow {

inline constexpr std::string_view kBody = "Body", kLeg = "Leg", kRightArm = "Arm_you", kLeftArm = "Arm_zuo",
                                  kEye = "Eye", kNose = "Nose", kMouth = "Mouth", kHeadwear = "Headwear";
/// The slots of a look, in the order in which they are kept and saved.
inline constexpr std::array<std::string_view, 8> kSlots = {kBody, kLeg,  kRightArm, kLeftArm,
                                                           kEye,  kNose, kMouth,    kHeadwear};
/// The part holders of a figure, in the order in which a new body re-seats them.
inline constexpr std::array<std::string_view, 7> kHolders = {kLeg, kEye, kNose, kMouth, kHeadwear, kRightArm, kLeftArm};

}  // namespace snow

/// Slot name to picture; a null picture leaves its slot empty.
using SnowLook = OrderedMap<std::string, SpritePtr>;

/// All eight slots, empty.
SnowLook EmptySnowLook();
/// The slot that a part of that kind fills; an arm fills one of two, which the drop decides.
std::string_view SlotOf(SnowBtnType kind);
/// The number after the first "_" of a picture's or list item's name ("arm_2" is 2), or 0 when it has none.
int PartNumberOf(std::string_view name);
/// Closes the eyes for a moment every few seconds, at a random beat so that two snow sprites never blink together, for
/// as long as they are there.
Task BlinkEyes(Ref<Node> eyes);
/// An arm dropped left of the body's middle is its left arm, anything else its right one.
inline bool IsLeftArmDrop(float dropX, float bodyX) { return dropX < bodyX; }

}  // namespace tt
