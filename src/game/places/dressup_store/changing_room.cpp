#include "game/places/dressup_store/changing_room.h"

#include "game/characters/orc.h"
#include "game/core/dont_destory.h"
#include "game/core/util/delay.h"
#include "game/props/open_close.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(ClothingStore_GotoChange);
DEFINE_TYPE(ClothingStore_GoToSelectRoom);

namespace {

/// How long the booth refuses a second change after one has begun.
constexpr float kChangeLockSeconds = 0.3f;
/// How long after the booth is back in sight its curtain opens: long enough for the cover to have faded.
constexpr float kReopenSeconds = 0.9f;
/// How long the way out refuses a second press.
constexpr float kExitLockSeconds = 0.2f;

}  // namespace

// The booth

void ClothingStore_GotoChange::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &ClothingStore_GotoChange::ClickFunc);
  for (const Ref<Vessel>& spot : {chair, ves}) {
    if (spot) spot->onChildAddedFin.Add(this, &ClothingStore_GotoChange::OnPutIn);
  }
}

void ClothingStore_GotoChange::OnPutIn(Goods& goods) {
  // Only her own characters are dressed here: the panel dresses the player's current character, so a townsperson
  // simply sits or stands in the booth.
  const Ref<Orc> orc = Ref(goods).As<Orc>();
  if (!orc || !canClick) return;
  orc->SetAsSelected();
  ClickFunc();
}

void ClothingStore_GotoChange::ClickFunc() {
  if (!canClick) return;
  canClick = false;
  unlock = ThisDelayCall(this, kChangeLockSeconds, [this] { canClick = true; });
  // A curtain still due to open from her arrival stays drawn until she is back.
  reopen.Stop();
  if (openCloseShelf_Coll) openCloseShelf_Coll->ChangeState(false, false);
  const auto open = [] {
    MyFlurry::LogEvent("服装店更衣室进入换装的次数");
    GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_Dressup);
  };
  DontDestory::ShowPopupLoading(open, {}, true, true);
}

void ClothingStore_GotoChange::OnEnable() {
  Base::OnEnable();
  // The place is put away while a panel covers it, so this also runs on the way back from dress-up, and on coming
  // to a booth that was saved shut. One left open is not opened again, which would only replay its sound.
  reopen = ThisDelayCall(this, kReopenSeconds, [this] {
    if (openCloseShelf_Coll && !openCloseShelf_Coll->isOpened) openCloseShelf_Coll->ChangeState(true, false);
  });
}

// The way out

void ClothingStore_GoToSelectRoom::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &ClothingStore_GoToSelectRoom::Func);
  if (ves) {
    ves->onChildAddedFin.Add(this, [this](Goods& goods) {
      if (Ref(goods).Is<Orc>()) Func();
    });
  }
}

void ClothingStore_GoToSelectRoom::Func() {
  if (!canClick) return;
  canClick = false;
  DontDestory::LoadScene(RoomNameType::SelectRoom, true);
  unlock = ThisDelayCall(this, kExitLockSeconds, [this] { canClick = true; });
}

}  // namespace tt
