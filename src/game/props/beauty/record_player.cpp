/*
 * Turns records arriving in and leaving a slot, and taps on a power button, into music and a
 * screen picture. The slot raises events that the player subscribes to in Start and drops in
 * OnDestroy. `bgindex` remembers the record on the player even while it is switched off, so that
 * switching on can bring back its tune and picture.
 */
#include "game/props/beauty/record_player.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound.h"
#include "game/goods/goods.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(TevChangpian);
DEFINE_TYPE(TevChangpianVessel);
DEFINE_TYPE(TevBgChangpian);

namespace {

void PlayMusic(SoundType music) { AudioManager::Instance().PlayMusic(music, true); }

}  // namespace

// The slot

bool TevChangpianVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<TevChangpian>() && Base::CanInVessel(goods);
}

// Raised after the base's own work. Listeners holding a TevChangpianVessel get this event, not
// Vessel's of the same name.
void TevChangpianVessel::OutVessel(Goods& goods) {
  Base::OutVessel(goods);
  onChildRemoved(goods);
}

// The player

void TevBgChangpian::Start() {
  ShowPicture(kNoRecord);
  if (collButton) collButton->onTouchClick.Add(this, &TevBgChangpian::TouchClick);
  if (!vessel) return;
  vessel->onChildAddedFin.Add(this, &TevBgChangpian::ChildAdd);
  vessel->onChildRemoved.Add(this, &TevBgChangpian::ChildRemove);
}

void TevBgChangpian::OnDestroy() {
  if (collButton) collButton->onTouchClick.Remove(this, &TevBgChangpian::TouchClick);
  if (!vessel) return;
  vessel->onChildAddedFin.Remove(this, &TevBgChangpian::ChildAdd);
  vessel->onChildRemoved.Remove(this, &TevBgChangpian::ChildRemove);
}

void TevBgChangpian::ChildAdd(Goods& goods) {
  const Ref<TevChangpian> record = goods.node().Get<TevChangpian>();
  if (!record) return;
  bgindex = record->changpianindex;
  selectbg = TuneOf(bgindex);
  // A record put on a switched-off player switches it on.
  isopen = true;
  ShowPicture(bgindex);
  PlayMusic(selectbg);
}

// The tune plays on without its record, as the needle's last groove would.
void TevBgChangpian::ChildRemove(Goods&) {
  ShowPicture(kNoRecord);
  // Forgetting the record makes the next switching-on play silence.
  bgindex = kNoRecord;
}

void TevBgChangpian::TouchClick() {
  PlaySound(SoundType::click1);
  selectbg = SoundType::none;
  isopen = !isopen;
  // Switched off, the picture goes and the tune plays on until the player is switched on again.
  if (!isopen) return ShowPicture(kNoRecord);
  if (bgindex == kNoRecord) return PlayMusic(SoundType::none);
  selectbg = TuneOf(bgindex);
  ShowPicture(bgindex);
  PlayMusic(selectbg);
}

SoundType TevBgChangpian::TuneOf(int record) const {
  // With three tunes, 0 to 2 are valid; 3 and `kNoRecord` both give none.
  if (record < 0 || record >= static_cast<int>(allbg.size())) return SoundType::none;
  return allbg[record];
}

void TevBgChangpian::ShowPicture(int record) {
  // `kNoRecord` is -1, which matches no index, so every picture is hidden.
  for (size_t i = 0; i < screenimg.size(); ++i) {
    if (screenimg[i]) screenimg[i]->SetActive(static_cast<int>(i) == record);
  }
}

}  // namespace tt
