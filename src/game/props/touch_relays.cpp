/*
 * Passes a touch on to something else: another item, the analytics or the character maker. Each
 * class hooks its handler to a touch event while it is set up. A handle gives its finger to its
 * target, an area listens to the shared touch frame, and the maker's button opens its panel from a
 * loading callback.
 */
#include "game/props/touch_relays.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/maker/maker_entrance.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/touch/ui_hit.h"

namespace tt {

DEFINE_TYPE(TarTouchItem);
DEFINE_TYPE(TarTouchItem_BanGoods);
DEFINE_TYPE(FirebaseAreaClick);
DEFINE_TYPE(MakeMermaidEnterBtn);

void TarTouchItem::Start() {
  Base::Start();
  // The method is virtual, so this one registration also runs a derived class's TouchDown.
  onTouchDown.Add(this, &TarTouchItem::TouchDown);
}

void TarTouchItem::TouchDown() {
  TouchFrame::AddTouchItem_Down(*tarTouchItem, fingerId);
  TouchFrame::RemoveTouchItem_Up(*this, true);
}

void TarTouchItem_BanGoods::Start() {
  Base::Start();
  banGoods = node().GetAbove<BagBanGoods>();
}

void TarTouchItem_BanGoods::TouchDown() {
  // While the target cannot be touched, neither step of the hand-over runs and the finger stays
  // with this handle.
  if (tarTouchItem->canTouch) Base::TouchDown();
}

bool TarTouchItem_BanGoods::IsHitUI(Vec2 screenPos) {
  const bool isInDrawer = banGoods && banGoods->IsInDrawer();
  // In the drawer the owner answers for the handle, unless ignoreUI is set; without an owner the
  // base does.
  return isInDrawer ? !ignoreUI && banGoods->IsHitUI(screenPos) : Base::IsHitUI(screenPos);
}

void FirebaseAreaClick::Start() {
  coll2D = node().Require<Collider>();
  TouchFrame::Instance().onTouchDown.Add(this, &FirebaseAreaClick::OnTouchDown);
}

bool FirebaseAreaClick::IsHitUI(Vec2 screenPos) const { return !ignoreUI && IsPointerHitUI(screenPos); }

void FirebaseAreaClick::OnTouchDown(Vec2 screenPos) {
  const bool isOnArea = coll2D->IsActive() && coll2D->OverlapPoint(SceneProperty::MainCam()->ScreenToWorld(screenPos));
  if (isOnArea && !IsHitUI(screenPos)) Platform::LogEvent(click_firebaseStr);
}

void MakeMermaidEnterBtn::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &MakeMermaidEnterBtn::OnClick);
}

void MakeMermaidEnterBtn::OnClick() {
  Platform::LogEvent("人物板式捏人按钮的点击次数");
  // Someone already in that room gets just the pretended loading; otherwise the callback is handed
  // over once LoadScene has agreed to the trip.
  if (MyGlobal::activeRoomType() == RoomNameType::SubwayStation) {
    DontDestory::ShowMakeCharaFakeLoading(&MakeMermaidEnterBtn::OnDoneLoading);
  } else if (DontDestory::LoadScene(RoomNameType::SubwayStation, true)) {
    Se_EnterMakeBtn::OpenAfterLoading(&MakeMermaidEnterBtn::OnDoneLoading);
  }
}

void MakeMermaidEnterBtn::OnDoneLoading() { GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid); }

}  // namespace tt
