/*
 * Slides the two door leaves and shows only the buttons that fit their state: the opening one
 * while they are shut, the closing and leaving ones while they stand apart, none during a slide.
 * Going out first looks through the place's carts for unpaid goods.
 */
#include "game/places/supermarket/market_door.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/core/dont_destory.h"
#include "game/menus/supermarket/purchase.h"
#include "game/props/supermarket/market_cart.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(MarketDoor);

namespace {

// The leaves' local x, shut and slid apart, in the place's drawing units.
constexpr float kLeftShutX = -2.826f, kRightShutX = 2.82f;
// The left leaf travels 3.914 and the right one 3.97, in the same time.
constexpr float kLeftOpenX = -6.74f, kRightOpenX = 6.79f;
constexpr float kSlideSeconds = 0.5f;

bool SomeCartHoldsGoods() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  // With no active place, or no cart in it, the answer is no and the way out is free.
  if (!place) return false;
  const std::vector<Ref<SupermarketCarVessel>> carts = place->GetAllBelow<SupermarketCarVessel>(Search::All);
  return std::ranges::any_of(carts,
                             [](const Ref<SupermarketCarVessel>& cart) { return !purchase::CartGoods(*cart).empty(); });
}

}  // namespace

void MarketDoor::Start() {
  // Only x is set; height and depth stay as placed.
  doorL->SetLocalPosition({kLeftShutX, doorL->LocalPosition().y, doorL->LocalPosition().z});
  doorR->SetLocalPosition({kRightShutX, doorR->LocalPosition().y, doorR->LocalPosition().z});
  openBtn->node().SetActive(true);
  closeBtn->node().SetActive(false);
  sceneBtn->node().SetActive(false);
  openBtn->onTouchClick.Add(this, &MarketDoor::Open);
  closeBtn->onTouchClick.Add(this, &MarketDoor::Shut);
  sceneBtn->onTouchClick.Add(this, &MarketDoor::GoOut);
}

void MarketDoor::Open() {
  // Hidden before the slide starts, so a second tap cannot restart it.
  openBtn->node().SetActive(false);
  Tweens::Kill(*doorL);
  Tweens::Kill(*doorR);
  Tweens::LocalMoveX(*doorL, kLeftOpenX, kSlideSeconds);
  // The buttons wait for the right leaf alone, as both take half a second.
  Tweens::LocalMoveX(*doorR, kRightOpenX, kSlideSeconds).OnComplete(this, [this] {
    closeBtn->node().SetActive(true);
    sceneBtn->node().SetActive(true);
  });
}

void MarketDoor::Shut() {
  // Both go at once, so nobody can leave through closing doors.
  closeBtn->node().SetActive(false);
  sceneBtn->node().SetActive(false);
  Tweens::Kill(*doorL);
  Tweens::Kill(*doorR);
  Tweens::LocalMoveX(*doorL, kLeftShutX, kSlideSeconds);
  Tweens::LocalMoveX(*doorR, kRightShutX, kSlideSeconds).OnComplete(this, [this] { openBtn->node().SetActive(true); });
}

void MarketDoor::GoOut() {
  // Walking out with goods not paid for: the reminder asks first, and its own buttons leave or stay.
  if (SomeCartHoldsGoods()) {
    GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_MarketPayHintPanel);
    return;
  }
  DontDestory::LoadScene(RoomNameType::SelectRoom, false);
}

}  // namespace tt
