/*
 * Slides two pictures leftwards by elapsed time, each jumping back to the right once it has passed
 * out on the left.
 */
#include "game/travel/scrolling_backdrop.h"

#include "engine/core/time.h"
#include "engine/ui/ui_rect.h"

namespace tt {

DEFINE_TYPE(Qob_LoadingChuanBG);

Task Qob_LoadingChuanBG::Scroll() {
  constexpr float kWidth = 2600, kSecondsAWidth = 3;
  for (float gone = 0;; gone = std::fmod(gone + kWidth * Time::Delta() / kSecondsAWidth, 2 * kWidth)) {
    // At gone = 3000 obj1 stands at 2200 and obj2 at -400.
    obj1->SetAnchoredX(gone < kWidth ? -gone : 2 * kWidth - gone);
    obj2->SetAnchoredX(kWidth - gone);
    co_await NextFrame();
  }
}

}  // namespace tt
