// The part of DontDestory that runs behind the loading overlay.

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/delay.h"
#include "game/menus/alert_panel.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/shell/platform.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {
namespace {

constexpr int kBacksBeforeHub = 2;
constexpr float kSecondsBeforeAd = 1;
constexpr float kSecondsBeforeSave = 0.5f;
constexpr float kProgressStarted = 0.2f;
constexpr float kProgressSaved = 0.6f;

/// What the work behind the overlay tells it.
struct RunState {
  float loadProgress = 0;
  // True from the start, so that work which offers no advertisement never holds the overlay open.
  bool adClosed = true;
};
using Run = std::shared_ptr<RunState>;

// The handlers and the work share one RunState through the pointer, so it lives as long as any of
// them, even after this call has returned.
bool RunBehindOverlay(std::function<Task(Run)> work, Action onFinished, Action onClosed) {
  const Run run = std::make_shared<RunState>();
  return Loading::Load_ByProgress({
      .updateProgressHandle = [run] { return run->loadProgress; },
      .startHandle = [run, work = std::move(work)] { StartCoroutine_z(work(run)); },
      .finishedHandle = std::move(onFinished),
      .closeHandle = std::move(onClosed),
      .allowClose = [run] { return run->adClosed; },
  });
}

/// Ends once it has asked: the overlay waits for the advertisement, and the work need not.
Task OfferAd(Run run, Action onShown) {
  // Lowered before the wait, or the overlay could be allowed to close in the second before the
  // advertisement is asked for. The callback raises it again whether or not one was shown.
  run->adClosed = false;
  co_await Seconds(kSecondsBeforeAd);
  Platform::ShowAds([run, onShown](bool wasShown) {
    if (wasShown && onShown) onShown();
    run->adClosed = true;
  });
}

void SilenceSounds() {
  AudioManager::Instance().StopAllSound();
  AudioManager::Instance().ReleaseClip();
}

// The order matters: the old place is saved in full while it is still the active one, and only
// then does the active room change and the new data get read. Progress goes 0.2, 0.6 and, once the
// reading calls back, 1.
Task ChangePlace(Run run, RoomNameType place, bool showAd) {
  EventManager::Send(EventID::StartLoading);
  SilenceSounds();
  run->loadProgress = kProgressStarted;
  if (showAd) co_await OfferAd(run, [] { ++DontDestory::Instance().backAdCount; });
  co_await Seconds(kSecondsBeforeSave);

  co_await SaveManager::SaveData(true);
  EventManager::Send(EventID::OnLoadingSaveDataDone);
  run->loadProgress = kProgressSaved;
  // The place is gone, and its picture for the hub taken: its pages go before the next place makes copies of its own.
  Graphics::LetGoOfPages();

  MyGlobal::SetActiveRoomType(place);
  // The common data is asked for only while it has not been read yet; the place's own data is read
  // on every change.
  SaveManager::ReadData(!SaveManager::wasReadedCommonData(), true, [run] { run->loadProgress = 1; });
}

void ShowLoading(RoomNameType place, const std::string& extraPara, bool showAd) {
  TouchFrame::ForceUpAllFinger();
  // Stays off until the overlay's close handler turns it on again, so this must be reached only
  // when the overlay will really run. LoadScene asks Loading::Refuses first.
  TouchFrame::SetAllTouchCanUse(false);
  // The handlers run after this function has returned, so they capture by value; a reference to
  // extraPara could be dangling by then.
  RunBehindOverlay([=](Run run) { return ChangePlace(run, place, showAd); },
                   [=] { EventManager::Send(EventID::DoneLoading, place, extraPara); },
                   [=] {
                     // A new place starts with all input on, whatever the old one switched off and meant to switch
                     // on again at the end of a tween that was killed instead.
                     TouchFrame::SetAllTouchCanUse(true);
                     GameUI::eventSystem().SetEnabled(true);
                     EventManager::Send(EventID::CloseLoading, place, extraPara);
                     MoveCam::Instance().isShowAddRoomBtn = true;
                   });
}

/// Moves along the back stack, and gives the place to enter: None for a plain back with nowhere to go.
RoomNameType Navigate(DontDestory& global, RoomNameType target, bool isGoingIn) {
  std::vector<RoomNameType>& stack = global.roomNameLayer;
  // Going in pushes the place being left; going back to a named target pops one entry, whichever
  // place it holds. Both restart the count of plain backs.
  if (isGoingIn || target != RoomNameType::None) {
    if (isGoingIn) stack.push_back(global.lastRoomName);
    if (!isGoingIn && !stack.empty()) stack.pop_back();
    global.backNum = 0;
    return target;
  }
  if (stack.empty()) return RoomNameType::None;

  const RoomNameType previous = stack.back();
  stack.pop_back();
  Log::Info("{}", EnumName(previous));
  // Plain backs in a row are counted: the first and second give the place popped from the stack,
  // the third gives SelectRoom instead and starts the count again. The third one's entry has been
  // popped all the same.
  if (++global.backNum <= kBacksBeforeHub) return previous;
  global.backNum = 0;
  return RoomNameType::SelectRoom;
}

// Progress is complete as soon as the advertisement has been asked for; from there adClosed alone
// tells the overlay to wait.
Task Pause(Run run, bool showAd) {
  if (showAd) co_await OfferAd(run, {});
  run->loadProgress = 1;
}

// The callback is a parameter by value, so the coroutine keeps its own copy across the wait for
// the next frame.
Task CallInSilence(Run run, Action callBack) {
  SilenceSounds();
  if (callBack) Guarded(&DontDestory::Instance(), callBack);
  run->loadProgress = kProgressStarted;
  co_await NextFrame();
  run->loadProgress = 1;
}

void BringCurrentOrcIntoView() {
  constexpr float kSeconds = 0.1f;
  const auto& find = DontDestory::Instance().findCurrentOrc;
  const Ref<Node> orc = find ? find() : nullptr;
  if (!orc) return;
  const float x = orc->Position().x;
  // Only the horizontal distance counts. With a half width of 9 and the camera at 0, a target at x
  // 8 leaves the view alone and one at 12 moves it.
  if (std::abs(x - SceneProperty::camPos().x) > SceneProperty::HalfScreenWidth_World()) {
    // No further than the view may rest, or it would show past the place's end, and spring back when it is rebuilt.
    MoveCam::Instance().Move2X(MoveCam::GetClampXFun(x), kSeconds);
  }
}

}  // namespace

bool DontDestory::LoadScene(RoomNameType nextRoomName, bool inOrOut, const std::string& extraPara) {
  if (Loading::Refuses()) return false;
  if (inOrOut && nextRoomName == RoomNameType::None) throw Error("going in needs a place to go to");
  DontDestory& self = Instance();
  // Must come before Navigate, which pushes this name on the stack when going in.
  self.lastRoomName = MyGlobal::activeRoomType();
  const RoomNameType place = Navigate(self, nextRoomName, inOrOut);
  if (place == RoomNameType::None) return false;
  self.nextRoomName = place;
  Log::Info("跳转房间-{}", EnumName(place));

  self.onLeavingPlace();
  // A reference into the saved data, so clearing it below changes what SaveMyDataInfo writes.
  // Until the first going in has cleared it, going back offers no advertisement.
  bool& firstInGame = SaveManager::DataInfo().firstInGame;
  ShowLoading(place, extraPara, !inOrOut && !firstInGame);
  if (firstInGame && inOrOut) {
    firstInGame = false;
    SaveManager::SaveMyDataInfo();
  }
  return true;
}

bool DontDestory::ReInRoom(RoomNameType nextSceneName) {
  if (!LoadScene(nextSceneName, true)) return false;
  std::vector<RoomNameType>& stack = Instance().roomNameLayer;
  // LoadScene has just pushed the place being left. From a stack of SelectRoom and A, re-entering
  // from B makes it SelectRoom, A, B, and the loop cuts it back to SelectRoom, so the next back
  // leads there. The test also keeps the loop from emptying the stack.
  if (Contains(stack, RoomNameType::SelectRoom)) {
    while (stack.back() != RoomNameType::SelectRoom) stack.pop_back();
  }
  return true;
}

bool DontDestory::ShowPopupLoading(Action onFin, Action onClosed, bool inOrOut, bool pullOrc) {
  // Only a way out offers an advertisement, so inOrOut is turned round here.
  return RunBehindOverlay([inOrOut](Run run) { return Pause(run, !inOrOut); },
                          [pullOrc, onFin = std::move(onFin)] {
                            // The view is moved before onFin, so what onFin does comes after the
                            // move has been started.
                            if (pullOrc) BringCurrentOrcIntoView();
                            if (onFin) onFin();
                          },
                          std::move(onClosed));
}

bool DontDestory::ShowMakeCharaFakeLoading(Action callBack) {
  // Asked before touch is switched off: a refused overlay would have no close handler to switch it
  // on again.
  if (Loading::Refuses()) return false;
  TouchFrame::SetAllTouchCanUse(false);
  return RunBehindOverlay([callBack = std::move(callBack)](Run run) { return CallInSilence(run, callBack); }, {},
                          [] { TouchFrame::SetAllTouchCanUse(true); });
}

void DontDestory::ShowDIYClothesPanelFun(int clothesIndex, bool needShowNR) {
  const auto openDesigner = [=] {
    TouchFrame::ForceUpAllFinger();
    const auto showPanel = [=] {
      // The camera's position and size are read when the panel opens behind the overlay, not when
      // it was asked for.
      GameUI::ShowUI(UIPanelEnum::UI_DiyClothesPanel,
                     Args(clothesIndex, SceneProperty::camPos(), SceneProperty::MainCam()->size, needShowNR));
    };
    ShowPopupLoading(showPanel, {}, true, false);
  };
  if (Loading::Refuses()) return;
  const Ref<IClothesDesigns> designs = Instance().clothesDesigns;
  if (!designs || designs->CanDiy()) return openDesigner();
  UI_AlertPanel::Confirm(LocalizationKey::h_deleteMaxDiyClothes, &Instance(), [=] {
    // Asked again because the answer comes later, when another loading may have begun. Without
    // this, a design could be deleted and no designer opened.
    if (Loading::Refuses()) return;
    designs->DeleteLastDiyClothesFun();
    openDesigner();
  });
}

void DontDestory::ShowSupermarketFun(const Args& args) {
  TouchFrame::ForceUpAllFinger();
  GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_Supermarket, args);
}

void DontDestory::HideSupermarketFun(const Action& onCloseCallback) {
  TouchFrame::ForceUpAllFinger();
  GameUI::HideUI(UIPanelEnum::UI_Supermarket);
  if (onCloseCallback) onCloseCallback();
}

// True hides the active place and stops the camera from being moved; false undoes both.
void DontDestory::DisableScene(bool b) {
  if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) place->SetActive(!b);
  MoveCam::Instance().SetCanUse(!b);
}

}  // namespace tt
