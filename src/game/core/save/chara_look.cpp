/*
 * Maps a part of a character's look to the field that holds its colour key, so that callers can
 * read or change any of them through one lookup.
 */
#include "game/core/save/chara_look.h"

namespace tt {

// The pointer leads into this object, so it must not outlive it, and writing through it changes
// the look itself.
std::string* MakeCharaColorData::KeyOf(ClothesPartType part) {
  switch (part) {
    case ClothesPartType::figure:
      return &CurFigureColorKeyName;
    case ClothesPartType::hair_front:
      return &CurBangsColorKeyName;
    case ClothesPartType::hair_back:
      return &CurBackwardnessColorKeyName;
    case ClothesPartType::hair_middle:
      return &CurBraidColorKeyName;
    case ClothesPartType::mustache:
      return &CurMustacheColorKeyName;
    case ClothesPartType::eye:
      return &CurEyeColorKeyName;
    case ClothesPartType::eyebrow:
      return &CurBrowColorKeyName;
    case ClothesPartType::mouth:
      return &CurMouthColorKeyName;
    case ClothesPartType::eyelash:
      return &CurEyeLashColorKeyName;
    case ClothesPartType::eyeshadow:
      return &CurEyeShadowColorKeyName;
    case ClothesPartType::makeup_cheek:
      return &CurBlushColorKeyName;
    default:
      // Parts without a colour key of their own end here, so check for null before use.
      return nullptr;
  }
}

}  // namespace tt
