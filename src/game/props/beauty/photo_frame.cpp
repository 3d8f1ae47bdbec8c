/*
 * Shows the frame's flash for a moment at each tap on its button.
 */
#include "game/props/beauty/photo_frame.h"

#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(TevPaizhaoKuang);

void TevPaizhaoKuang::Start() {
  if (kuang) kuang->SetActive(false);
  if (collButton) collButton->onTouchClick.Add(this, &TevPaizhaoKuang::OnClick);
}

void TevPaizhaoKuang::OnDestroy() {
  flash.Stop();
  if (collButton) collButton->onTouchClick.Remove(this, &TevPaizhaoKuang::OnClick);
}

void TevPaizhaoKuang::OnClick() {
  // Without this, taps at 0 and 0.15 s would let the first routine hide the second flash at 0.2 s,
  // after only 0.05 s.
  flash.Stop();
  flash = StartRoutine(Flash());
}

Task TevPaizhaoKuang::Flash() {
  if (!kuang) co_return;
  kuang->SetActive(true);
  co_await Seconds(kFlashSeconds);
  kuang->SetActive(false);
}

}  // namespace tt
