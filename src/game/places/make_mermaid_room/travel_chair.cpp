#include "game/places/make_mermaid_room/travel_chair.h"

#include <cmath>

#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(TevSceneCtrl);
DEFINE_TYPE(TevSceneBtn);
DEFINE_TYPE(TevSceneDownBtn);
DEFINE_TYPE(UIMiniMapPanel);

namespace {

constexpr float kSwipePixels = 100;
constexpr float kTurnSeconds = 0.35f;

template <class T>
Ref<Goods> FirstOf(const std::vector<Ref<Goods>>& goodss) {
  for (const Ref<Goods>& goods : goodss) {
    if (goods && goods->node().Get<T>()) return goods;
  }
  return {};
}

}  // namespace

// The chair

void TevSceneCtrl::Start() { EventManager::Register(EventID::SaveRoomData_Before, this, &Self::SaveRoom); }

void TevSceneCtrl::Update() {
  const std::vector<Ref<Goods>> seated = targetChair->GoodsInside();
  const Ref<Goods> sitter = seated.empty() ? Ref<Goods>() : seated.front();
  if (isLeaving || sitter == lastSitter) return;
  lastSitter = sitter;
  if (sitter) ChildAdd(*sitter);
}

Ref<TevSceneCtrl> TevSceneCtrl::InPlace() {
  const Ref<Node> root = MyGlobal::activeRoom_Tf();
  return root ? root->GetBelow<TevSceneCtrl>() : Ref<TevSceneCtrl>();
}

void TevSceneCtrl::ChildAdd(Goods& goods) {
  if (std::exchange(isFirst, false)) return;
  const bool isBaby = static_cast<bool>(goods.node().Get<Ho_Baby>());
  const bool isCharacter = static_cast<bool>(goods.node().Get<Humanoid>());
  if (isBaby || (isCharacter && !GameUI::IsUIShowed(UIPanelEnum::UI_MakeMermaid))) {
    GameUI::ShowUI(UIPanelEnum::UI_MiniMapPanel);
  }
}

void TevSceneCtrl::ShowImg(RoomNameType place) {
  GameUI::HideUI(UIPanelEnum::UI_MiniMapPanel);
  nameType = place;
  const std::vector<Ref<Goods>> seated = targetChair->GoodsInside();
  if (!FirstOf<Humanoid>(seated) && !FirstOf<Ho_Baby>(seated)) return;
  WaitChangeScene();
}

void TevSceneCtrl::WaitChangeScene() {
  const std::vector<Ref<Goods>> seated = targetChair->GoodsInside();
  const Ref<Goods> character = FirstOf<Humanoid>(seated);
  const Ref<Goods> traveller = character ? character : FirstOf<Ho_Baby>(seated);
  MyGlobal::Instance().toscenecname = traveller->node().Name();
  Platform::LogEvent("创造地图跳转房间的次数");
  if (!DontDestory::LoadScene(nameType, true)) return;
  // Back from there leads on, not here again.
  std::vector<RoomNameType>& layers = DontDestory::Instance().roomNameLayer;
  if (!layers.empty()) layers.pop_back();
}

void TevSceneCtrl::SaveRoom() {
  isLeaving = true;
  EventManager::UnRegister(EventID::SaveRoomData_Before, this, &Self::SaveRoom);
}

// The mini map

void TevSceneBtn::ShowSceneImg() {
  if (nameType == RoomNameType::None) return;
  if (const Ref<TevSceneCtrl> chair = TevSceneCtrl::InPlace()) chair->ShowImg(nameType);
}

void UIMiniMapPanel::ClosePanel() { GameUI::HideUI(UIPanelEnum::UI_MiniMapPanel); }

// The strip of pages

void TevSceneDownBtn::Start() { Check(); }

void TevSceneDownBtn::OnEndDrag(const PointerEvent& event) {
  const float moved = event.position.x - event.pressPosition.x;
  if (std::abs(moved) <= kSwipePixels || slide.IsPlaying()) return;
  moved < 0 ? Right() : Left();
}

void TevSceneDownBtn::ShowPage(int page) {
  const int count = static_cast<int>(pages.size());
  if (count == 0 || slide.IsPlaying()) return;
  const int ahead = ((page - index) % count + count) % count;
  if (ahead != 0) Turn(ahead <= count / 2 ? ahead : ahead - count);
}

void TevSceneDownBtn::Turn(int step) {
  const int count = static_cast<int>(pages.size());
  if (count == 0 || slide.IsPlaying()) return;
  const int from = index;
  index = ((index + step) % count + count) % count;
  const float side = step > 0 ? 1.0f : -1.0f;
  UiRect& leaving = pages[from]->Require<UiRect>();
  UiRect& coming = pages[index]->Require<UiRect>();
  coming.node().SetActive(true);
  coming.SetAnchoredPosition({side * pageWidth, 0});
  Tweens::AnchorMove(leaving, {-side * pageWidth, 0}, kTurnSeconds);
  slide = Tweens::AnchorMove(coming, {0, 0}, kTurnSeconds).OnComplete(this, &Self::Check);
  for (size_t i = 0; i < dots.size(); ++i) dots[i]->SetActive(static_cast<int>(i) == index);
}

void TevSceneDownBtn::Check() {
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->SetActive(static_cast<int>(i) == index);
    if (static_cast<int>(i) == index) pages[i]->Require<UiRect>().SetAnchoredPosition({0, 0});
  }
  for (size_t i = 0; i < dots.size(); ++i) dots[i]->SetActive(static_cast<int>(i) == index);
}

}  // namespace tt
