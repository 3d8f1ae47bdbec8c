/*
 * Holds the single shared set of make-up layers and passes the finger's moves and lifts to each
 * layer that is open. A null pointer stands for a closed layer and is skipped.
 */
#include "game/styling/character_makeup_data.h"

namespace tt {

CharacterMakeupData& CharacterMakeupData::Instance() {
  static CharacterMakeupData data;
  return data;
}

void CharacterMakeupData::HandleMove(Vec2 worldPos) {
  const auto move = [worldPos](const Paint& paint) {
    if (paint) paint->HandleMove(worldPos);
  };
  std::ranges::for_each(eyebrowPaints, move);
  move(eyelashPaint);
  std::ranges::for_each(eyeShadowPaints, move);
  move(blushPaint);
  move(lipstickPaint);
}

void CharacterMakeupData::EndStroke() {
  const auto end = [](const Paint& paint) {
    if (paint) paint->EndStroke();
  };
  std::ranges::for_each(eyebrowPaints, end);
  end(eyelashPaint);
  std::ranges::for_each(eyeShadowPaints, end);
  end(blushPaint);
  end(lipstickPaint);
}

void CharacterMakeupData::Destroy() {
  CharacterMakeupData emptied;
  // Fields not set here take the header's initial values; these two start non-empty there, so they
  // are blanked by hand.
  emptied.eyeshadowSkin = emptied.blushSkin = "";
  emptied.suitSkin = suitSkin;
  emptied.skinColor = skinColor;
  *this = std::move(emptied);
}

}  // namespace tt
