#include "game/props/home/washing_machine.h"

#include "engine/render/particle_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(Furn_xyj);

namespace {

constexpr float kWashSeconds = 3;

}  // namespace

void Furn_xyj::Start() {
  Reset();
  // The door keeps its state as any part of a piece does, and its record is applied after this in a rebuild of the
  // room: the machine comes into every visit idle all the same.
  EventManager::Register(EventID::ApplyRoomData_Done, this, [this] {
    if (!washing) Reset();
  });
  if (collButton) collButton->onTouchClick.Add(this, &Furn_xyj::OnClick);
}

void Furn_xyj::Reset() {
  StopEff();
  if (collButton) collButton->canClick = true;
  if (!closeShelf) return;
  closeShelf->SetCanUse(true);
  // Already open, it is shown so at once and in silence.
  closeShelf->ChangeState(true, closeShelf->isOpened);
}

void Furn_xyj::OnClick() {
  if (washing) return;
  if (closeShelf && closeShelf->isOpened) closeShelf->ChangeState(false, false);
  if (closeShelf) closeShelf->SetCanUse(false);
  if (collButton) collButton->canClick = false;
  PlayEff();
  washing = DelayCall(this, kWashSeconds, [this] { Reset(); });
}

void Furn_xyj::PlayEff() {
  if (part) part->Play();
}

void Furn_xyj::StopEff() {
  if (part) part->Stop();
}

}  // namespace tt
