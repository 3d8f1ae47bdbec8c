/*
 * Takes a food from the overlap test at the till to its printed receipt. CanPay answers whether a
 * food may be scanned now, and ScannerPayItemFun does the scan: it shuts CanUse, prices the food,
 * updates the screen, sends out a receipt and starts the light, whose end opens CanUse again. The
 * screen's rows and the foods already scanned are kept in two lists that InitToolFun empties
 * together. From Start to OnDestroy the scanner is reached through IFoodScanner::inUse.
 */
#include "game/props/supermarket/counter_scanner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UIScannerTool);

namespace {

/// The paper receipt. The supermarket's things take their ids from its own block.
constexpr int kReceiptId = 28690;
/// What a food costs that no table prices.
constexpr float kUnlistedPrice = 1.23f;

constexpr float kBlinkSeconds = 0.3f;
constexpr int kBlinks = 2;
constexpr float kScrollSeconds = 0.3f;
constexpr float kReceiptStepSeconds = 0.3f;
constexpr float kReceiptSpread = 1;
/// Each way; so the scanner takes at most one food a second.
constexpr float kLightSeconds = 0.5f;

constexpr std::string_view kScanEvent = "商场收银扫描的次数";

// Rounds for display only: 1.5 shows as 1.50, while totalPrice goes on adding the unrounded
// prices.
std::string TwoDecimals(float price) { return fmt::format("{:.2f}", price); }

// A packaged food is shown by its wrapping. If the "food_package" child or its renderer is absent,
// it falls back to a renderer found below the food, as for a loose one.
Ref<SpriteRenderer> PictureOf(const Food& food) {
  if (food.isPackaging) {
    if (const Ref<Node> package = food.node().FindDeep("food_package")) {
      if (const Ref<SpriteRenderer> picture = package->Get<SpriteRenderer>()) return picture;
    }
  }
  return food.node().GetBelow<SpriteRenderer>(Search::All);
}

}  // namespace

void UIScannerTool::Start() {
  IFoodScanner::inUse = Ref<IFoodScanner>(this);
  // Must be read before InitToolFun, which moves the content back to linesHome and would otherwise
  // send it to zero.
  if (itemContent) linesHome = itemContent->LocalPosition();
  InitToolFun();
  if (guangSpr) guangSpr->color.a = 0;
}

void UIScannerTool::OnDestroy() {
  // Another scanner may have put itself here since; only our own entry is cleared.
  if (IFoodScanner::inUse.get() == this) IFoodScanner::inUse = {};
  curFoodList.clear();
  lines.clear();
}

void UIScannerTool::InitToolFun() {
  totalPrice = 0;
  ShowTotal();
  curFoodList.clear();
  for (const Ref<Node>& line : lines) {
    if (line) line->Destroy();
  }
  lines.clear();
  if (itemContent) {
    // A scroll still running would carry the emptied content away from its home again.
    Tweens::Kill(*itemContent);
    itemContent->SetLocalPosition(linesHome);
  }
}

bool UIScannerTool::CanPay(Food& theFood) {
  if (!CanUse || !scannerCol) return false;
  // A food counts once until InitToolFun empties the list, even if it is taken away and brought
  // back.
  if (std::ranges::find(curFoodList, Ref<Food>(theFood)) != curFoodList.end()) return false;
  const Ref<Collider> food = theFood.this_Coll2D();
  return food && scannerCol->Bounds().Overlaps(food->Bounds());
}

void UIScannerTool::ScannerPayItemFun(Food& theFood) {
  // Only CanUse is tested again here. Overlap and repeats are checked by CanPay alone, so a caller
  // asks that first.
  if (!CanUse) return;
  Platform::LogEvent(kScanEvent);
  PlaySound(SoundType::scannerTool);
  CanUse = false;
  curFoodList.emplace_back(theFood);

  const float price = PriceOf(theFood);
  AddLine(theFood, price);
  totalPrice += price;
  ShowTotal();
  if (priceText) {
    // The blink lasts 2 * (0.3 + 0.3) = 1.2 seconds but the scanner is ready after 1, so a new
    // scan can meet the last blink half faded. Hence the kill and the full alpha before it starts
    // over.
    Tweens::Kill(*priceText);
    priceText->color.a = 1;
    Sequence blink(*this);
    for (int i = 0; i < kBlinks; ++i) {
      blink =
          blink.Append(Tweens::Fade(*priceText, 0, kBlinkSeconds)).Append(Tweens::Fade(*priceText, 1, kBlinkSeconds));
    }
  }
  ScrollToLatest();
  PrintReceipt();
  FlashLight();
}

// Tries the food's own row first, then the checkout's table, then the fixed price. Without a row
// there is no name to look up in the second table, so the fixed price is returned at once.
float UIScannerTool::PriceOf(const Food& food) const {
  const auto rows = ConfigManager::GetConfigModels<FoodConfigModel>();
  const FoodConfigModel* row = rows.Find(&FoodConfigModel::baseId, food.saveEntity().id().baseId);
  if (!row) {
    Log::Warning("商品价格没找到:{}", food.node().Name());
    return kUnlistedPrice;
  }
  if (row->price > 0) {
    Log::Info("扫描到商品价格:{}", row->price);
    return row->price;
  }
  // Most foods are priced by the checkout's table, under the name of their template.
  const auto prices = ConfigManager::GetConfigModels<SupermarketPanelConfigModel>();
  if (const SupermarketPanelConfigModel* listed = prices.Find(&SupermarketPanelConfigModel::Name, row->name)) {
    Log::Info("扫描到商品价格:{}", listed->Price);
    return listed->Price;
  }
  Log::Warning("商品价格没找到:{}", food.node().Name());
  return kUnlistedPrice;
}

void UIScannerTool::AddLine(const Food& food, float price) {
  if (!uiPayItem || !itemContent) return;
  Node& line = Duplicate(*uiPayItem, itemContent);
  // Placed by the number of lines before this one, so it must join the list only afterwards: with
  // a spacing of 0.3 the third line finds two and stands at -0.6.
  line.SetLocalPosition({0, -lineSpacing * static_cast<float>(lines.size()), 0});
  if (const Ref<Node> pictureNode = line.FindDeep("picture")) {
    const Ref<SpriteRenderer> shown = pictureNode->Get<SpriteRenderer>();
    const Ref<SpriteRenderer> picture = PictureOf(food);
    if (shown && picture) shown->sprite = picture->sprite;
  }
  if (const Ref<Node> priceNode = line.FindDeep("price")) {
    if (const Ref<TextRenderer> text = priceNode->Get<TextRenderer>()) text->SetText(TwoDecimals(price));
  }
  line.SetActive(true);
  lines.emplace_back(line);
}

void UIScannerTool::ShowTotal() {
  if (priceText) priceText->SetText(TwoDecimals(totalPrice));
}

void UIScannerTool::ScrollToLatest() {
  if (!itemContent) return;
  const int hidden = std::max(0, static_cast<int>(lines.size()) - visibleLines);
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i]) lines[i]->SetActive(i >= hidden);
  }
  Tweens::Kill(*itemContent);
  Tweens::LocalMoveY(*itemContent, linesHome.y + lineSpacing * static_cast<float>(hidden), kScrollSeconds);
}

void UIScannerTool::PrintReceipt() {
  if (!createPos) return;
  const Ref<Goods> receipt = SpawnManager::CreateObject(kReceiptId, createPos, createPos->Position()).Get<Goods>();
  if (!receipt) return;
  // Only for its way out: a save does not keep the lock, so a receipt left halfway out can still be picked up.
  receipt->LockTouch();
  receipt->canRebuild = false;
  receipt->KillTweens();
  const float x = Random::Range(-kReceiptSpread, kReceiptSpread);
  // Down first, then sideways by up to one unit, 0.3 seconds each. The receipt may be gone by the
  // end of either step, so both callbacks test it before they touch it.
  receipt->move_Tween =
      Tweens::LocalMoveY(receipt->node(), targetY, kReceiptStepSeconds).OnComplete(this, [this, receipt, x] {
        if (!receipt) return;
        receipt->move_Tween = Tweens::LocalMoveX(receipt->node(), x, kReceiptStepSeconds).OnComplete(this, [receipt] {
          if (!receipt) return;
          receipt->UnlockTouch();
          receipt->DropInGroundLine(Vec2(receipt->pos()));
        });
      });
}

void UIScannerTool::FlashLight() {
  // The light's flash is what paces the scanner; one without a light waits as long.
  if (!guangSpr) {
    Tweens::After(*this, 2 * kLightSeconds, [this] { CanUse = true; });
    return;
  }
  Tweens::Kill(*guangSpr);
  guangSpr->color.a = 0;
  // CanUse opens only after both fades. Code that stops this sequence early has to set CanUse
  // itself, or no food could be scanned any more.
  Sequence(*this)
      .Append(Tweens::Fade(*guangSpr, 1, kLightSeconds))
      .Append(Tweens::Fade(*guangSpr, 0, kLightSeconds))
      .AppendCallback([this] { CanUse = true; });
}

}  // namespace tt
