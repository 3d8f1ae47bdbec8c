/*
 * Runs the hub's add-room button and panel from the camera's position and the player's touches.
 * Each update moves the right-hand marker with the camera's height, then shows the button or,
 * while building, hides it and closes an open panel once the plots are out of view. A touch on a
 * room item has to be noted before its click is handled: the flag it leaves in the flow keeps the
 * panel open.
 */
#include "game/touch/add_room_flow.h"

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {
namespace {

constexpr float kPlotsX = 5.68f;
constexpr float kSlideSeconds = 0.5f;

const Vec3& CameraLocalPos() { return SceneProperty::MainCam()->node().LocalPosition(); }
float SlideTarget() { return std::min(MoveCam::Instance().CameraMaxX(), kPlotsX); }

/// The hub grows wider towards the bottom.
float RightEndAt(float cameraY) {
  // At a camera height of -20 the end lies at about 37.2; above about -14 it stays at 26.1.
  constexpr float kNarrowest = 26.1f, kWidest = 55.3f, kWidening = 39.1f / 21;
  return Clamp(-cameraY * kWidening, kNarrowest, kWidest);
}

bool ArePlotsInView(float extraWidth) {
  const float size = SceneProperty::MainCam()->size;
  const float left = size * -6.1f / MoveCam::kDefaultSize;
  const float right = extraWidth + 20.6f;
  const float top = (size - MoveCam::kDefaultSize) / 9.2f * 6 + 24.52f;
  constexpr float kBottom = -37.06f;
  const Vec3& at = CameraLocalPos();
  return at.x > left && at.x < right && at.y > kBottom && at.y < top;
}

void SetInputOn(bool on) {
  TouchFrame::SetAllTouchCanUse(on);
  EventSystem::Instance().SetEnabled(on);
}

}  // namespace

void AddRoomView::Update() {
  const Ref<Node> right = MyGlobal::Instance().rightDownRange;
  if (!flow || !right || !MoveCam::Instance().isShowAddRoomBtn) return;
  const Vec3& was = right->LocalPosition();
  right->SetLocalPosition({RightEndAt(CameraLocalPos().y), was.y, was.z});
  ShowAddBtn();
}

void AddRoomView::ShowAddBtn() {
  const MoveCam& camera = MoveCam::Instance();
  const bool isBuilding = DontDestory::Instance().isAddFurnRoom;
  if (flow && flow->HasButton()) {
    if (ArePlotsInView(camera.maxX)) {
      if (!isBuilding && TouchFrame::Instance().allTouchCanUse && camera.isShowAddRoomBtn) flow->ShowBtn(true);
    } else if (isBuilding) {
      flow->ShowBtn(false);
      if (flow->isShow) ClosePanel();
    }
  }
  EventManager::Send(EventID::ResetAddFurnBtn);
}

void AddRoomView::TouchClick() {
  // The exchange clears the flag even when the click goes no further, so a noted touch spares one
  // click only.
  if (!flow || std::exchange(flow->ClickAddItemBtn, false) || !flow->HasButton() || !flow->isShow) return;
  if (ArePlotsInView(0)) flow->ShowBtn();
  ClosePanel();
}

void AddRoomView::NoteTouchOn(const Node& touched) {
  if (flow && MyGlobal::activeRoomType() == RoomNameType::SelectRoom && touched.GetAbove<IAddRoomItem>()) {
    flow->ClickAddItemBtn = true;
  }
}

void AddRoomView::ShowHideAddFurnPanel() {
  if (!flow || !flow->isShow || !CamMoveX()) return;
  // Input comes back only when the slide completes, so CamMoveX() must have promised a slide
  // first.
  SetInputOn(false);
  Tweens::LocalMoveX(SceneProperty::MainCam()->node(), SlideTarget(), kSlideSeconds).OnComplete(Forever(), [] {
    SetInputOn(true);
  });
}

// With a half width of 8, the target must lie more than 2 units to the right; a camera already
// past it stays put.
bool AddRoomView::CamMoveX() { return SlideTarget() - CameraLocalPos().x > SceneProperty::HalfScreenWidth_World() / 4; }

// Callers must have checked `flow`.
void AddRoomView::ClosePanel() {
  flow->ClearSelectMoveItem();
  flow->isShow = false;
  EventManager::Send(EventID::ShowAddFurnBtn);
}

}  // namespace tt
