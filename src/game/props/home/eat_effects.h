#pragma once

#include "game/core/mono_singleton.h"

namespace tt {

/// Ice, stink, flowers, fire, bubbles and a sour twist.
ENUM(EatEffectType, none, bing, chouqi, hua, huo, qipao, suan);

/// Shows, all over the screen, how a mouthful tasted. Its pictures are loaded at the first meal.
class EatEffectTool : public MonoSingleton<EatEffectTool> {
 public:
  COMPONENT(EatEffectTool, MonoSingleton)

  void Init() override;
  /// Hides whatever is showing at once, and shows this when the mouthful has been chewed.
  void ShowEatEffectFun(EatEffectType showType);

 private:
  Task PlayEffectFun(EatEffectType showType);
  void HideAll();

  /// A canvas with a child named after each type. That holds a parent for each skeleton: one, or one at either side.
  Ref<Node> screen;
  Routine theCro;
};

}  // namespace tt
