/*
 * Keeps the cart's count, the shopping list and the checkout bubble in step with the goods inside.
 * InitAll hooks up the events that drive it: a good that arrives leads to OnGoodsSettled and one
 * that goes to OnGoodsLeft, and both redraw the count, have MarketTaskPanel judge its tasks again
 * and then show or hide the bubble. They share isHintShowing, so the bubble is started or hidden
 * only on a change. A click on it runs GoToCheckout, and the first CloseLoading event empties the
 * cart.
 */
#include "game/props/supermarket/market_cart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "game/characters/orc.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/props/supermarket/shelf_goods.h"
#include "game/props/supermarket/shopping_list.h"
#include "game/shell/platform.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(SupermarketCarVessel);

namespace {

// The count's shake when the cart is full.
constexpr float kShakeDelay = 0.5f;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 10;
// The bubble: it bounces up, then breathes.
constexpr float kBubbleGrowSeconds = 0.36f;
constexpr float kBubblePulseScale = 0.95f;
constexpr float kBubblePulseSeconds = 1;
constexpr float kBubblePulseDelay = 0.5f;

}  // namespace

std::string SupermarketCarVessel::CountText(int count, int most) { return fmt::format("{:02}/{}", count, most); }

void SupermarketCarVessel::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &SupermarketCarVessel::OnGoodsSettled);
  onChildRemoved.Add(this, &SupermarketCarVessel::OnGoodsLeft);
  if (marketHintGroup) {
    if (const Ref<MyCollButton> bubble = marketHintGroup->Get<MyCollButton>()) {
      bubble->onClick.Add(this, &SupermarketCarVessel::GoToCheckout);
    }
  }
  if (theText) theText->color = rootColor;
  UpdateNumTextFun();
  EventManager::Register(EventID::CloseLoading, this, &SupermarketCarVessel::CloseLoading);
}

void SupermarketCarVessel::OnEnable() {
  Base::OnEnable();
  // OnDisable switches the bubble off without touching this flag. Left true, it would keep the
  // next good that settles from showing the bubble again.
  isHintShowing = false;
  if (marketHintGroup) {
    Tweens::Kill(*marketHintGroup);
    marketHintGroup->SetLocalScale(Vec3(0));
  }
}

void SupermarketCarVessel::OnDisable() {
  Base::OnDisable();
  if (marketHintGroup) marketHintGroup->SetActive(false);
}

// Counts the copies below the cart at any depth instead of reading childGoodss, so one that hangs
// under the cart without being on that list takes up room too.
int SupermarketCarVessel::CopiesInside() const {
  return static_cast<int>(node().GetAllBelow<BuyGoodsItem>(Search::All).size());
}

bool SupermarketCarVessel::IsCanIn() const { return CopiesInside() < maxNum; }

bool SupermarketCarVessel::CanInVessel(Goods& goods) {
  const int inside = static_cast<int>(childGoodss.size());
  // Asked before the kind of good is looked at, so a full cart shakes its count for whatever is
  // offered. With maxNum at 20, the twentieth good still fits and the next is refused.
  if (inside >= maxNum) PlayHintFun();
  return goods.node().Get<BuyGoodsItem>() && inside < maxNum && Base::CanInVessel(goods);
}

Vec3 SupermarketCarVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  Vec3 spot = Base::GetEndPosInVessel(goods, dropPos);
  const Ref<Node> back = node().Find("Point0");
  const Ref<Node> front = node().Find("Point1");
  if (!back || !front) return spot;
  const auto listed = std::ranges::find(childGoodss, Ref(goods));
  // The good's place in childGoodss picks its spot; one not listed yet gets the next number.
  // Number 7 gives 7 % 5 = 2 and a share of (2 + 0.5) / 5 = 0.5, halfway from Point0 to Point1.
  // The half keeps goods off both ends: shares run from 0.1 to 0.9. Only x is replaced, the rest
  // is the base's.
  const auto turn = static_cast<int>(listed - childGoodss.begin());
  const float share = (static_cast<float>(turn % kSpotsAcross) + 0.5f) / kSpotsAcross;
  spot.x = std::lerp(back->LocalPosition().x, front->LocalPosition().x, share);
  return spot;
}

void SupermarketCarVessel::UpdateNumTextFun() {
  if (theText) theText->SetText(CountText(static_cast<int>(childGoodss.size()), maxNum));
}

void SupermarketCarVessel::PlayHintFun() {
  if (!theText) return;
  theText->color = kFullColor;
  Node& display = *theText->node().Parent();
  // A shake cut short can leave any scale behind, so it is stopped and the scale set to 0.5 before
  // the next begins. The count stays red through the delay and the shake, 0.5 + 1 = 1.5 seconds.
  Tweens::Kill(display);
  display.SetLocalScale(Vec3(0.5f));
  Tweens::ShakeScale(display, Vec3(kShakeStrength), kShakeSeconds, kShakeVibrato)
      .SetDelay(kShakeDelay)
      .OnStart(this, [] { PlaySound(SoundType::marketCarFullHint); })
      .OnComplete(this, [this] {
        if (theText) theText->color = rootColor;
      });
}

void SupermarketCarVessel::OnGoodsSettled(Goods& goods) {
  MarketTaskPanel& list = MarketTaskPanel::Instance();
  const Ref<BuyGoodsItem> copy = goods.node().Get<BuyGoodsItem>();
  const bool listed = copy && list.IsRightFood(static_cast<int>(copy->goodsName));
  PlaySound(listed ? SoundType::chooseRightFood : SoundType::takeFoodToBuyCar);
  goods.SetCanTouch(true);
  ShowOverRim(goods, true);
  UpdateNumTextFun();
  // The list is judged before it is asked whether all is done, so that the answer can take this
  // good into account.
  list.JudgeTaskFun();
  if (list.IsCompleteAllTask() && !isHintShowing) ShowHint();
}

// The tub is drawn over the goods and hides all of each below its rim: twenty goods fill a third of a screen in three
// carts, most of it never seen, so a good at rest in the cart leaves that part undrawn, and one taken out is whole.
void SupermarketCarVessel::ShowOverRim(Goods& goods, bool inCart) {
  const Ref<SpriteRenderer> picture = goods.node().Get<SpriteRenderer>();
  const Ref<Node> rim = node().Find("rim");
  if (!picture) return;
  // Cleared first, so a good that leaves, or one in a cart without a rim, is drawn whole.
  picture->hiddenBelow.reset();
  // The rim's height is turned into the good's own space: for an upright, unscaled good at height
  // 1 and a rim at 1.2 it is 0.2. It is worked out once, so it holds only while the good rests
  // where it is.
  if (inCart && rim) picture->hiddenBelow = goods.node().ToLocal(rim->Position()).y;
}

void SupermarketCarVessel::OnGoodsLeft(Goods& goods) {
  ShowOverRim(goods, false);
  UpdateNumTextFun();
  MarketTaskPanel& list = MarketTaskPanel::Instance();
  list.JudgeTaskFun();
  // Taking out a good that the list still needs withdraws the offer; a spare one leaves the bubble
  // up.
  if (!list.IsCompleteAllTask() && isHintShowing) HideHint();
}

void SupermarketCarVessel::ShowHint() {
  if (!marketHintGroup) return;
  isHintShowing = true;
  Node& bubble = *marketHintGroup;
  bubble.SetActive(true);
  Tweens::Kill(bubble);
  // The pulse waits for the callback so that it sets out from full size, swinging between 1 and
  // 0.95. It has no end of its own: HideHint and OnEnable kill the bubble's tweens.
  Sequence(bubble).Append(Tweens::Scale(bubble, 1, kBubbleGrowSeconds).SetEase(Ease::OutBounce)).AppendCallback([this] {
    if (!marketHintGroup) return;
    hintPulse = Tweens::Scale(*marketHintGroup, kBubblePulseScale, kBubblePulseSeconds)
                    .SetDelay(kBubblePulseDelay)
                    .SetLoops(-1, LoopType::Yoyo);
  });
}

void SupermarketCarVessel::HideHint() {
  isHintShowing = false;
  if (!marketHintGroup) return;
  marketHintGroup->SetActive(false);
  Tweens::Kill(*marketHintGroup);
  // Back to nothing, so that the next ShowHint has something to grow from.
  marketHintGroup->SetLocalScale(Vec3(0));
}

void SupermarketCarVessel::GoToCheckout() {
  MoveCam::Instance().PlaceAtX(kCheckoutCameraX);
  // The pusher is looked for above the cart. With none there, the view has moved to the till and
  // nothing else happens.
  const Ref<Orc> pusher = node().GetAbove<Orc>();
  if (!pusher) return;
  Platform::LogEvent("点气泡去结账的次数");
  // The spot is a place of the shop: one seated in a ride-in cart, or held by another, gets off first, or the spot
  // would be taken about her seat and she would land far from the till.
  if (pusher->parentVessel) pusher->OutVessel(true);
  pusher->SetLocalPos(kCheckoutSpot);
  pusher->HitVessel();
}

void SupermarketCarVessel::CloseLoading() {
  ClearCarFun();
  // Once only: later loading screens must not empty a cart that is being filled.
  EventManager::UnRegister(EventID::CloseLoading, this, &SupermarketCarVessel::CloseLoading);
}

void SupermarketCarVessel::ClearCarFun() {
  for (const Ref<BuyGoodsItem>& copy : node().GetAllBelow<BuyGoodsItem>(Search::All)) {
    SpawnManager::MyDestory(Ref<Node>(copy->node()), true);
  }
  // Emptied by hand, so the count reads 00/20 at once without relying on the destroyed goods to
  // leave the list themselves.
  childGoodss.clear();
  UpdateNumTextFun();
  HideHint();
}

// The node two levels above the cart is mirrored by a negative x scale. Giving the text the same x
// scale cancels it: -1 * -1 = 1.
void SupermarketCarVessel::SwitchToward() {
  if (!theText) return;
  const Node* cartHolder = node().Parent() ? node().Parent()->Parent().get() : nullptr;
  if (!cartHolder) return;
  const Vec3 scale = theText->node().LocalScale();
  theText->node().SetLocalScale({cartHolder->LocalScale().x, scale.y, scale.z});
}

}  // namespace tt
