#include "game/menus/supermarket/checkout_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/orc.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/food_config.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/save_manager.h"
#include "game/menus/supermarket/purchase.h"
#include "game/props/supermarket/market_cart.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"

namespace tt {

DEFINE_TYPE(UIScannerItem);
DEFINE_TYPE(UIPayItem);
DEFINE_TYPE(UIComputeGroup);
DEFINE_TYPE(UIPayCard);
DEFINE_TYPE(UIPayGroup);
DEFINE_TYPE(UISupermarket);
DEFINE_TYPE(UIMarketPayHintPanel);

namespace {

constexpr float kToScannerTopSeconds = 0.3f, kPauseAboveBagSeconds = 0.3f;
/// The fall into the bag takes its time by distance, so near and far goods fall alike.
constexpr float kAcrossSecondsPerUnit = 0.0005f, kDropSecondsPerUnit = 0.001f;
/// The height over the bag from which a scanned good drops in.
constexpr float kAboveBagY = 260;
constexpr float kFlyingScale = 1.5f;
/// The longest side of a good's picture on the receipt.
constexpr float kReceiptPicture = 77;
constexpr float kTerminalHiddenY = 1036, kTerminalShownY = 93, kTerminalSeconds = 1;
constexpr float kReceiptHiddenY = 70, kReceiptShownY = 192.6f, kReceiptSeconds = 1;
constexpr float kCardSeconds = 1;
constexpr float kHintSwipe = 160, kHintSwipeSeconds = 0.9f;
constexpr float kThanksPop = 0.3f, kThanksSeconds = 0.5f;

/// "2.5", not "2.50"; "0", not "0.0".
std::string PlainDecimal(float value) { return fmt::format("{}", value); }

void ShowPicture(Node& node, const SpritePtr& sprite) {
  Image& image = node.Require<Image>();
  image.sprite = sprite;
  image.SetNativeSize();
}

Vec2 AnchoredOf(Node& node) { return node.Require<UiRect>().AnchoredPosition(); }

float CanvasScale(const Node& node) {
  const Ref<Canvas> canvas = node.GetAbove<Canvas>();
  return canvas ? canvas->ScaleFactor() : 1;
}

Ref<SupermarketCarVessel> CartOfPayer() {
  const Ref<Orc> payer = DontDestory::Instance().curPayOrc;
  return payer ? payer->TheSupermarketCarVessel() : Ref<SupermarketCarVessel>{};
}

}  // namespace

// The pictures to scan

void UIScannerItem::OnLoaded() { originalPosition = AnchoredOf(node()); }

void UIScannerItem::InitFun(GoodsPrefabName goodsName, const SpritePtr& theSp) {
  node().SetActive(true);
  theName = goodsName;
  isOverScanner = false;
  node().Require<Image>().raycastTarget = true;
  ShowPicture(node(), theSp);
  node().Require<UiRect>().SetAnchoredPosition(originalPosition);
}

bool UIScannerItem::IsScanner() {
  const Vec2 at = AnchoredOf(node());
  return at.x > minX && at.x < maxX && at.y > minY && at.y < maxY;
}

void UIScannerItem::OnDrag(const PointerEvent& event) {
  if (isOverScanner) return;
  UiRect& rect = node().Require<UiRect>();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + event.delta / CanvasScale(node()));
  if (!IsScanner()) return;
  node().Require<Image>().raycastTarget = false;
  isOverScanner = true;
  node().SetActive(false);
  if (const Ref<UIComputeGroup> group = node().GetAbove<UIComputeGroup>()) group->ScannerItemFun(*this);
}

void UIScannerItem::OnEndDrag(const PointerEvent&) { node().Require<UiRect>().SetAnchoredPosition(originalPosition); }

// The receipt

void UIPayItem::InitFun(const SpritePtr& sp2, const std::string& price) {
  ShowPicture(*goods, sp2);
  const Vec2 size = goods->Require<UiRect>().Size();
  float scale = 1;
  if (size.x > size.y && size.x > kReceiptPicture) scale = kReceiptPicture / size.x;
  if (size.y >= size.x && size.y > kReceiptPicture) scale = kReceiptPicture / size.y;
  goods->SetLocalScale(Vec3(scale, scale, 1));
  priceText->SetText(price);
}

// Scanning

void UIComputeGroup::InitFun(Orc& thePayOrc) {
  for (const Ref<Node>& parent : {goodsGroup, payContent}) {
    for (Node* child : parent->Children()) {
      if (child != payItem.get()) child->Destroy();
    }
  }
  totalPrice = 0;
  SetPriceFun();
  curScannerList.clear();
  const Ref<SupermarketCarVessel> cart = thePayOrc.TheSupermarketCarVessel();
  const std::vector<purchase::CartGood> goods = cart ? purchase::CartGoods(*cart) : std::vector<purchase::CartGood>{};
  // Goods beyond the slots are not shown, but they are paid for and taken home all the same.
  for (size_t i = 0; i < itemArr.size(); ++i) {
    if (i < goods.size()) {
      itemArr[i]->InitFun(goods[i].name, goods[i].sprite);
      curScannerList.push_back(itemArr[i]);
    } else {
      itemArr[i]->node().SetActive(false);
    }
  }
}

void UIComputeGroup::SetPriceFun() { priceText->SetText(PlainDecimal(totalPrice)); }

void UIComputeGroup::ScannerItemFun(UIScannerItem& theItem) {
  PlaySound(SoundType::scanTheCode);
  const SpritePtr sprite = theItem.node().Require<Image>().sprite;
  Node& copy = Duplicate(*moveGoods, &node());
  copy.SetActive(true);
  ShowPicture(copy, sprite);
  copy.SetPosition(theItem.node().Position());
  Tweens::Kill(copy);
  copy.SetLocalScale(Vec3(kFlyingScale, kFlyingScale, 1));

  // A good that the price table lacks is logged there, and costs a little, so that she can still pay.
  const float price = SupermarketPanelConfigModel::PriceOf(EnumName(theItem.theName));
  totalPrice += price;
  Log::Info("DDDD:{}", totalPrice);
  StartRoutine(Fly(&copy, sprite, PlainDecimal(price)));
}

Task UIComputeGroup::Fly(Ref<Node> copy, SpritePtr sprite, std::string price) {
  UiRect& rect = copy->Require<UiRect>();
  co_await Tweens::AnchorMove(rect, firstPos, kToScannerTopSeconds);

  Node& line = Duplicate(*payItem, payContent);
  line.SetActive(true);
  line.Require<UIPayItem>().InitFun(sprite, price);
  StartRoutine([](Ref<ScrollView> receipt) -> Task {
    co_await NextFrame();
    if (receipt) receipt->SetNormalizedY(0);
  }(theSR));
  SetPriceFun();

  const float halfWidth = rect.Size().x * kFlyingScale / 2;
  const float landingX = Random::Range(minX + halfWidth, std::max(minX + halfWidth, maxX - halfWidth));
  const bool allScanned =
      std::ranges::all_of(curScannerList, [](const Ref<UIScannerItem>& slot) { return slot && slot->isOverScanner; });

  const Vec2 above{landingX, kAboveBagY};
  const float across = glm::distance(rect.AnchoredPosition(), above);
  co_await Tweens::AnchorMove(rect, above, across * kAcrossSecondsPerUnit)
      .SetDelay(kPauseAboveBagSeconds)
      .SetEase(Ease::Linear);

  copy->SetParent(goodsGroup);
  const float landingY = Random::Range(minY, maxY);
  const float fall = std::abs(rect.AnchoredPosition().y - landingY);
  co_await Tweens::AnchorMoveY(rect, landingY, fall * kDropSecondsPerUnit).SetEase(Ease::OutBounce);

  if (allScanned) {
    if (const Ref<UISupermarket> market = node().GetAbove<UISupermarket>()) market->GoToPayStepFun();
  }
}

// The card

void UIPayCard::OnLoaded() { node().Require<UiRect>().SetAnchoredPosition(originalPosition); }

void UIPayCard::PlayInitFun() {
  UiRect& rect = node().Require<UiRect>();
  rect.SetAnchoredPosition(originalPosition);
  slide.Kill();
  slide = Tweens::AnchorMoveY(rect, minY, kCardSeconds).OnComplete(this, [this] { canDrag = true; });
}

void UIPayCard::OnDrag(const PointerEvent& event) {
  if (!canDrag) return;
  UiRect& rect = node().Require<UiRect>();
  const float y = rect.AnchoredPosition().y + event.delta.y / CanvasScale(node());
  // Only up and down, through the terminal's slot; a little past the top counts as through.
  rect.SetAnchoredPosition({originalPosition.x, std::clamp(y, minY, maxY + 1)});
  if (rect.AnchoredPosition().y <= maxY) return;
  canDrag = false;
  if (const Ref<UIPayGroup> group = node().GetAbove<UIPayGroup>()) group->PlayPayFun();
}

// Paying

void UIPayGroup::InitFun() {
  payCard->canDrag = false;
  payCard->PlayInitFun();
  thanksText->SetActive(false);
  hintGroup->SetActive(false);
  xiaoPiao->SetAnchoredY(kReceiptHiddenY);
  posTool->SetAnchoredY(kTerminalHiddenY);
  toolSlide.Kill();
  toolSlide = Tweens::AnchorMoveY(*posTool, kTerminalShownY, kTerminalSeconds).OnComplete(this, [this] {
    hintGroup->SetActive(true);
    // The hand shows the swipe, over and over, until the card is swiped.
    UiRect& hand = hintGroup->Require<UiRect>();
    if (!hintRest) hintRest = hand.AnchoredPosition();
    hand.SetAnchoredPosition(*hintRest);
    hintSwipe.Kill();
    hintSwipe = Tweens::AnchorMoveY(hand, hintRest->y + kHintSwipe, kHintSwipeSeconds).SetLoops(-1);
  });
}

void UIPayGroup::PlayPayFun() {
  PlaySound(SoundType::swipeCar);
  // Paid is paid: the cross, which gives the payment up, goes while the thank-you plays and she is taken home, or a
  // tap on it would put her shopping back in the cart only for the purchase to end all the same a moment later.
  if (const Ref<UISupermarket> market = node().GetAbove<UISupermarket>()) market->btnClose->SetActive(false);
  thanksText->SetActive(true);
  // The thank-you pops in; our panels play no skeleton of their own for it.
  Tweens::Kill(*thanksText);
  thanksText->SetLocalScale(Vec3(1));
  Tweens::PunchScale(*thanksText, Vec3(kThanksPop), kThanksSeconds);
  hintGroup->SetActive(false);
  hintSwipe.Kill();
  receiptSlide.Kill();
  receiptSlide = Tweens::AnchorMoveY(*xiaoPiao, kReceiptShownY, kReceiptSeconds).OnComplete(this, [this] {
    if (const Ref<UISupermarket> market = node().GetAbove<UISupermarket>()) market->OverBuyFun();
  });
}

// The panel

void UISupermarket::InitAll() {
  Base::InitAll();
  btnClose->Require<Button>().onClick.Add(this, &UISupermarket::CloseWithoutBuying);
}

void UISupermarket::CloseWithoutBuying() {
  DontDestory::Instance().isCanPay = true;
  PlaySound(SoundType::click_back_btn);
  DontDestory::HideSupermarketFun({});
}

void UISupermarket::RefuseToOpen(const char* why) {
  DontDestory::Instance().isCanPay = true;
  Log::Error("{}", why);
  DontDestory::HideSupermarketFun({});
}

void UISupermarket::OnShow(const Args& args) {
  Base::OnShow(args);
  onCloseCallback = {};
  btnClose->SetActive(true);
  const Ref<Orc> payer = DontDestory::Instance().curPayOrc;
  if (!payer) return RefuseToOpen("购物人物为空");
  const Ref<SupermarketCarVessel> cart = payer->TheSupermarketCarVessel();
  if (!cart || purchase::CartGoods(*cart).empty()) return RefuseToOpen("购物人物购物车没东西");
  computeGroup->node().SetActive(true);
  computeGroup->InitFun(*payer);
  payGroup->node().SetActive(false);
  if (args.size() > 0 && args.Is<Action>(0)) onCloseCallback = args.Get<Action>(0);
}

void UISupermarket::OnHide() { Base::OnHide(); }

void UISupermarket::GoToPayStepFun() {
  payGroup->node().SetActive(true);
  payGroup->InitFun();
}

void UISupermarket::OverBuyFun() {
  const Ref<Orc> payer = DontDestory::Instance().curPayOrc;
  const Ref<SupermarketCarVessel> cart = CartOfPayer();
  if (!payer || !cart) return RefuseToOpen("购物人物为空");
  std::vector<GoodsPrefabName> bought;
  for (const purchase::CartGood& good : purchase::CartGoods(*cart)) bought.push_back(good.name);

  Platform::LogEvent("超市完成订单的次数");
  const int count = static_cast<int>(bought.size());
  if (purchase::IsCountedCartSize(count)) Platform::LogEvent(fmt::format("超市购买{}件物品的次数", count));

  const int id = payer->id;
  purchase::FileInStock(SaveManager::DataInfo().iceBoxGoodsDic, purchase::StockHomeOf(id), bought);
  cart->ClearCarFun();
  SaveManager::SaveMyDataInfo();
  DontDestory::Instance().needShowIceBox = true;

  const Action afterwards = onCloseCallback;
  DontDestory::HideSupermarketFun([id, afterwards] {
    if (const std::optional<RoomNameType> home = purchase::HomeOf(id)) {
      DontDestory::LoadScene(*home, true);
    } else {
      // One who lives in none of the three homes stays to shop on, so the checkout must take her again; her
      // shopping waits in the cat's fridge, which opens when next she is shown a home.
      DontDestory::Instance().isCanPay = true;
    }
    if (afterwards) afterwards();
  });
}

// The reminder at the doorway

void UIMarketPayHintPanel::InitAll() {
  Base::InitAll();
  closeBtn->Require<Button>().onClick.Add(this, [this] {
    Close();
    DontDestory::LoadScene(RoomNameType::SelectRoom, false);
  });
  confirmBtn->Require<Button>().onClick.Add(this, [this] {
    Close();
    Platform::LogEvent("点弹窗去结账的次数");
  });
}

void UIMarketPayHintPanel::OnShow(const Args& args) {
  Base::OnShow(args);
  PlaySound(SoundType::marketUnPayHintOpen);
}

}  // namespace tt
