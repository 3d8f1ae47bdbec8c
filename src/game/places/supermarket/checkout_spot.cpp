/*
 * Starts the checkout when a character is dropped before the till, and spaces out taps on the
 * till's button. The payer and the isCanPay flag are kept in the shared DontDestory instance, so
 * one checkout can be started at a time.
 */
#include "game/places/supermarket/checkout_spot.h"

#include "engine/physics/collider.h"
#include "game/characters/orc.h"
#include "game/core/dont_destory.h"
#include "game/core/util/delay.h"
#include "game/menus/supermarket/purchase.h"
#include "game/places/supermarket/supermarket_room.h"
#include "game/props/supermarket/market_cart.h"
#include "game/props/supermarket/shopping_list.h"
#include "game/shell/platform.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(JieSuanVessel);
DEFINE_TYPE(JiesuanBtn);

namespace {

/// Long enough for her to be seen stepping up to the till before the screen covers it.
constexpr float kPanelDelaySeconds = 0.5f;
/// Faces the till, which stands to her left.
constexpr int kTowardTill = -1;
constexpr float kButtonRestSeconds = 1;

bool HasGoods(Orc& character) {
  const Ref<SupermarketCarVessel> cart = character.TheSupermarketCarVessel();
  return cart && !purchase::CartGoods(*cart).empty();
}

}  // namespace

void JieSuanVessel::InitAll() {
  Base::InitAll();
  // The flag is not the spot's own, so a false left by an earlier checkout would block this visit.
  DontDestory::Instance().isCanPay = true;
}

void JieSuanVessel::HowDoInVessel(Goods& inGoods, Vec3 dropPos) {
  Base::HowDoInVessel(inGoods, dropPos);
  const Ref<Orc> payer = inGoods.node().Get<Orc>();
  if (!payer) return;
  // Comes before the checks, so she turns to the till even when no checkout follows.
  payer->SwitchToward(kTowardTill);

  MarketTaskPanel& list = MarketTaskPanel::Instance();
  if (!list.IsCompleteAllTask()) {
    list.ShowHintFun();
    return;
  }
  DontDestory& shared = DontDestory::Instance();
  if (!shared.isCanPay || !HasGoods(*payer)) return;

  Platform::LogEvent("超市点结账的次数");
  shared.curPayOrc = payer;
  // Cleared before the fingers are lifted and the delay begins, so another character dropped here
  // meanwhile cannot become the payer.
  shared.isCanPay = false;
  TouchFrame::ForceUpAllFinger();
  TouchFrame::SetAllTouchCanUse(false);
  DelayCall(this, kPanelDelaySeconds, [] {
    // Touch must be back before the screen opens, or it could not be used.
    TouchFrame::SetAllTouchCanUse(true);
    DontDestory::ShowSupermarketFun({});
  });
}

void JiesuanBtn::InitAll() {
  Base::InitAll();
  theRoom = node().GetAbove<SupermarketRoom>();
  onTouchClick.Add(this, [this] {
    const Ref<Collider> collider = node().Get<Collider>();
    if (!collider) return;
    // With its collider off the button cannot be hit; it returns after a second, if it still
    // exists.
    collider->SetEnabled(false);
    DelayCall(this, kButtonRestSeconds, [collider] {
      if (collider) collider->SetEnabled(true);
    });
  });
}

}  // namespace tt
