/*
 * Holds the slot and naming rules that the snow sprite's look rests on, and the coroutine that
 * blinks its eyes.
 */
#include "game/design/snow_sprite_look.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace tt {

namespace {

constexpr float kBlinkMinGap = 2.5f, kBlinkMaxGap = 5, kBlinkSeconds = 0.08f, kBlinkSquash = 0.1f;

}  // namespace

Task BlinkEyes(Ref<Node> eyes) {
  for (;;) {
    co_await Seconds(Random::Range(kBlinkMinGap, kBlinkMaxGap));
    // The eyes may be destroyed during any wait, so the reference is tested again before each use.
    if (!eyes) co_return;
    const float open = eyes->LocalScale().y;
    co_await Tweens::ScaleY(*eyes, open * kBlinkSquash, kBlinkSeconds);
    if (!eyes) co_return;
    co_await Tweens::ScaleY(*eyes, open, kBlinkSeconds);
  }
}

SnowLook EmptySnowLook() {
  SnowLook look;
  // Entering all the slots up front fixes their order, whatever order parts are put on in later.
  for (const std::string_view slot : snow::kSlots) look[std::string(slot)] = nullptr;
  return look;
}

std::string_view SlotOf(SnowBtnType kind) {
  switch (kind) {
    case SnowBtnType::Body:
      return snow::kBody;
    case SnowBtnType::Leg:
      return snow::kLeg;
    case SnowBtnType::Arm:
      return snow::kLeftArm;
    case SnowBtnType::Eye:
      return snow::kEye;
    case SnowBtnType::Nose:
      return snow::kNose;
    case SnowBtnType::Mouth:
      return snow::kMouth;
    case SnowBtnType::Headwear:
      return snow::kHeadwear;
  }
  return snow::kBody;
}

// Reading stops at the first character that is no digit: "arm_12b" gives 12, while "arm_x" and a
// number too large for an int give 0.
int PartNumberOf(std::string_view name) {
  const size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return 0;
  const std::string_view digits = name.substr(underscore + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() ? number : 0;
}

}  // namespace tt
