/*
 * Fills, shows and scrolls the list of part buttons under one sub-tab, and handles its reset
 * button and the background behind a tab. The first `OnEnable` starts the build: `CreateList`
 * copies a model button for the rows to be shown, over several frames, and `Join` files it in the
 * ordinary set, the baby set or both. Once built, enabling runs `SwitchBabyItem`, which shows the
 * sets that suit the figure and scrolls to a new item. `isInit`, `isBuilt` and `building` tell
 * these stages apart, and the sets' keys double as node names.
 */
#include "game/maker/edit/part_list.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/core/config/look_configs.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/edit/color_list.h"
#include "game/maker/edit/item_btn.h"
#include "game/maker/edit/make_type_btn_panel.h"
#include "game/maker/edit/maker_ui.h"
#include "game/maker/edit/part_rules.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/maker/maker_panel.h"

namespace tt {

DEFINE_TYPE(ActivateScrollRect);
DEFINE_TYPE(ResetBtn);
DEFINE_TYPE(SetBgSize);

namespace {

using enum ClothesPartType;

constexpr std::string_view kFigureCodes[] = {"1", "2", "3", "4"};
constexpr std::string_view kColorListEnding = "_Color", kResetName = "ResetBtn";
/// How far below the top of the content the middle of the first row of buttons lies, in pixels: the list scrolls a new
/// button's row there.
constexpr float kFirstRowDepth = 105;

template <class E>
E ParseOr(std::string_view name, E fallback) {
  return ParseEnum<E>(name).value_or(fallback);
}

void HideSet(const ActivateScrollRect::Buttons& set) {
  for (const auto& [key, button] : set) {
    if (button) button->node().SetActive(false);
  }
}

}  // namespace

// ActivateScrollRect

void ActivateScrollRect::OnCreate() {
  // The part and the category come from the names of this node and its parent, so renaming either
  // changes what the list holds. An unknown part name leaves `CurTypeItem` as it was; an unknown
  // parent gives `None`, for which the first enabling builds nothing.
  CurTypeItem = ParseOr(node().Name(), CurTypeItem);
  if (const Ref<Node> parent = node().Parent()) ParentMakeType = ParseOr(parent->Name(), MakeType::None);
  scrollView = node().Get<ScrollView>();
  if (scrollView) CurContent = scrollView->content;
}

void ActivateScrollRect::OnEnable() {
  const bool isBaby = MakerUi::IsEditingBaby();
  if (!isInit) {
    isInit = true;
    if (CurTypeItem == figure && ParentMakeType == MakeType::Body) {
      RegisterFigureButtons();
    } else if (ParentMakeType != MakeType::Makeup && ParentMakeType != MakeType::None) {
      CreateItemObj(PartRules::HasResetButton(ParentMakeType, CurTypeItem));
    }
  } else if (!isBuilt && !building) {
    // Its build was cut short: it goes on where it stopped.
    building = Routines::StartLasting(*this, CreateList());
  } else {
    // Also reached while a build still runs: only the buttons made so far are sorted out, and
    // `CreateList` switches again at its end.
    StartRoutine(SwitchBabyItem(isBaby));
  }
  OpenColorPanel(true);
}

void ActivateScrollRect::OnDisable() {
  curTween.Kill();
  curTween = {};
  OpenColorPanel(false);
  if (!UI_MakeMermaid::isCloseMermaid) ShowScaleFunc(false);
}

void ActivateScrollRect::RegisterFigureButtons() {
  for (const std::string_view code : kFigureCodes) {
    const Ref<Node> pre = CurContent ? CurContent->node().Find(code) : Ref<Node>();
    const Ref<ItemBtn> button = pre ? pre->Get<ItemBtn>() : Ref<ItemBtn>();
    if (!button) continue;
    button->SetBody(figure, std::string(code), "");
    ChildItems[std::string(code)] = button;
  }
  // These buttons are ready-made and no routine builds them; with this left false, the next
  // enabling would start `CreateList` on this list.
  isBuilt = true;
  StartRoutine(SwitchBabyItem(MakerUi::IsEditingBaby()));
}

void ActivateScrollRect::CreateItemObj(bool isResetBtn) {
  MakeTypeBtnPanel& panel = MakeTypeBtnPanel::Instance();
  if (isResetBtn && panel.ResetBtnObj && CurContent) {
    Node& reset = Duplicate(*panel.ResetBtnObj, CurContent->node());
    reset.SetName(std::string(kResetName));
    reset.SetActive(true);
    reset.SetAsFirstSibling();
    reset.Require<ResetBtn>().SetResetBtn(CurTypeItem);
    // It belongs to neither set, so showing and hiding the sets leaves it alone.
    resetBtn = reset;
  }
  // Lasting, so that a list hidden while it builds still finishes.
  building = Routines::StartLasting(*this, CreateList());
}

Task ActivateScrollRect::CreateList() {
  co_await EndOfFrame();
  const MakeTypeBtnPanel& panel = MakeTypeBtnPanel::Instance();
  const Ref<Node> model = ParentMakeType == MakeType::CharaSuit ? panel.SuitBtnModelObj : panel.ItemBtnModelObj;
  if (!model || !CurContent) co_return;
  int madeThisFrame = 0;
  for (const ClothesSkinData& row : MakeCharaDontDestroy::ItemsOf(CurTypeItem)) {
    // Rows with a button in either set are passed over; this is what lets a build that was cut
    // short start from the top of the rows and still go on where it stopped.
    if (row.noShowUI || ChildItems.contains(row.imgName) || BabyChildItems.contains(row.imgName)) continue;
    Node& made = Duplicate(*model, CurContent->node());
    made.SetName(row.imgName);
    ItemBtn& button = made.Require<ItemBtn>();
    // The row goes in before `Configure` and `Join`, which both read it from the button.
    button.dataSource = row;
    button.hasDataSource = true;
    made.SetActive(true);
    Configure(button);
    Join(button);
    made.SetActive(false);
    if (++madeThisFrame == kButtonsPerFrame) {
      madeThisFrame = 0;
      co_await EndOfFrame();
    }
  }
  co_await EndOfFrame();
  co_await EndOfFrame();
  // Set only after the last row, so that a build stopped earlier is taken up again by `OnEnable`.
  isBuilt = true;
  // The figure is asked for now and not at the start, since it may have changed during the frames
  // that the build took.
  co_await SwitchBabyItem(MakerUi::IsEditingBaby());
  if (CurTypeItem == hair_front || CurTypeItem == hair_back) {
    for (const Buttons* set : {&ChildItems, &BabyChildItems}) {
      for (const auto& [key, button] : *set) button->UpdateHairColor(CurTypeItem);
    }
  } else if (CurTypeItem == mustache) {
    for (const auto& [key, button] : ChildItems) button->UpdateMustacheColor(CurTypeItem);
  }
  MakeTypeBtnPanel::Instance().UpdateMakeupPanelSelected(CurTypeItem);
}

void ActivateScrollRect::Configure(ItemBtn& button) const {
  const ClothesSkinData& row = button.dataSource;
  switch (ParentMakeType) {
    case MakeType::Body:
      return button.SetBody(CurTypeItem, row.imgName, row.skinName);
    case MakeType::Hair:
      return button.SetHair(CurTypeItem, row);
    case MakeType::Five:
      return button.SetFive(CurTypeItem, row);
    case MakeType::Clothes:
      return button.SetClothes(CurTypeItem, row.isBaby ? row.babySkinName : row.skinName);
    case MakeType::Head:
      return button.SetHead(CurTypeItem, row);
    case MakeType::Accessory:
      return button.SetAccessory(CurTypeItem, row.imgName, row.skinName);
    case MakeType::CharaSuit:
      if (const Ref<CharaSuitItemBtn> suit = Ref(button).As<CharaSuitItemBtn>())
        suit->SetCharaSuit(CurTypeItem, row.imgName);
      return;
    default:
      return;
  }
}

void ActivateScrollRect::Join(ItemBtn& button) {
  const PartRules::Sets sets = PartRules::JoinedBy(ParentMakeType, CurTypeItem, button.dataSource);
  if (sets.baby) BabyChildItems[button.dataSource.imgName] = button;
  if (sets.normal) ChildItems[button.dataSource.imgName] = button;
}

const ActivateScrollRect::Buttons& ActivateScrollRect::GetChildObjs() const {
  return MakerUi::IsEditingBaby() ? BabyChildItems : ChildItems;
}

bool ActivateScrollRect::IsNew(const std::string& key) const {
  // `newHints` belongs to the figure of the last `SwitchBabyItem`, which has to refill it before
  // `ShowSet` asks here.
  if (Contains(newHints, key)) return true;
  const auto* states = SaveManager::DataInfo().MakeCharaItemState.Find(CurTypeItem);
  const ItemState* state = states ? states->Find(key) : nullptr;
  return state && *state == ItemState::New;
}

void ActivateScrollRect::ShowSet(const Buttons& set) {
  for (const auto& [key, button] : set) {
    if (!button) continue;
    button->node().SetActive(true);
    if (button->hasDataSource) button->ShowNew(IsNew(key));
  }
}

Task ActivateScrollRect::SwitchBabyItem(bool isBaby) {
  // Emptied first, or hints of the figure shown before would linger when this part has none now.
  newHints.clear();
  if (const MakeMermaidNewItemsHint* hint = SaveManager::DataInfo().makeMermaidItemsHint.Find(CurTypeItem)) {
    newHints = hint->sharedObjs;
    const std::vector<std::string>& own = isBaby ? hint->babyOnlyObjs : hint->adultOnlyObjs;
    newHints.insert(newHints.end(), own.begin(), own.end());
  }
  const PartRules::Sets shown = PartRules::ShownTo(CurTypeItem, isBaby);
  // Hiding comes before showing because a button may be in both sets: hidden last, it would vanish
  // although one of its sets is shown.
  if (!shown.baby) HideSet(BabyChildItems);
  if (!shown.normal) HideSet(ChildItems);
  if (shown.baby) ShowSet(BabyChildItems);
  if (shown.normal) ShowSet(ChildItems);
  // Shoes alone offer the reset button only to a baby; for other parts it stays as it was made.
  if (CurTypeItem == shoe && resetBtn) resetBtn->SetActive(isBaby);
  co_await ScrollToNew();
}

Task ActivateScrollRect::ScrollToNew() {
  std::string first;
  for (const auto& [key, button] : GetChildObjs()) {
    if (button && button->node().ActiveSelf() && button->ShowsNew()) {
      first = key;
      break;
    }
  }
  // With no dotted button in the figure's own set, the first hint is tried instead; shared hints
  // come before the figure's own.
  if (first.empty() && !newHints.empty()) first = newHints.front();
  if (first.empty() || !scrollView || !CurContent) co_return;
  co_await EndOfFrame();
  const Ref<Node> child = CurContent->node().Find(first);
  if (!child) co_return;
  // The range is how far the content can scroll; none means that all fits, and would divide by
  // zero below. Content 1000 high in a view of 600 gives 400, and a button at y -305 then scrolls
  // to 1 - 200 / 400 = 0.5.
  const float range = CurContent->Size().y - rect().Size().y;
  if (range <= 0) co_return;
  // Departs from the fixed depth of the first row elsewhere: ours is that of this canvas's grid.
  scrollView->SetNormalizedY(std::max(0.f, 1 - (-child->LocalPosition().y - kFirstRowDepth) / range));
}

void ActivateScrollRect::ShowScaleFunc(bool val) {
  const int size = val ? 1 : 0;
  const bool isBaby = MakerUi::IsEditingBaby();
  const auto showActive = [size](const Buttons& set) {
    for (const auto& [key, button] : set) {
      if (button && button->node().ActiveSelf()) button->ShowFunc(size);
    }
  };
  switch (ParentMakeType) {
    case MakeType::Hair:
    case MakeType::Five:
    case MakeType::Clothes:
      return showActive(isBaby ? BabyChildItems : ChildItems);
    case MakeType::Head:
      // The baby set goes first: for a grown figure it is switched off, and when growing in, a
      // button that is also in `ChildItems` is switched on again by the second loop.
      for (const auto& [key, button] : BabyChildItems) {
        if (!button) continue;
        if (isBaby && val) button->node().SetActive(true);
        if (!isBaby) button->node().SetActive(false);
        button->ShowFunc(size);
      }
      for (const auto& [key, button] : ChildItems) {
        if (!button) continue;
        if (val) button->node().SetActive(true);
        if (button->node().ActiveSelf()) button->ShowFunc(size);
      }
      return;
    default:
      return showActive(ChildItems);
  }
}

void ActivateScrollRect::OpenColorPanel(bool open) {
  if (!PartRules::HasColorList(CurTypeItem)) return;
  // Looked up by name beside the list at the first need and then kept; while none is found, each
  // call looks again.
  if (!CurColorPanel) {
    const Ref<Node> parent = node().Parent();
    const Ref<Node> sibling =
        parent ? parent->Find(PartRules::NameOf(CurTypeItem) + std::string(kColorListEnding)) : Ref<Node>();
    if (sibling) CurColorPanel = sibling->Get<ColorScrollView>();
  }
  if (CurColorPanel) CurColorPanel->ShowScaleSelf(open);
}

// ResetBtn

void ResetBtn::OnCreate() {
  Selected = node().Find("Selected");
  activateScrollRect = node().GetAbove<ActivateScrollRect>();
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &ResetBtn::Click);
}

void ResetBtn::SetResetBtn(ClothesPartType part) { typeItem = part; }

void ResetBtn::Click() {
  // Besides refusing early taps, this guarantees the look that is dereferenced below.
  if (!MakerUi::IsReady()) return;
  MakerUi::ClickEffect(node());
  MakerUi::Play(SoundType::dressup_item);
  SetObjActive(false);
  MakeCharaDontDestroy::MakeChara(*MakerUi::EditedLook(), typeItem, "");
}

void ResetBtn::SetObjActive(bool /*isActive*/) {
  MakeCharaCtrl& ctrl = MakeCharaCtrl::Instance();
  if (ctrl.CurSelectedItemBtn) ctrl.CurSelectedItemBtn->SetActive(false);
  if (Selected) Selected->SetActive(false);
  // Its own mark stays off whatever the argument; recording it here lets go of the button chosen
  // before, so the next choice has only this mark to clear.
  ctrl.CurSelectedItemBtn = Selected;
}

// SetBgSize

void SetBgSize::OnCreate() {
  if (const Ref<Node> tab = node().Parent()) {
    if (const Ref<MakeTypeBtn> owner = tab->Get<MakeTypeBtn>()) makeType = owner->makeType;
  }
}

void SetBgSize::UpBgHeight() {
  if (node().ActiveInHierarchy()) StartRoutine(Refit());
}

Task SetBgSize::Refit() {
  co_await EndOfFrame();
  const Ref<Node> tab = node().Parent();
  const Ref<Node> column = tab ? tab->Parent() : Ref<Node>();
  if (!column) co_return;
  // The sub-tabs are expected as the sibling right after the tab; when the tab is last in its
  // column, the background wraps only the tab.
  const int next = tab->SiblingIndex() + 1;
  if (next >= column->ChildCount()) {
    rect().SetHeight(kBeyondSubTabs);
    co_return;
  }
  Node& subTabs = column->Child(next);
  // A tab without sub-tabs is followed by the next tab, and its background wraps only itself.
  const bool isSubTabs = subTabs.ActiveSelf() && !subTabs.Get<MakeTypeBtn>();
  // Folded sub-tabs count as 0; unfolded ones 300 high give 300 plus `kBeyondSubTabs`.
  const float subTabsHeight = isSubTabs ? subTabs.GetOrAdd<UiRect>().Size().y : 0;
  rect().SetHeight(subTabsHeight + kBeyondSubTabs);
}

}  // namespace tt
