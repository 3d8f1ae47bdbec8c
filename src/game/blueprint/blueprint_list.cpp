/*
 * Keeps the scrolling list of room layouts in step with the module's `bpDetails`, and fills a card
 * for each. Enabling the list matches cards to layouts by id, then sets the scroll position. A
 * card holds its own copy of its layout's summary and hands that to the preview panel when tapped.
 * The mark for the layout in use comes from the save data for the active room, read again by
 * `UpdateChoose` whenever a card is enabled or given data.
 */
#include "game/blueprint/blueprint_list.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/blueprint/blueprint_module.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(BanFurn_OptionContent_Blueprint);
DEFINE_TYPE(BanshiItem_Blueprint);

namespace {

const std::vector<BlueprintDetail>& Blueprints() { return ModuleManager::Get<BlueprintModule>().bpDetails; }

/// The layout in use in the place she is in, if any.
const std::string* InUse() { return SaveManager::DataInfo_Room().usingBluePrint.Find(MyGlobal::activeRoomType()); }

// Touches on the scene and events on the UI have separate switches, so both are set together.
void SetInputOn(bool on) {
  TouchFrame::SetAllTouchCanUse(on);
  GameUI::eventSystem().SetEnabled(on);
}

}  // namespace

// ---- the list

void BanFurn_OptionContent_Blueprint::OnEnable() {
  Rebuild();
  if (!SaveManager::DataInfo().wasOpenBpList) ScrollFirstTime();
  ScrollToTheOneInUse();
}

void BanFurn_OptionContent_Blueprint::Rebuild() {
  // The old cards move to `spare`, and each layout claims its own back by id. A claimed card is
  // not given its data again; whatever is left in `spare` at the end has lost its layout and is
  // destroyed.
  std::vector<Ref<BanshiItem_Blueprint>> spare = std::exchange(bpItemList, {});
  for (const BlueprintDetail& blueprint : Blueprints()) {
    const auto kept = std::ranges::find_if(spare, [&](const Ref<BanshiItem_Blueprint>& card) {
      return card && card->BlueprintId() == blueprint.blueprintId;
    });
    if (kept != spare.end()) {
      bpItemList.push_back(*kept);
      // Erased only after the push, since erasing invalidates `kept`. Once out of `spare`, a card
      // can be neither claimed twice nor destroyed below.
      spare.erase(kept);
    } else if (const Ref<BanshiItem_Blueprint> card = MakeCard(blueprint)) {
      bpItemList.push_back(card);
    }
  }
  for (const Ref<BanshiItem_Blueprint>& card : spare) {
    if (card) card->node().Destroy();
  }
}

Ref<BanshiItem_Blueprint> BanFurn_OptionContent_Blueprint::MakeCard(const BlueprintDetail& blueprint) {
  if (!bpItemObj) return {};
  const Ref<Node> under = theView && theView->content ? theView->content->node() : node();
  Node& made = bpItemObj->Instantiate(under);
  made.SetActive(true);
  Tweens::Kill(made);
  made.SetLocalScale(Vec3(0));
  Tweens::Scale(made, 1, kPopSeconds);
  BanshiItem_Blueprint& card = made.GetOrAdd<BanshiItem_Blueprint>();
  // `Init` must come before `SetData`, which fills only the parts that `Init` found and takes the
  // icons' folder from the list.
  card.Init(*this);
  card.SetData(blueprint);
  return card;
}

/// The first time ever, the list runs from the bottom to the top by itself, with every finger ignored meanwhile.
void BanFurn_OptionContent_Blueprint::ScrollFirstTime() {
  // Marked and saved before the view is checked or the scroll starts, so the run is not repeated
  // even if it is cut short.
  SaveManager::DataInfo().wasOpenBpList = true;
  SaveManager::SaveMyDataInfo();
  if (!theView) return;
  SetInputOn(false);
  theView->SetNormalizedY(0);
  Tweens::Between(*this, 0.f, 1.f, kFirstScrollSeconds,
                  [view = theView](float y) {
                    if (view) view->SetNormalizedY(y);
                  })
      .SetEase(Ease::OutSine)
      .OnComplete(this, [] { SetInputOn(true); });
}

void BanFurn_OptionContent_Blueprint::ScrollToTheOneInUse() {
  const std::vector<BlueprintDetail>& blueprints = Blueprints();
  const std::string* used = InUse();
  if (!theView || blueprints.empty() || !used) return;
  const auto found = std::ranges::find(blueprints, *used, &BlueprintDetail::blueprintId);
  // A layout in use that is not in the list gives -1, which `ScrollFor` turns into the top.
  const int index = found == blueprints.end() ? -1 : static_cast<int>(found - blueprints.begin());
  theView->SetNormalizedY(ScrollFor(index, static_cast<int>(blueprints.size())));
}

// With 10 layouts, indexes 0 to 2 give 1, index 3 gives 0.7, index 7 gives 0.3, and 8 and 9 give
// 0. The top is tested first, so in a list of 4, index 2 still gives 1.
float BanFurn_OptionContent_Blueprint::ScrollFor(int index, int count) {
  if (index < kShownAtEnds) return 1;
  if (index >= count - kLastShown) return 0;
  return 1 - static_cast<float>(index) / static_cast<float>(count);
}

// ---- a card

void BanshiItem_Blueprint::Init(BanFurn_OptionContent_Blueprint& list) {
  bpOptionContent = list;
  // `T` is deduced from the field passed in. A child that is missing leaves its field unset, which
  // is why the users of these fields test them first.
  const auto find = [&]<class T>(std::string_view name, Ref<T>& into) {
    if (const Ref<Node> child = node().FindDeep(name)) into = child->Get<T>();
  };
  find("choosed", choosedImg);
  find("preImg", preImg);
  find("bpNameText", nameText);
  find("furnCountText", countText);
  accessPar = node().FindDeep("accessPar");
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &BanshiItem_Blueprint::OnClick);
  isInit = true;
}

const std::string& BanshiItem_Blueprint::BlueprintId() const {
  // Static because the function returns a reference, which must outlive the call when the card has
  // no data.
  static const std::string kNone;
  return blueprintDetail ? blueprintDetail->blueprintId : kNone;
}

void BanshiItem_Blueprint::SetData(const BlueprintDetail& blueprint) {
  // A copy, because `LoadOfficial` clears and refills the module's list, which would leave a
  // pointer into it dangling.
  blueprintDetail = std::make_shared<BlueprintDetail>(blueprint);
  if (preImg) {
    preImg->sprite = ModuleManager::Get<BlueprintModule>().GetSpr(blueprint.blueprintId);
    UiRect& rect = preImg->node().GetOrAdd<UiRect>();
    if (preImg->sprite) rect.SetSize(preImg->NativeSize());
    if (const auto& official = blueprint.bp_official_config) {
      constexpr float kPixelsPerUnit = 100;
      rect.SetAnchoredPosition(Vec2(official->pos) * kPixelsPerUnit);
      preImg->node().SetLocalScale(Vec3(official->scale));
    }
  }
  if (nameText) blueprint.SetBpName_tmp(*nameText);
  if (countText) {
    // 999 shows as "999", and 1000 as "999+".
    countText->SetText(blueprint.furnCount > kMostCounted ? std::to_string(kMostCounted) + "+"
                                                          : std::to_string(blueprint.furnCount));
  }
  if (accessPar) {
    // Icons and access kinds are walked side by side: with two kinds, the first two icons show and
    // the rest are hidden. Kinds beyond the number of icons are not shown.
    auto kind = blueprint.accessToDic.begin();
    for (Node* icon : accessPar->Children()) {
      const bool isShown = kind != blueprint.accessToDic.end();
      icon->SetActive(isShown);
      if (!isShown) continue;
      const Ref<Image> image = icon->Get<Image>();
      if (image && bpOptionContent) {
        // The kind `shop` loads "shop.png" from the list's folder.
        image->sprite = Assets::TryLoad<Sprite>(bpOptionContent->bp_spriteAtlas + "/" +
                                                std::string(EnumName(kind->first)) + ".png");
        if (image->sprite) icon->GetOrAdd<UiRect>().SetSize(image->NativeSize());
      }
      ++kind;
    }
  }
  UpdateChoose();
}

void BanshiItem_Blueprint::UpdateChoose() {
  // A card can be enabled before `Init` has run, when there is no mark to set yet.
  if (!isInit || !choosedImg) return;
  const std::string* used = InUse();
  // `IsOfficial` guards the dereference of the row, so only a layout with a row in the hub's table
  // can be marked.
  const bool isInUse = used && blueprintDetail && blueprintDetail->IsOfficial() &&
                       blueprintDetail->bp_official_config->blueprintId == *used;
  choosedImg->node().SetActive(isInUse);
}

void BanshiItem_Blueprint::OnClick() {
  if (!blueprintDetail) return;
  MyFlurry::LogEvent("bp_" + blueprintDetail->blueprintId + "的点击次数");
  // The preview panel's `OnShow` accepts exactly this shared pointer type as its first argument
  // and ignores others.
  GameUI::ShowUI(UIPanelEnum::UI_BluePrintPreviewPanel, Args(blueprintDetail));
}

}  // namespace tt
