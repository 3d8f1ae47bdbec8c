/*
 * Leads the player to other places by a doorway, a supermarket button and the maker button. A
 * character let go in a doorway switches touches off; GoThrough switches them on again, unless a
 * loading is under way, and presses the door's button. All three wait for CloseLoading: the
 * doorway to put its characters out and open, the supermarket button to pass on OpenFridge, the
 * maker button to show or hide itself.
 */
#include "game/travel/entrances.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/characters/character.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/maker/maker_entrance.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/travel/building_button.h"

namespace tt {

DEFINE_TYPE(EnterRoomVessel);
DEFINE_TYPE(SupermarketEntrance);
DEFINE_TYPE(EnterMakeMermaidBtn);

EnterRoomVessel::EnterRoomVessel() {
  Mytitle = _MyTitleEnum::door;
  maxCount = 1;
  onlyInclude = true;
}

void EnterRoomVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [](Goods&) { TouchFrame::SetAllTouchCanUse(false); });
  onChildAddedFin.Add(this, &EnterRoomVessel::GoThrough);
  // Shut until DelayOpen has run, so that nobody goes through before loading has ended.
  SetVesselCanUse(false);
  EventManager::Register(EventID::CloseLoading, this, &EnterRoomVessel::DelayOpen);
  if (tarRoom == RoomNameType::None) Log::Error("房间类型不对 {}", node().Name());
}

bool EnterRoomVessel::CanInVessel(Goods& goods) { return canUseVessel && goods.node().Get<Character>(); }

void EnterRoomVessel::DelayOpen() {
  constexpr float kSecondsClosed = 2;
  // Once is enough: a later CloseLoading must not put out a character who has just come in.
  EventManager::UnRegister(EventID::CloseLoading, this);
  for (const Ref<Goods>& character : GoodsInside()) {
    character->OutVessel(true);
    character->HitVessel();
  }
  // The doorway stays shut for two seconds after they are put out; opened at once, it could take
  // them in again and send them off.
  DelayCall(this, kSecondsClosed, [this] { SetVesselCanUse(true); });
}

void EnterRoomVessel::GoThrough(Goods& character) {
  if (MyGlobal::activeRoomType() != RoomNameType::SelectRoom) {
    // The whole map is replaced, so it holds at most this one character. Going through from
    // SelectRoom leaves the last record as it was.
    throughDoorOrcDic = {};
    throughDoorOrcDic[tarRoom] = character;
  }
  // Whatever the button goes on to do, or fails to, the player is not left without a touch.
  if (!Loading::IsBusy()) TouchFrame::SetAllTouchCanUse(true);
  (theBtn ? theBtn : node().GetAbove<SceneRoomBtn>())->DoClick();
}

void SupermarketEntrance::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &SupermarketEntrance::Enter);
  EventManager::Register(EventID::CloseLoading, this, &SupermarketEntrance::OnSuperMakertClosed);
}

void SupermarketEntrance::Enter() {
  if (!evtName.empty()) Platform::LogEvent(evtName);
  DontDestory::LoadScene(RoomNameType::Supermarket, true);
}

void SupermarketEntrance::OnSuperMakertClosed() {
  // Cleared as it is read, so when several entrances hear the same CloseLoading only the first
  // sends OpenFridge.
  if (!std::exchange(DontDestory::Instance().needShowIceBox, false)) return;
  // A home's dinner table answers it by opening the fridge; elsewhere nothing listens.
  EventManager::Send(EventID::OpenFridge);
}

void EnterMakeMermaidBtn::Start() {
  node().Require<Button>().onClick.Add(this, &EnterMakeMermaidBtn::OnClick);
  EventManager::Register(EventID::CloseLoading, this, &EnterMakeMermaidBtn::OnStartLoading);
}

void EnterMakeMermaidBtn::OnStartLoading() { node().SetActive(MyGlobal::activeRoomType() != RoomNameType::StartRoom); }

void EnterMakeMermaidBtn::OnClick() {
  constexpr float kShake = 0.2f, kShakeSeconds = 0.2f;
  constexpr int kVibrato = 2;
  PlayClickSound();
  // A second click during the shake would otherwise start from a scale caught halfway.
  Tweens::Complete(node());
  Tweens::ShakeScale(node(), Vec3(kShake), kShakeSeconds, kVibrato);
  Platform::LogEvent("除了人物板式以外的捏人按钮的点击次数");

  if (MyGlobal::activeRoomType() == RoomNameType::SubwayStation) {
    DontDestory::ShowMakeCharaFakeLoading(&EnterMakeMermaidBtn::OnDoneLoading);
  } else if (DontDestory::LoadScene(RoomNameType::SubwayStation, true)) {
    // The button goes with the place it is in, so something that outlives it opens the maker.
    Se_EnterMakeBtn::OpenAfterLoading(&EnterMakeMermaidBtn::OnDoneLoading);
  }
}

// Static, so the call needs no button still alive.
void EnterMakeMermaidBtn::OnDoneLoading() { GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid); }

}  // namespace tt
