#pragma once

#include "engine/tween/tween.h"

namespace tt {

/// Holds the one tween that may move a goods in some way: `goods.scaleTween = Tweens::Scale(...)`. Assigning kills the
/// tween before it and notes where the new one ends, so that a save finds the goods at rest. The end value is taken as
/// it is, so use the local tweens.
class TweenSlot : public Tween {
 public:
  enum Axes { kX, kY, kAll };

  TweenSlot(Vec3& restingValue, Axes axes) : restingValue(restingValue), axes(axes) {}
  TweenSlot(const TweenSlot&) = delete;

  TweenSlot& operator=(Tween tween) {
    Kill();
    Tween::operator=(tween);
    if (const std::optional<Vec3> end = EndValue(); end && axes == kAll) {
      restingValue = *end;
    } else if (end) {
      restingValue[axes] = (*end)[axes];
    }
    return *this;
  }

 private:
  Vec3& restingValue;
  Axes axes;
};

}  // namespace tt
