/*
 * A tap on either seat swaps its open and closed nodes, and is refused while the open seat is
 * occupied. The baby's seat finds its parts by name and, whenever its vessel gains or loses
 * something, works out again whether the trash title belongs in hitTitles. That work runs after a
 * short wait and reads the state as it is then. The folding chair takes its parts from its fields
 * and has no such rule.
 */
#include "game/props/baby_room/folding_seats.h"

#include "engine/tween/tween.h"
#include "game/characters/baby.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(BabyNewSitSaveData);
DEFINE_TYPE(Bb_NewToy);
DEFINE_TYPE(Bb_ZheDieYi);

namespace {

bool HoldsAnything(const Ref<Vessel>& vessel) { return vessel && !vessel->childGoodss.empty(); }

}  // namespace

// The baby's seat

void Bb_NewToy::FindParts() {
  // Parts once found are kept, so repeated calls are cheap. InitAll needs this done before it
  // hooks the vessel's events, because it skips a missing vessel.
  if (!open_) open_ = node().Find("opend");
  if (!close_) close_ = node().Find("closed");
  if (!v && open_) {
    if (const Ref<Node> seat = open_->Find("vessel")) v = seat->Get<Vessel>();
  }
}

void Bb_NewToy::InitAll() {
  Base::InitAll();
  FindParts();
  onTouchClick.Add(this, &Bb_NewToy::TouchClickFunc);
  if (v) {
    v->onChildAddedFin.Add(this, &Bb_NewToy::OnSeatChanged);
    v->onChildRemoved.Add(this, &Bb_NewToy::OnSeatChanged);
  }
}

void Bb_NewToy::OnCollect() {
  Base::OnCollect();
  onTouchClick.Remove(this, &Bb_NewToy::TouchClickFunc);
  if (v) {
    v->onChildAddedFin.Remove(this, &Bb_NewToy::OnSeatChanged);
    v->onChildRemoved.Remove(this, &Bb_NewToy::OnSeatChanged);
  }
}

void Bb_NewToy::Init_DoneData() {
  Base::Init_DoneData();
  // The trash rule lands 0.1 + 0.2 = 0.3 seconds after this call, as ChangeCanInTrash adds its own
  // wait.
  Tweens::After(*this, kShowDelaySeconds, [this] {
    ShowLook();
    ChangeCanInTrash();
  });
}

void Bb_NewToy::ShowLook() {
  FindParts();
  if (close_) close_->SetActive(!IsOpen);
  if (open_) open_->SetActive(IsOpen);
}

void Bb_NewToy::TouchClickFunc() {
  FindParts();
  if (IsOpen) {
    // Also finds a baby deeper under the open part that the vessel does not list itself.
    const bool babyAboard = open_ && !open_->GetAllBelow<Ho_Baby>(Search::All).empty();
    if (HoldsAnything(v) || babyAboard) return;
  }
  IsOpen = !IsOpen;
  ShowLook();
}

void Bb_NewToy::ChangeCanInTrash() {
  Tweens::After(*this, kTrashDelaySeconds, [this] { ApplyTrashRule(); });
}

// A seat with a baby in it is kept out of the bin.
void Bb_NewToy::ApplyTrashRule() {
  const bool holdsBaby = IsOpen && HoldsAnything(v) && v->childGoodss.front().Is<Ho_Baby>();
  // Erasing before adding keeps at most one trash title, however often this runs.
  std::erase(hitTitles, _MyTitleEnum::trash);
  if (!holdsBaby) hitTitles.push_back(_MyTitleEnum::trash);
}

// The folding chair

void Bb_ZheDieYi::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Bb_ZheDieYi::ClickFunc);
  Show();
}

void Bb_ZheDieYi::ClickFunc() {
  if (isOpen && (HoldsAnything(vessel) || HoldsAnything(vessel_chara))) return;
  isOpen = !isOpen;
  Show();
}

void Bb_ZheDieYi::Show() {
  if (obj_opend) obj_opend->SetActive(isOpen);
  if (obj_closed) obj_closed->SetActive(!isOpen);
}

}  // namespace tt
