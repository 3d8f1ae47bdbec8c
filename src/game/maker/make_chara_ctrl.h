#pragma once

#include <string>

#include "game/core/mono_singleton.h"

namespace tt {

class Button;
class MakeCharacter;
class Skeleton;

/// The editing state of the character maker: who is being made, the colours that its palettes show, and the gates that
/// keep taps out while a list fills itself.
class MakeCharaCtrl : public MonoSingleton<MakeCharaCtrl> {
 public:
  COMPONENT(MakeCharaCtrl, MonoSingleton, CurSelectedItemBtn, RandomMakeCharBtn, CurMakeCharacter, CurSkeleton)

  /// The highlight of the part button chosen last, which the next choice hides.
  Ref<Node> CurSelectedItemBtn;
  // The palettes' keys for the character under edit.
  std::string CurFigureColorKeyName = "Color_0", CurBangsColorKeyName = "Color_0",
              CurBackwardnessColorKeyName = "Color_0", CurBraidColorKeyName = "Color_0",
              CurMustacheColorKeyName = "Color_0", CurEyeColorKeyName = "Color_0", CurBrowColorKeyName = "Color_0",
              CurMouthColorKeyName = "Color_0", CurEyelashColorKeyName = "Color_0";
  Ref<Button> RandomMakeCharBtn;
  Ref<MakeCharacter> CurMakeCharacter;
  Ref<Skeleton> CurSkeleton;
  /// Counts down the part taps between two dress-up motions.
  int RandShowAnim = 0;
  /// False while a list or a palette fills itself: no tap is taken then.
  bool InitDone = true;
  /// Set by the maker panel while it closes, so that its lists do not bother to shrink away.
  static inline bool isCloseMermaid = false;
};

}  // namespace tt
