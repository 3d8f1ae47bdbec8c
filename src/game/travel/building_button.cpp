/*
 * Turns taps on doors and bare areas into scene loads. A door's DoClick either sends
 * LocateBuilding, on a building map, or opens the door and loads the place itself; TryOpenDoor
 * only plays the opening and lets a timer close it.
 */
#include "game/travel/building_button.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/shell/platform.h"
#include "game/shell/room_base.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(SceneRoomBtn);
DEFINE_TYPE(Main_LoadScene);
DEFINE_TYPE(DoorType);
DEFINE_TYPE(Main_NextSceneName);

void SceneRoomBtn::InitAll() {
  Base::InitAll();
  if (isSpine) defaultAnimName = anim->CurrentName();
  // Cleared first, so that a second InitAll leaves one DoClick handler and not two.
  onTouchClick.Clear();
  onTouchClick.Add(this, &SceneRoomBtn::DoClick);
}

void SceneRoomBtn::DoClick() {
  if (!std::exchange(canClick, false)) return;
  if (!clickPlaySound) PlaySound(SoundType::cat_door);
  if (RoomBase::Instance().Is<IBuildingMap>()) {
    return EventManager::Send(EventID::LocateBuilding, this_Coll2D(), goRoomType);
  }

  if (hasDoor && isSpine) {
    // A pending TryClose would put the default animation back while the place is being left.
    closeDoorCo.Stop();
    ShowAnim();
  } else if (hasDoor) {
    ChangeState();
  }
  if (!firebaseStr.empty()) Platform::LogEvent(firebaseStr);
  TouchFrame::SetAllTouchCanUse(true);
  // The click was used up at the top; it comes back only if LoadScene answers false.
  canClick = !DontDestory::LoadScene(goRoomType, !isBack, para);
}

void SceneRoomBtn::ShowAnim() { anim->Play(openDoorAnimName); }

void SceneRoomBtn::ChangeState() {
  if (doorCloseState) doorCloseState->SetActive(false);
  if (doorOpenState) doorOpenState->SetActive(true);
}

void SceneRoomBtn::TryOpenDoor() {
  if (!isSpine || anim->CurrentName() == openDoorAnimName) return;
  ShowAnim();
  closeDoorCo.Stop();
  closeDoorCo = StartRoutine(TryClose());
}

Task SceneRoomBtn::TryClose() {
  constexpr float kSecondsOpen = 5;
  co_await Seconds(kSecondsOpen);
  anim->Loop(defaultAnimName);
}

void Main_LoadScene::Start() {
  Base::Start();
  onTouchClick.Add(this, [this] { DontDestory::LoadScene(targetSceneName, true); });
}

}  // namespace tt
