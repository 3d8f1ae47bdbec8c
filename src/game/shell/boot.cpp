/*
 * Brings the game from its loader to the first place. The loader lets a frame pass, or reads the
 * game ahead behind a paced count, and then opens the game scene. Start_Anim starts the services,
 * counts the launch and puts up the cover, while Qob_StartAnim reads the save and announces the
 * place without one.
 */
#include "game/shell/boot.h"

#include "engine/scene/template.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/delay.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/shell/start_room.h"

namespace tt {

DEFINE_TYPE(St_Load01Game);
DEFINE_TYPE(AsyncLoading);
DEFINE_TYPE(Start_Anim);
DEFINE_TYPE(Qob_StartAnim);

namespace {

constexpr std::string_view kGameScene = "scenes/01_Game";
constexpr std::string_view kCover = "room/StartRoom/prefabs/StartRoom.prefab";
constexpr std::string_view kPlayButtons[] = {"emoji", "SelectRoomBtn", "btnHome", "backBtn", "enterMakeBtn"};

}  // namespace

void St_Load01Game::Start() {
  DelayFrameCall(this, 1, [this] { OpenGame(); });
}

void St_Load01Game::OpenGame() {
  node().SetActive(false);
  LoadScene(kGameScene);
}

Task AsyncLoading::Load() {
  co_await NextFrame();
  // Both functions are filled in only when unset, so a caller's own must be in place before this
  // first frame is over.
  if (!progress) {
    // Read whole at once, and kept, so that the opening makes the game from what was read.
    const bool isRead = static_cast<bool>(Assets::TryLoad<Template>(kGameScene));
    progress = [isRead] { return isRead ? 1.f : 0.f; };
  }
  if (!activate) activate = [this] { OpenGame(); };
  shownPercent = 0;
  while (progress() < kReadyShare) {
    // A progress of 0.5 gives a target of 50, which the count then climbs to by one a frame.
    const int target = static_cast<int>(progress() * kFull);
    while (shownPercent < target) {
      ++shownPercent;
      co_await NextFrame();
    }
    co_await NextFrame();
  }
  while (shownPercent < kFull) {
    ++shownPercent;
    co_await NextFrame();
  }
  activate();
}

bool Start_Anim::IsBooting() {
  const Ref<Start_Anim> boot = World::FindComponent<Start_Anim>();
  // The flag covers the time before the cover exists, when an empty `startRoom` would look like a
  // finished boot.
  return boot ? !boot->hasShownCover || boot->startRoom : static_cast<bool>(World::FindComponent<St_Load01Game>());
}

Task Start_Anim::Boot() {
  co_await EndOfFrame();
  Guarded(this, Platform::StartServices);
  ++SaveManager::DataInfo().openGameTimes;
  startRoom = Instantiate(kCover);
  hasShownCover = true;
  startRoom->Require<StartRoom>().StartFirst();
  EventManager::PreRegister(EventID::StartLoading, this, &Start_Anim::DecEnableBtns);
}

void Start_Anim::DecEnableBtns() {
  // A load that does not leave the title keeps the handler registered for the next one.
  if (DontDestory::Instance().lastRoomName != RoomNameType::StartRoom) return;
  // Once is enough: a later change of place must not bring back a button that something else has
  // hidden since.
  EventManager::UnRegister(EventID::StartLoading, this);
  for (const std::string_view name : kPlayButtons) {
    if (const Ref<Node> button = GameUI::Instance().node().FindDeep(name)) button->SetActive(true);
  }
}

void Qob_StartAnim::Start() { SaveManager::ReadData(true, false, AnnounceFirstPlace); }

void AnnounceFirstPlace() {
  const RoomNameType place = ActivePlace::Get().roomType;
  // Listeners take the place from the first argument, as Back_Btn does to look up its row.
  EventManager::Send(EventID::DoneLoading, place);
  EventManager::Send(EventID::CloseLoading, place);
}

}  // namespace tt
