#pragma once

#include "engine/core/enum.h"

namespace tt {

/// The standard easing curves. Content stores their numbers. Unset eases as OutQuad.
ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
     InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// How far along the way a motion is at time `t`: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace tt
