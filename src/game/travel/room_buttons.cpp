/*
 * Turns taps on buildings, signs, arrows and panel buttons into a change of place through
 * DontDestory::LoadScene. Se_RoomBtn takes the longest way: its click switches touch off, flies
 * the camera, and calls EnterRoom when the flight ends. The sign, the arrows and the panel button
 * load straight from the click. The arrows in water also set up their water look once loading is
 * done.
 */
#include "game/travel/room_buttons.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/button.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/shell/localization.h"
#include "game/shell/platform.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/travel/place_site.h"

namespace tt {

DEFINE_TYPE(Se_RoomBtn);
DEFINE_TYPE(Se_RoomBtn_Preference);
DEFINE_TYPE(Se_RoomBtnTest);
DEFINE_TYPE(Qob_RoomBtn);
DEFINE_TYPE(Qob_JianTouRoomBtn);
DEFINE_TYPE(Qob_WaterJianTouRoomBtn);
DEFINE_TYPE(Qob_HaiDiWuGuiBtn);

void Se_RoomBtn::Start() {
  Base::Start();
  if (isComingSoon) ShowComingSoon();
  onTouchClick.Add(this, [this] {
    // The flag is read again at each tap, so a building marked after its start stops answering
    // too.
    if (!isComingSoon) OnClick();
  });
}

void Se_RoomBtn::ShowComingSoon() {
  constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};
  canClick = false;
  // It has nothing to answer with, so a finger on it pans the view as it would beside it.
  SetCanTouch(false);
  if (const Ref<Skeleton> picture = node().GetBelow<Skeleton>()) picture->color = kGrey;
  if (const Ref<Node> label = node().FindDeep("comingSoonText")) {
    LocaleUtil::SetTextEx(label->Require<TextRenderer>(), LocalizationKey::comingSoon);
  }
}

void Se_RoomBtn::OnClick() {
  constexpr float kShortestFlight = 0.5f;
  Log::Info("Se_RoomBtn--click");
  // A plot above the button wins over a site, and gives x and y only. A site that names no target
  // leaves startPos as it was set.
  if (const Ref<IBuildingPlot> plot = node().GetAbove<IBuildingPlot>()) {
    startPos = WithZ(plot.As<Component>()->node().Position(), kCameraZ);
  } else if (const Ref<PlaceSite> site = node().GetAbove<PlaceSite>()) {
    if (const std::optional<Vec3> target = site->FlightTarget()) startPos = *target;
  }
  PlayClickSound();
  // A second finger would otherwise go on panning the camera, or tap another building.
  TouchFrame::ForceUpAllFinger();
  TouchFrame::SetAllTouchCanUse(false);

  Node& camera = SceneProperty::MainCam()->node();
  // A tween still running on the camera's node would pull against the flight.
  Tweens::Kill(camera);
  // At the default speedNum, 30 units take 3 seconds, and anything nearer than 5 units takes the
  // shortest flight of 0.5. Zoom and flight share this time, so they end together.
  const float seconds = std::max(glm::distance(camera.LocalPosition(), startPos) * speedNum, kShortestFlight);
  Tweens::Between(*this, SceneProperty::MainCam()->size, MoveCam::kDefaultSize, seconds, &MoveCam::ChangeCamSize);
  Tweens::Between(*this, camera.LocalPosition(), startPos, seconds, &SceneProperty::MoveMainCam)
      .OnComplete(this, &Se_RoomBtn::EnterRoom);
}

void Se_RoomBtn::EnterRoom() {
  // While another change of place is under way, as the pack's, the door is refused, and the fingers must not stay dead.
  if (!DontDestory::LoadScene(roomType, true, para)) TouchFrame::SetAllTouchCanUse(true);
}

// Loads no place: it logs the entry and keeps the name in a static field, where the latest one
// replaces the last.
void Se_RoomBtn_Preference::EnterRoom() {
  Platform::LogEvent("进房间的次数");
  Platform::LogEvent("优选房间" + firebasePreferenceName + "进入的人数");
  firebaseEnterPreferenceName = firebasePreferenceName;
}

void Se_RoomBtnTest::Start() {
  constexpr float kDucked = 0.93f, kSeconds = 0.2f;
  Base::Start();
  onTouchClick.Add(this, &Se_RoomBtnTest::OnClick);
  if (!doAnim) return;
  Sequence(*this)
      .AppendInterval(static_cast<float>(Random::Range(1, 3)))
      .Append(Tweens::ScaleY(node(), kDucked, kSeconds).SetEase(Ease::InQuad))
      .Append(Tweens::ScaleY(node(), 1, kSeconds).SetEase(Ease::OutQuad))
      .SetLoops(kLoopForever);
}

void Se_RoomBtnTest::OnClick() { DontDestory::LoadScene(roomType, true, para); }

void Qob_RoomBtn::Start() {
  node().Require<Button>().onClick.Add(this, [this] { DontDestory::LoadScene(roomType, true, para); });
}

void Qob_JianTouRoomBtn::InitAll() {
  Base::InitAll();
  // Clearing first leaves ClickFun as the one handler, even if InitAll runs again.
  onTouchClick.Clear();
  onTouchClick.Add(this, &Qob_JianTouRoomBtn::ClickFun);
}

// Once a change of place is accepted the arrow can't be clicked, so a second tap does not ask for
// it again. A refusal leaves it clickable.
void Qob_JianTouRoomBtn::ClickFun() { canClick = !DontDestory::LoadScene(roomType, true, para); }

void Qob_WaterJianTouRoomBtn::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::DoneLoading, this, &Qob_WaterJianTouRoomBtn::DoneLoadingCallback);
}

void Qob_WaterJianTouRoomBtn::DoneLoadingCallback() {
  SetWaterMat();
  // The look is set once, so this object stops listening after the first call.
  EventManager::UnRegister(EventID::DoneLoading, this);
}

// This is the origin's world height as long as the parent is neither turned nor scaled: a parent
// at 3 and a local -1 give 2. The node must have a parent.
float Qob_WaterJianTouRoomBtn::WaterLine() const { return node().Parent()->Position().y + node().LocalPosition().y; }

void Qob_WaterJianTouRoomBtn::SetWaterMat() {
  // The water line is worked out at this moment. If the arrow is moved later, this has to be
  // called again.
  const WaterLook water{maskColor, blendAlpha, WaterLine(), isUnderCut, magnitude, frequency, invWaveLength};
  for (const Ref<Renderer>& picture : node().GetAllBelow<Renderer>(Search::All)) water.Apply(picture->overrides);
}

}  // namespace tt
