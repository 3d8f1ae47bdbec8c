#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace tt {
namespace {

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever smaller hops, each a parabola.
float OutBounce(float t) {
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5f, 1 / 4.f);
  return x < 2.5f ? hop(2.25f, 1 / 16.f) : hop(2.625f, 1 / 64.f);
}

/// The In curve of each family, in the order of Ease. Out and InOut are reflections of it.
constexpr float (*kInCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InElastic,
    InBack,
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kInCurves[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace tt
