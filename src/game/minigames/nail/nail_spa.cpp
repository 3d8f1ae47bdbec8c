/*
 * Shows its button when the game starts and, on a tap, hides it and announces the finish.
 */
#include "game/minigames/nail/nail_spa.h"

#include "engine/scene/node.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(NailSpaStandIn);

void NailSpaStandIn::OnCreate() {
  if (!btnDone) return;
  btnDone->SetActive(false);
  if (const Ref<MyCollButton> button = btnDone->Get<MyCollButton>()) button->onClick.Add(this, &NailSpaStandIn::Finish);
}

void NailSpaStandIn::StartGame() {
  started = true;
  if (btnDone) btnDone->SetActive(true);
}

void NailSpaStandIn::Finish() {
  if (!started) return;
  // Cleared before the event fires, so another tap does nothing until StartGame runs again.
  started = false;
  if (btnDone) btnDone->SetActive(false);
  onFinAll();
}

}  // namespace tt
