#pragma once

// Ink squirted over the whole screen: it splats out over the middle, lies there a few seconds and fades away.

#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"

namespace tt {

class Graphic;

/// A splash of ink behind the open panels. It is made for one squirt, goes back to the pool when it has faded, and is
/// never saved. Whoever squirts it may tint its picture first: the splash keeps that colour and sets only how much of
/// it shows.
class HD_UIInk : public BasicEntity {
 public:
  COMPONENT(HD_UIInk, BasicEntity, defScale, defFade)

  /// The octopus door's own ink.
  static constexpr int kInkId = 22606;

  void InitAll() override;
  void OnCollect() override;

  /// Plays one splash on an ink that has just been made.
  void PlayInk();

  /// The size it splats out to, and how much of its colour shows while it lies there (0 to 1).
  float defScale = 1;
  float defFade = 0.9f;

  Ref<Graphic> rawImg;
  Tween scaleTween, fadeTween;

 private:
  void SetOpacity(float alpha);
  void FadeAway();
  void Park();
};

}  // namespace tt
