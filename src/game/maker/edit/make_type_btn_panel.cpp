/*
 * Runs the maker's column of category tabs, the sub-tabs under them, the part lists and the
 * palettes beside the lists. A tap on a tab goes through Choose and ChangePanel to
 * ChangeBtnAndScrollView, where a tap on a sub-tab arrives directly; that method swaps the list
 * and starts marking what is worn. CurMakeTypeBtnType, CurShowTypeItem and the Last fields hold
 * what is shown now, and the old choice is put away through them before they are overwritten.
 * OnCreate fills the maps that the other methods look things up in. Steps that must wait for
 * frames run as routines.
 */
#include "game/maker/edit/make_type_btn_panel.h"

#include "engine/ui/button.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/edit/color_list.h"
#include "game/maker/edit/item_btn.h"
#include "game/maker/edit/maker_ui.h"
#include "game/maker/edit/maker_widgets.h"
#include "game/maker/edit/part_list.h"
#include "game/maker/edit/part_rules.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/maker/maker_room.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(MakeTypeBtnPanel);
DEFINE_TYPE(MakeTypeBtn);

namespace {

using enum ClothesPartType;

constexpr float kStepSeconds = 0.03f, kGrowSeconds = 0.05f, kSubTabStep = 0.05f;
constexpr int kRefitFrames = 3;
// Returned by TakeColorKey for a part without a colour key to take, so that MarkWorn leaves the
// palettes alone.
constexpr std::string_view kNoColor = "None";
constexpr MakeType kNotForBabies[] = {MakeType::Accessory, MakeType::CharaSuit};

/// The category of the sub-tab panel at that place in the list.
MakeType CategoryOfPanel(size_t position) {
  // The order must match that of the panels in TypePanel: place 2 is Five, and a place past the
  // sixth entry gives None.
  constexpr MakeType kOrder[] = {MakeType::Body,    MakeType::Hair, MakeType::Five,
                                 MakeType::Clothes, MakeType::Head, MakeType::Accessory};
  return position < std::size(kOrder) ? kOrder[position] : MakeType::None;
}

/// The place of a category's tab in the column, and so of its sub-tabs after it.
size_t TabPosition(MakeType category) {
  const int number = static_cast<int>(category);
  // Makeup has no tab in the column, so the categories numbered after it move up by one: if Makeup
  // were 3, number 4 would stand at place 3, while 2 stays at 2.
  return static_cast<size_t>(number > static_cast<int>(MakeType::Makeup) ? number - 1 : number);
}

std::string_view FigureOf(const MakeCharaData& look) { return look.SkinOf(ClothesPartType::figure); }

}  // namespace

// Set-up

void MakeTypeBtnPanel::OnCreate() {
  TopBtnsList = MakeTypeBtnsList;
  for (const Ref<MakeTypeBtn>& tab : MakeTypeBtnsList) {
    // The first tab of a category is the one TabOf returns; a second one of the same type stays in
    // the list but not in the map.
    if (tab && !makeTypeBtns.contains(tab->makeType)) makeTypeBtns[tab->makeType] = tab;
  }
  for (size_t position = 0; position < TypePanel.size(); ++position) {
    const Ref<Node> panel = TypePanel[position];
    if (!panel) continue;
    MakeTypePanel[CategoryOfPanel(position)] = panel;
    for (Node* child : panel->Children()) {
      if (const Ref<TypeItemBtn> subTab = child->Get<TypeItemBtn>()) typeItemBtns.push_back(subTab);
    }
  }
  LastTypePanel = PanelOf(CurMakeTypeBtnType);
  for (const Ref<Node>& container : TypeView) {
    if (!container) continue;
    for (Node* child : container->Children()) {
      // A node counts as a part's list when its name parses as a ClothesPartType and it has an
      // ActivateScrollRect; a palette such as hair_front_Color is no part's name and is left out.
      const auto part = ParseEnum<ClothesPartType>(child->Name());
      if (part && child->Get<ActivateScrollRect>()) TypeItemView[*part] = child;
    }
  }
  // The cast turns a negative index into a huge number, so one comparison rules out both ends.
  if (static_cast<size_t>(TypePanelIndex) < TypePanel.size() && TypePanel[TypePanelIndex] &&
      TypePanel[TypePanelIndex]->ChildCount() > 0) {
    LastTypeItemBtn = TypePanel[TypePanelIndex]->Child(0).Get<TypeItemBtn>();
  }
  if (const Ref<Node>* list = TypeItemView.Find(CurShowTypeItem)) LastTypeItemView = *list;
  for (const Ref<MakeTypeBtn>& tab : MakeTypeBtnsList) {
    if (tab) tab->OnPointerClickCb.Add(this, &MakeTypeBtnPanel::CurOnPointerClick);
  }
  for (const Ref<TypeItemBtn>& subTab : typeItemBtns) {
    subTab->OnPointerClickCb.Add(this, &MakeTypeBtnPanel::TypeItemBtnOnPointerClick);
  }
  if (GoToDiyBtn) GoToDiyBtn->SetActive(false);
  // The chosen tab starts unfolded, over its sub-tab, with that sub-tab's list shown.
  if (const Ref<MakeTypeBtn> tab = TabOf(CurMakeTypeBtnType)) tab->SetObjActive(true);
  // Panels are switched by comparison with the chosen one, so without a chosen panel they are all
  // off.
  for (const auto& [category, panel] : MakeTypePanel) panel->SetActive(panel == LastTypePanel);
  if (LastTypeItemBtn) LastTypeItemBtn->SetObjActive(true);
  if (LastTypeItemView) {
    LastTypeItemView->Parent()->SetActive(true);
    LastTypeItemView->SetActive(true);
  }
}

Ref<ActivateScrollRect> MakeTypeBtnPanel::ListOf(ClothesPartType part) const {
  const Ref<Node>* list = TypeItemView.Find(part);
  return list && *list ? (*list)->Get<ActivateScrollRect>() : Ref<ActivateScrollRect>();
}

Ref<MakeTypeBtn> MakeTypeBtnPanel::TabOf(MakeType category) const { return makeTypeBtns.GetOr(category); }

Ref<Node> MakeTypeBtnPanel::PanelOf(MakeType category) const { return MakeTypePanel.GetOr(category); }

void MakeTypeBtnPanel::OnSlidIn() {
  // The figure's tabs are settled first, since ChangeToBody may then move to another category, and
  // ShowFunc builds its order from the category it finds.
  ChangeMakeCharaType();
  ChangeToBody();
  StartRoutine(ShowFunc(1));
  if (const Ref<ActivateScrollRect> list = ListOf(CurShowTypeItem)) list->ShowScaleFunc(true);
  UpdateMakeupPanelSelected(CurShowTypeItem);
}

void MakeTypeBtnPanel::OnSlidOut() {
  // The canvas is put away as it slides out: it is left ready to grow in again.
  for (const Ref<MakeTypeBtn>& tab : TopBtnsList) {
    if (tab) MakerUi::SetSize(tab->node(), 0);
  }
  for (const Ref<TypeItemBtn>& subTab : typeItemBtns) {
    if (subTab) MakerUi::SetSize(subTab->node(), 0);
  }
}

void MakeTypeBtnPanel::OnFigureChanged() {
  const MakeCharaData* look = MakerUi::EditedLook();
  if (!look) return;
  ChangeMakeCharaType();
  // For a grown figure this call changes nothing in these two categories; a baby is taken to Body,
  // as her tabs for them have just been hidden.
  if (Contains(kNotForBabies, CurMakeTypeBtnType)) ChangeToBody();
  UpBgHeight(CurMakeTypeBtnType);
  SwitchBaby();
  if (const Ref<ActivateScrollRect> list = ListOf(CurShowTypeItem); list && list->node().ActiveInHierarchy()) {
    if (list->IsBuilt()) list->StartRoutine(list->SwitchBabyItem(look->IsBaby()));
    list->ShowScaleFunc(true);
  }
  UpdateMakeupPanelSelected(CurShowTypeItem);
}

// Tabs

void MakeTypeBtnPanel::CurOnPointerClick(MakeTypeBtn& btn) {
  // The mark and its saved flag go out before the checks below, so a tap that changes nothing
  // still counts as having looked.
  if (btn.ShowsNew()) {
    btn.newObj->SetActive(false);
    SaveManager::DataInfo().MakeTypeBtnState[btn.makeType] = 0;
  }
  // ChangeToBody and ShowFunc come through here too, so their choices are held to the same checks
  // as a tap.
  if (!canClick || btn.makeType == CurMakeTypeBtnType || !MakeCharaCtrl::Instance().InitDone) return;
  if (GoToDiyBtn) GoToDiyBtn->SetActive(btn.makeType == MakeType::DiyClothes);
  MakerUi::ClickEffect(btn.node());
  LockClicks();
  Choose(btn);
}

void MakeTypeBtnPanel::Choose(MakeTypeBtn& btn) {
  // The old tab is found through CurMakeTypeBtnType, so it has to be folded before that is
  // overwritten.
  if (const Ref<MakeTypeBtn> last = TabOf(CurMakeTypeBtnType)) last->SetObjActive(false);
  ClickMakeTypeBtnName = btn.node().Name();
  CurMakeTypeBtnType = btn.makeType;
  // Unfolding switches the sub-tabs to suit the figure, and ChangePanel then looks among them for
  // an active one; the other way round it could pick one about to be hidden.
  btn.SetObjActive(true);
  ChangePanel(btn.makeType);
}

void MakeTypeBtnPanel::LockClicks() {
  canClick = false;
  // One lock serves tabs and sub-tabs, so a tap on either holds off both until kClickLock has
  // passed.
  Tweens::After(*this, kClickLock, [this] { canClick = true; });
}

void MakeTypeBtnPanel::ChangePanel(MakeType category) {
  const Ref<Node> panel = PanelOf(category);
  // The panel already open keeps its sub-tab. Two categories without a panel both give an empty
  // one, so they go on instead of stopping here.
  if (panel && panel == LastTypePanel) return;
  if (LastTypePanel) LastTypePanel->SetActive(false);
  LastTypePanel = panel;
  if (panel) panel->SetActive(true);
  if (category == MakeType::CharaSuit || category == MakeType::DiyClothes) return ChangeBtnAndScrollView({}, category);
  // A category without sub-tabs has nothing more to show.
  if (!panel) return;
  ChangeBtnAndScrollView(FindFirstActiveChild(*panel), MakeType::None);
}

Ref<TypeItemBtn> MakeTypeBtnPanel::FindFirstActiveChild(Node& panel) const {
  // The part shown now is preferred, found by its name inside the node's name; on coming from
  // another category there is usually no such child, and the first active one is taken.
  const std::string shown = PartRules::NameOf(CurShowTypeItem);
  for (Node* child : panel.Children()) {
    if (child->Name().find(shown) != std::string::npos) return child->Get<TypeItemBtn>();
  }
  for (Node* child : panel.Children()) {
    if (child->ActiveSelf()) return child->Get<TypeItemBtn>();
  }
  return {};
}

void MakeTypeBtnPanel::ChangeBtnAndScrollView(Ref<TypeItemBtn> btn, MakeType category) {
  if (LastTypeItemView) LastTypeItemView->SetActive(false);
  if (btn) {
    CurShowTypeItem = btn->typeItem;
  } else {
    // Without a sub-tab the category itself names the part, as for the suit characters and the
    // designed clothes.
    CurShowTypeItem = MakeCharaDontDestroy::GetClothesPartType(category);
  }
  // The containers are all put out first, then the one holding the new list is lit, so lists of
  // two categories do not show together.
  for (const Ref<Node>& container : TypeView) {
    if (container) container->SetActive(false);
  }
  LastTypeItemView = TypeItemView.GetOr(CurShowTypeItem);
  if (LastTypeItemView) {
    LastTypeItemView->Parent()->SetActive(true);
    LastTypeItemView->SetActive(true);
  }
  // Unmarked before the new one is marked, because ChooseSubTab can pass the sub-tab that is
  // already chosen.
  if (LastTypeItemBtn) LastTypeItemBtn->SetObjActive(false);
  if (btn) {
    btn->SetObjActive(true);
    LastTypeItemBtn = btn;
    StartRoutine(ShowTypeItemBtn());
  } else {
    LastTypeItemBtn = {};
  }
  UpdateMakeupPanelSelected(CurShowTypeItem);
}

void MakeTypeBtnPanel::TypeItemBtnOnPointerClick(TypeItemBtn& btn) {
  if (btn.ShowsNew()) {
    btn.newObj->SetActive(false);
    SaveManager::DataInfo().TypeItemBtnState[btn.typeItem] = 0;
  }
  if (!canClick || btn.typeItem == CurShowTypeItem || !MakeCharaCtrl::Instance().InitDone) return;
  MakerUi::ClickEffect(btn.node());
  LockClicks();
  ChangeBtnAndScrollView(&btn, MakeType::None);
}

Task MakeTypeBtnPanel::ShowTypeItemBtn() {
  const Ref<TypeItemBtn> chosen = LastTypeItemBtn;
  if (!chosen) co_return;
  const Ref<Node> panel = chosen->node().Parent();
  // Goes over a copy, because the children may change during the waits; the check below skips one
  // that has gone. A hidden child still costs its 0.05 seconds, so six children take about 0.3.
  for (const Ref<Node>& child : panel->CopyOfChildren()) {
    co_await Seconds(kSubTabStep);
    if (!child) continue;
    if (const Ref<TypeItemBtn> subTab = child->Get<TypeItemBtn>(); subTab && child->ActiveSelf()) subTab->ShowFunc(1);
  }
}

// Figures

Ref<TypeItemBtn> MakeTypeBtnPanel::GetTypeItemBtn(ClothesPartType part) const {
  for (const Ref<TypeItemBtn>& subTab : typeItemBtns) {
    if (subTab && subTab->typeItem == part) return subTab;
  }
  return {};
}

void MakeTypeBtnPanel::SwitchTypeItemBtn(ClothesPartType part, bool isOpen) {
  const Ref<TypeItemBtn> subTab = GetTypeItemBtn(part);
  if (!subTab) return;
  subTab->node().SetActive(isOpen);
  // Grown as well as switched on, since OnSlidOut may have left it at size 0.
  if (isOpen) subTab->ShowFunc(1);
}

void MakeTypeBtnPanel::ChangeMakeCharaType() {
  const MakeCharaData* look = MakerUi::EditedLook();
  if (!look) return;
  for (const auto& [part, figures] : PartRules::FigureParts()) {
    SwitchTypeItemBtn(part, PartRules::ShowsFor(part, FigureOf(*look)));
  }
  // The baby's rig has no jewellery and no suit characters' clothes: those tabs would offer her nothing.
  for (const MakeType category : kNotForBabies) {
    if (const Ref<MakeTypeBtn> tab = TabOf(category)) tab->node().SetActive(!look->IsBaby());
  }
}

void MakeTypeBtnPanel::ChooseSubTab(std::string_view namePrefix) {
  if (const Ref<MakeTypeBtn> tab = TabOf(CurMakeTypeBtnType)) {
    // Folding and unfolding again makes SetObjActive redo its work for the present figure, which
    // ChangePanel would not do for a panel already open.
    tab->SetObjActive(false);
    tab->SetObjActive(true);
  }
  ChangePanel(CurMakeTypeBtnType);
  for (const Ref<TypeItemBtn>& subTab : typeItemBtns) {
    if (subTab && subTab->node().Name().starts_with(namePrefix)) {
      ChangeBtnAndScrollView(subTab, MakeType::None);
      break;
    }
  }
  UpBgHeight(CurMakeTypeBtnType);
}

void MakeTypeBtnPanel::ChangeToBody() {
  switch (CurMakeTypeBtnType) {
    case MakeType::Body:
    case MakeType::Head:
      return UpBgHeight(CurMakeTypeBtnType);
    case MakeType::Hair:
      return ChooseSubTab("hair_front");
    case MakeType::Five:
      return ChooseSubTab("eyebrow");
    case MakeType::Clothes:
      return ChooseSubTab(MakerUi::IsEditingBaby() ? "bbznk" : "jacket");
    case MakeType::DiyClothes:
    case MakeType::Accessory:
    case MakeType::CharaSuit:
      if (MakerUi::IsEditingBaby()) {
        if (const Ref<MakeTypeBtn> body = TabOf(MakeType::Body)) CurOnPointerClick(*body);
        // Set whether or not the tap went through, because OnSlidIn and OnFigureChanged next use
        // it to find the list to grow and mark.
        CurShowTypeItem = figure;
      }
      return;
    default:
      return;
  }
}

void MakeTypeBtnPanel::SwitchBaby() {
  for (const Ref<MakeTypeBtn>& tab : MakeTypeBtnsList) {
    if (tab) tab->OnHintChanged();
  }
  for (const Ref<TypeItemBtn>& subTab : typeItemBtns) {
    if (subTab) subTab->SwitchForRole(MakerUi::IsEditingBaby());
  }
}

void MakeTypeBtnPanel::UpBgHeight(MakeType category) { StartRoutine(RefitLater(category)); }

Task MakeTypeBtnPanel::RefitLater(MakeType category) {
  // Waits 3 frames so that sub-tabs just switched on or off have settled before the background is
  // fitted to them.
  co_await Frames(kRefitFrames);
  const Ref<MakeTypeBtn> tab = TabOf(category);
  if (tab && tab->bgComp) tab->bgComp->UpBgHeight();
}

// Opening and closing

Task MakeTypeBtnPanel::ShowFunc(int val) {
  std::vector<Ref<Node>> order;
  for (const Ref<MakeTypeBtn>& tab : TopBtnsList) {
    if (tab) order.emplace_back(&tab->node());
  }
  const size_t after = TabPosition(CurMakeTypeBtnType);
  if (const Ref<Node> panel = PanelOf(CurMakeTypeBtnType); panel && after < order.size()) {
    const std::vector<Ref<Node>> subTabs = panel->CopyOfChildren();
    // With the open tab at place 2 and four sub-tabs, these go to places 3 to 6 and the tab from
    // place 3 moves to 7, so the column grows from top to bottom.
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(after) + 1, subTabs.begin(), subTabs.end());
  }
  for (const Ref<Node>& each : order) {
    const bool isShown = each && each->ActiveInHierarchy();
    // A hidden node passes in one frame, so it leaves no visible gap in the run of growing tabs.
    co_await (isShown ? Seconds(kStepSeconds) : NextFrame());
    // Asked again, because the node may have been hidden or destroyed during the wait.
    if (each && each->ActiveInHierarchy()) Tweens::Scale(*each, {float(val), float(val), 1}, kGrowSeconds);
  }
  InitDiyClothState();
  // Opened straight after a garment was saved: the editor comes in on the designed clothes, where it waits.
  if (const Ref<MakeCharaRoomCtrl> room = MakeCharaRoomCtrl::Existing(); val == 1 && room && room->FixToDiyClothes) {
    room->FixToDiyClothes = false;
    if (const Ref<MakeTypeBtn> tab = TabOf(MakeType::DiyClothes)) CurOnPointerClick(*tab);
  }
}

void MakeTypeBtnPanel::InitDiyClothState() {
  MyDataInfo& player = SaveManager::DataInfo();
  const bool anyNew =
      std::ranges::any_of(player.DiyClothesItemState, [](const auto& entry) { return entry.second == ItemState::New; });
  if (!anyNew) return;
  player.MakeTypeBtnState[MakeType::DiyClothes] = 1;
  if (const Ref<MakeTypeBtn> tab = TabOf(MakeType::DiyClothes); tab && tab->newObj) tab->newObj->SetActive(true);
}

// Marking what she wears

void MakeTypeBtnPanel::UpdateMakeupPanelSelected(ClothesPartType part) { StartRoutine(MarkWorn(part)); }

Task MakeTypeBtnPanel::MarkWorn(ClothesPartType part) {
  MakeCharaData* look = MakerUi::EditedLook();
  const Ref<ActivateScrollRect> list = ListOf(part);
  if (!look || !list) co_return;
  const std::string colorKey = TakeColorKey(part, *look);
  if (part == figure) {
    if (const Ref<ItemBtn>* button = list->ChildItems.Find(std::string(FigureOf(*look))); button && *button) {
      (*button)->SetObjActive(true);
    }
    co_await ColorInitDone(list->CurColorPanel, colorKey, part, "");
    co_return;
  }
  const std::string childKey = PartRules::WornKey(*look, part);
  // An empty list may still be filling, so it gets until the end of the frame, and may itself be
  // gone after that.
  if (list->GetChildObjs().empty()) co_await EndOfFrame();
  if (!list) co_return;
  MarkWornButton(*list, childKey);
  if (colorKey != kNoColor) co_await ColorInitDone(list->CurColorPanel, colorKey, part, childKey);
}

std::string MakeTypeBtnPanel::TakeColorKey(ClothesPartType part, const MakeCharaData& look) {
  MakeCharaCtrl& ctrl = MakeCharaCtrl::Instance();
  const MakeCharaColorData& colors = look.curMakeCharaColorData;
  // The maker's keys start from the look's, so that the palettes mark what she wears; the list's icons follow.
  const auto take = [](std::string& into, const std::string& from, auto retint) {
    // The key is stored before the retint, which reads it from the controller.
    into = from;
    retint();
    return into;
  };
  const auto hair = [part] { ColorScrollView::UpdateAllHairColor(part); };
  switch (part) {
    case hair_front:
      return take(ctrl.CurBangsColorKeyName, colors.CurBangsColorKeyName, hair);
    case hair_middle:
      return take(ctrl.CurBraidColorKeyName, colors.CurBraidColorKeyName, hair);
    case hair_back:
      return take(ctrl.CurBackwardnessColorKeyName, colors.CurBackwardnessColorKeyName, hair);
    case mustache:
      return take(ctrl.CurMustacheColorKeyName, colors.CurMustacheColorKeyName,
                  &ColorScrollView::UpdateAllMustacheColor);
    case eyebrow:
      return take(ctrl.CurBrowColorKeyName, colors.CurBrowColorKeyName, &ColorScrollView::UpdateAllBrowColor);
    case mouth:
      return take(ctrl.CurMouthColorKeyName, colors.CurMouthColorKeyName, &ColorScrollView::UpdateAllMouthColor);
    case eyelash:
      return take(ctrl.CurEyelashColorKeyName, colors.CurEyeLashColorKeyName, &ColorScrollView::UpdateAllEyelashColor);
    case figure:
      return take(ctrl.CurFigureColorKeyName, colors.CurFigureColorKeyName, [] {});
    default:
      return std::string(kNoColor);
  }
}

void MakeTypeBtnPanel::MarkWornButton(ActivateScrollRect& list, const std::string& childKey) {
  const Ref<ItemBtn>* worn = childKey.empty() ? nullptr : list.GetChildObjs().Find(childKey);
  if (worn && *worn) return (*worn)->SetObjActive(true);
  // What she wears is not in the list: the take-off button, or nothing, is the choice.
  if (list.resetBtn) return list.resetBtn->Require<ResetBtn>().SetObjActive(true);
  MakeCharaCtrl& ctrl = MakeCharaCtrl::Instance();
  // Without a take-off button the last mark goes out, so no button looks chosen.
  if (ctrl.CurSelectedItemBtn) ctrl.CurSelectedItemBtn->SetActive(false);
}

// The strings and the palette are taken by value, because the routine goes on after its caller's
// own copies may be gone.
Task MakeTypeBtnPanel::ColorInitDone(Ref<ColorScrollView> palette, std::string colorKey, ClothesPartType part,
                                     std::string childKey) {
  co_await Until([] { return MakeCharaCtrl::Instance().InitDone; });
  switch (part) {
    case hair_front:
      // The same list of names as in ItemBtn::DressUp, so the palette stands open or closed alike
      // after a tap and on opening.
      SwitchHairColorPanel(!Contains(MakeCharaDontDestroy::CloseColorPanelHair, childKey));
      break;
    case mustache:
      SwitchMustacheColorPanel(true);
      break;
    case eyebrow:
      SwitchEyebrwoColorPanel(true);
      break;
    case mouth:
      SwitchMouthColorPanel(!MakerUi::IsEditingBaby());
      break;
    default:
      break;
  }
  // The palette just opened gets the rest of the frame before its mark is set.
  co_await EndOfFrame();
  if (palette) palette->Choose(colorKey);
}

// Palettes

Ref<ColorScrollView> MakeTypeBtnPanel::PaletteOf(MakeType category, std::string_view name) const {
  // TypeView goes by the category's own number, without the shift that TabPosition makes. A number
  // past its end or a missing name gives an empty palette, and the switches below then do nothing.
  const size_t index = static_cast<size_t>(category);
  const Ref<Node> container = index < TypeView.size() ? TypeView[index] : Ref<Node>();
  const Ref<Node> palette = container ? container->Find(name) : Ref<Node>();
  return palette ? palette->Get<ColorScrollView>() : Ref<ColorScrollView>();
}

void MakeTypeBtnPanel::UpdateEyeColor() {
  if (const Ref<ColorScrollView> palette = PaletteOf(MakeType::Five, "eye_Color")) palette->UpdateEyeColor();
}

void MakeTypeBtnPanel::SwitchHairColorPanel(bool val) {
  if (const Ref<ColorScrollView> palette = PaletteOf(MakeType::Hair, "hair_front_Color")) palette->ShowScaleSelf(val);
}

void MakeTypeBtnPanel::SwitchEyeColorPanel(bool val) {
  if (const Ref<ColorScrollView> palette = PaletteOf(MakeType::Five, "eye_Color")) palette->ShowScaleSelf(val);
}

void MakeTypeBtnPanel::SwitchMouthColorPanel(bool val) {
  if (const Ref<ColorScrollView> palette = PaletteOf(MakeType::Five, "mouth_Color")) palette->ShowScaleSelf(val);
}

void MakeTypeBtnPanel::SwitchEyebrwoColorPanel(bool val) {
  if (const Ref<ColorScrollView> palette = PaletteOf(MakeType::Five, "eyebrow_Color")) palette->ShowScaleSelf(val);
}

void MakeTypeBtnPanel::SwitchMustacheColorPanel(bool val) {
  if (const Ref<ColorScrollView> palette = PaletteOf(MakeType::Five, "mustache_Color")) palette->ShowScaleSelf(val);
}

// MakeTypeBtn

void MakeTypeBtn::OnCreate() {
  MakerUi::SetSize(node(), 0);
  Selected = node().Find("Selected");
  if (const Ref<Node> bg = node().Find("Bg")) bgComp = bg->Get<SetBgSize>();
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &MakeTypeBtn::Click);
  OnHintChanged();
}

// CountSeen sends this event after changing the saved flags, and the tab then reads them again.
void MakeTypeBtn::Start() { EventManager::Register(EventID::HintItemStatusChanged, this, &MakeTypeBtn::OnHintChanged); }

void MakeTypeBtn::Click() {
  // The panel may ignore the tap, but the sound and the log entry follow all the same.
  OnPointerClickCb(*this);
  MakerUi::Play(SoundType::dressup_cate);
  if (!evtName.empty()) MyFlurry::LogEvent(evtName);
}

bool MakeTypeBtn::ShowsNew() const { return newObj && newObj->ActiveSelf(); }

void MakeTypeBtn::SetObjActive(bool isActive) {
  isFold = !isActive;
  if (bgComp) bgComp->node().SetActive(isActive);
  if (Selected) Selected->SetActive(isActive);
  if (!isActive) return;
  const MakeCharaData* look = MakerUi::EditedLook();
  if (MakeMermaidNewCatesHint* hint = SaveManager::DataInfo().makeMermaidCatesHint.Find(makeType); hint && look) {
    hint->Reset(look->IsBaby());
  }
  // Just the picture of the mark goes out; the saved flag is cleared by the panel when the tab is
  // tapped.
  if (newObj) newObj->SetActive(false);
  if (Selected) MakerUi::ClickEffect(*Selected);
  MakeTypeBtnPanel& panel = MakeTypeBtnPanel::Instance();
  const std::string_view figureCode = look ? look->SkinOf(figure) : Figure::kAdult;
  switch (makeType) {
    case MakeType::Clothes:
      for (const ClothesPartType part : {extra, socks, bbznk}) {
        panel.SwitchTypeItemBtn(part, PartRules::ShowsFor(part, figureCode));
      }
      break;
    case MakeType::Five:
      panel.SwitchTypeItemBtn(mustache, PartRules::ShowsFor(mustache, figureCode));
      panel.SwitchTypeItemBtn(nose, figureCode != Figure::kBaby);
      panel.SwitchTypeItemBtn(eyelash, figureCode != Figure::kBaby);
      break;
    case MakeType::Hair:
      panel.SwitchTypeItemBtn(hair_back, figureCode != Figure::kBaby);
      break;
    default:
      break;
  }
  // Comes last, since the background has to fit the sub-tabs that were just switched.
  if (bgComp) bgComp->UpBgHeight();
}

void MakeTypeBtn::OnHintChanged() {
  if (!newObj) return;
  if (!isFold) return newObj->SetActive(false);
  const MakeCharaData* look = MakerUi::EditedLook();
  const bool flagged = SaveManager::DataInfo().MakeTypeBtnState.GetOr(makeType) == 1;
  const MakeMermaidNewCatesHint* hint = SaveManager::DataInfo().makeMermaidCatesHint.Find(makeType);
  // shareNew counts for both; otherwise a baby goes by babyNew and a grown figure by adultNew, so
  // with just adultNew set a baby's tab stays dark unless it is flagged.
  const bool hinted = hint && look && (hint->shareNew || (look->IsBaby() ? hint->babyNew : hint->adultNew));
  newObj->SetActive(flagged || hinted);
}

}  // namespace tt
