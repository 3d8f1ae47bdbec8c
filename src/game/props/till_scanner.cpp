#include "game/props/till_scanner.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_renderer.h"
#include "game/core/entity/entity_base.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/goods/toys.h"
#include "game/shell/room_base.h"
#include "game/touch/ground_line.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(Qob_CoffeeSaoMiaoJi);

namespace {

// Held things are looked for this often while a finger is down.
constexpr float kWatchSeconds = 0.3f;
// The light reaches this far below itself.
constexpr float kLightReach = 0.1f;
// A scan takes a second; a thing taken away before then is not priced.
constexpr float kScanSeconds = 1;
constexpr float kFadeInSeconds = 0.5f;
// The receipt comes once the price has shown for a while, and slides out of its slot.
constexpr float kReceiptDelaySeconds = 1.3f, kReceiptSlideSeconds = 0.5f;

constexpr std::string_view kShowPrice = "ShowPrice";

Ref<Goods> GoodsOf(ITouchItem& item) { return Ref<Goods>(dynamic_cast<Goods*>(&item)); }

/// Characters and babies are never scanned, and neither is a thing that cannot be carried.
bool IsScannable(ITouchItem& item) {
  const Ref<Goods> goods = GoodsOf(item);
  return goods && !goods->IsCharacter();
}

}  // namespace

std::optional<std::string> Qob_CoffeeSaoMiaoJi::PriceFor(int n) {
  // The id read as money: the last two figures are the pennies, shown without a leading zero. A five-figure id drops
  // its third figure, so that the price stays short enough for the display.
  if (n < 100) return "0." + std::to_string(n);
  if (n <= 9999) return std::to_string(n / 100) + "." + std::to_string(n % 100);
  if (n <= 99999) return std::to_string(n / 1000) + "." + std::to_string(n % 100);
  return std::nullopt;
}

std::optional<std::string> Qob_CoffeeSaoMiaoJi::PriceOf(const Goods& goods) const {
  return PriceFor(goods.saveEntity().id().baseId);
}

void Qob_CoffeeSaoMiaoJi::InitAll() {
  Base::InitAll();
  // The handlers die with the scanner, as every handler does with its owner.
  if (!priceAni && priceText) priceAni = priceText->node().Get<Skeleton>();
  TouchFrame::Instance().onTouchDown.Add(this, &Qob_CoffeeSaoMiaoJi::TouchDownCallback);
  TouchFrame::Instance().onTouchUp.Add(this, &Qob_CoffeeSaoMiaoJi::TouchUpCallback);
  ShowPrice("");
}

void Qob_CoffeeSaoMiaoJi::TouchDownCallback(Vec2 /*screenPos*/) {
  isWatching = true;
  watch.Stop();
  watch = StartRoutine(SaoMiaoFun());
}

void Qob_CoffeeSaoMiaoJi::TouchUpCallback(Vec2 /*screenPos*/) {
  isWatching = false;
  watch.Stop();
}

Task Qob_CoffeeSaoMiaoJi::SaoMiaoFun() {
  for (;;) {
    co_await Seconds(kWatchSeconds);
    if (!canSaoMiao) continue;
    if (const Ref<ITouchItem> item = IsHitSth()) {
      canSaoMiao = false;
      PlaySaoMiao(item);
    }
  }
}

std::vector<Ref<ITouchItem>> Qob_CoffeeSaoMiaoJi::HitsUnderLight() const {
  std::vector<Ref<ITouchItem>> items;
  if (!saoMiaoPos) return items;
  for (const RayHit& hit : Physics::RaycastAll(Vec2(saoMiaoPos->node().Position()), Physics::kDown, kLightReach)) {
    const Ref<ITouchItem> item = hit.node().Get<ITouchItem>();
    if (item && IsScannable(*item)) items.push_back(item);
  }
  return items;
}

Ref<ITouchItem> Qob_CoffeeSaoMiaoJi::IsHitSth() const {
  if (!isWatching) return {};
  const std::vector<Ref<ITouchItem>>& held = TouchFrame::Instance().pressedTouchItems;
  if (held.empty()) return {};
  for (const Ref<ITouchItem>& item : HitsUnderLight()) {
    if (std::ranges::find(held, item) != held.end()) return item;
  }
  return {};
}

bool Qob_CoffeeSaoMiaoJi::IsHitSth(const ITouchItem& item) const {
  return std::ranges::any_of(HitsUnderLight(), [&item](const Ref<ITouchItem>& hit) { return hit.get() == &item; });
}

void Qob_CoffeeSaoMiaoJi::PlaySaoMiao(Ref<ITouchItem> item) { saoMiaoCro = StartRoutine(Scan(item)); }

Task Qob_CoffeeSaoMiaoJi::Scan(Ref<ITouchItem> item) {
  // The light goes out while the scanner works, and comes back once its animation is over.
  lightFade.Kill();
  if (saoMiaoPos) saoMiaoPos->color.a = 0;
  if (theSpine) {
    theSpine->Play(dian).onComplete.Add(this, [this](TrackEntry&) {
      theSpine->Loop(moren);
      if (saoMiaoPos) lightFade = Tweens::Fade(*saoMiaoPos, 1, kFadeInSeconds);
    });
  }
  co_await Seconds(kScanSeconds);
  if (item && IsHitSth(*item)) {
    hiFade.Kill();
    if (hiPic) hiPic->color.a = 0;
    RandomShowPrice(*item);
    co_return;
  }
  ShowPrice("");
  if (hiPic) hiFade = Tweens::Fade(*hiPic, 1, kFadeInSeconds);
  canSaoMiao = true;
}

void Qob_CoffeeSaoMiaoJi::RandomShowPrice(ITouchItem& item) {
  const Ref<Goods> goods = GoodsOf(item);
  if (const std::optional<std::string> price = goods ? PriceOf(*goods) : PriceFor(0)) ShowPrice(*price);
  if (priceAni) priceAni->Play(kShowPrice);
  createCro = StartRoutine(PrintReceipt());
}

Task Qob_CoffeeSaoMiaoJi::PrintReceipt() {
  co_await Seconds(kReceiptDelaySeconds);
  canSaoMiao = true;
  if (!createPos) co_return;
  // A receipt still in the slot makes way for the new one.
  if (const Ref<Toys> old = createPos->GetBelow<Toys>(); old && !createPos->Children().empty()) {
    old->node().SetParent(createPos->Parent());
    if (const Ref<RoomBase> place = RoomBase::Instance(); place && place->groundLine()) {
      place->groundLine()->DropDown(*old);
    }
  }
  const Ref<Goods> receipt = SpawnManager::CreateObject_Temp(xpBaseID, createPos, createPos->Position()).Get<Goods>();
  if (!receipt) co_return;
  receipt->canRebuild = false;
  receipt->moveY_Tween = Tweens::LocalMoveY(receipt->node(), showY, kReceiptSlideSeconds);
}

void Qob_CoffeeSaoMiaoJi::ShowPrice(std::string_view text) {
  if (priceText) priceText->SetText(text);
}

}  // namespace tt
