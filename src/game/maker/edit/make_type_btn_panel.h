#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/ui/widget.h"
#include "game/core/enums/character_enums.h"
#include "game/core/mono_singleton.h"

namespace tt {

class ActivateScrollRect;
class ColorScrollView;
class MakeCharaData;
class MakeTypeBtn;
class SetBgSize;
class TypeItemBtn;

/// The controller of the maker's editing canvas: a column of category tabs, the sub-tabs that unfold under the chosen
/// one, and one list of parts per sub-tab, with a palette beside those that take a colour. It switches what is shown
/// when a tab or sub-tab is tapped, shows only the sub-tabs that suit the figure, marks what the character wears, and
/// grows the tabs in as the canvas slides in. It changes nothing of the look: the buttons do.
class MakeTypeBtnPanel : public MonoSingleton<MakeTypeBtnPanel> {
 public:
  COMPONENT(MakeTypeBtnPanel, MonoSingleton, GoToDiyBtn, ItemBtnModelObj, SuitBtnModelObj, ItemBtnColorObj, ResetBtnObj,
            MakeTypeBtnsList, TypePanel, TypeView, CurMakeTypeBtnType, CurShowTypeItem, TypePanelIndex)

  /// Seconds after an accepted tap in which no tab or sub-tab is taken.
  static constexpr float kClickLock = 0.42f;

  void OnCreate() override;

  /// What the maker does each time the canvas has slid in: the figure's sub-tabs, the sub-tab that suits the category
  /// and figure, the tabs grown in, and what she wears marked.
  void OnSlidIn();
  void OnSlidOut();
  /// After a change of figure: the sub-tabs of that figure, and the list shown switched to its set.
  void OnFigureChanged();

  void CurOnPointerClick(MakeTypeBtn& btn);
  void TypeItemBtnOnPointerClick(TypeItemBtn& btn);
  void ChangeMakeCharaType();
  void ChangeToBody();
  Task ShowFunc(int val);
  /// Marks, in the list of that part, the button and the colour of what she wears.
  void UpdateMakeupPanelSelected(ClothesPartType part);

  Ref<TypeItemBtn> GetTypeItemBtn(ClothesPartType part) const;
  void SwitchTypeItemBtn(ClothesPartType part, bool isOpen);
  /// Every tab looks again at its new-item dot.
  void SwitchBaby();
  void InitDiyClothState();
  void UpdateEyeColor();
  void SwitchHairColorPanel(bool val);
  void SwitchEyeColorPanel(bool val);
  void SwitchMouthColorPanel(bool val);
  void SwitchEyebrwoColorPanel(bool val);
  void SwitchMustacheColorPanel(bool val);
  void UpBgHeight(MakeType category);

  Ref<ActivateScrollRect> ListOf(ClothesPartType part) const;
  Ref<MakeTypeBtn> TabOf(MakeType category) const;
  Ref<Node> PanelOf(MakeType category) const;

  /// The part button that each list copies; the suit characters' list copies the one of a suit.
  Ref<Node> GoToDiyBtn, ItemBtnModelObj, SuitBtnModelObj, ItemBtnColorObj, ResetBtnObj;
  std::vector<Ref<MakeTypeBtn>> TopBtnsList;
  int TypePanelIndex = 0;
  ClothesPartType CurShowTypeItem = ClothesPartType::hair_front;
  MakeType CurMakeTypeBtnType = MakeType::Hair;
  std::vector<Ref<MakeTypeBtn>> MakeTypeBtnsList;
  /// In the order Body, Hair, Five, Clothes, Head, Accessory.
  std::vector<Ref<Node>> TypePanel;
  OrderedMap<MakeType, Ref<MakeTypeBtn>> makeTypeBtns;
  OrderedMap<MakeType, Ref<Node>> MakeTypePanel;
  Ref<Node> LastTypePanel;
  /// By category number: the container of its lists and palettes.
  std::vector<Ref<Node>> TypeView;
  std::vector<Ref<TypeItemBtn>> typeItemBtns;
  OrderedMap<ClothesPartType, Ref<Node>> TypeItemView;
  Ref<Node> LastTypeItemView;
  Ref<TypeItemBtn> LastTypeItemBtn;

 private:
  void Choose(MakeTypeBtn& btn);
  void ChangePanel(MakeType category);
  Ref<TypeItemBtn> FindFirstActiveChild(Node& panel) const;
  void ChangeBtnAndScrollView(Ref<TypeItemBtn> btn, MakeType category);
  void ChooseSubTab(std::string_view namePrefix);
  void LockClicks();
  Task ShowTypeItemBtn();
  Task MarkWorn(ClothesPartType part);
  /// The look's colour key of the part, which the maker takes over; "None" for a part without a palette.
  static std::string TakeColorKey(ClothesPartType part, const MakeCharaData& look);
  static void MarkWornButton(ActivateScrollRect& list, const std::string& childKey);
  Task ColorInitDone(Ref<ColorScrollView> palette, std::string colorKey, ClothesPartType part, std::string childKey);
  Ref<ColorScrollView> PaletteOf(MakeType category, std::string_view name) const;
  Task RefitLater(MakeType category);

  bool canClick = true;
  std::string ClickMakeTypeBtnName;
};

/// A category tab. It is folded while another is chosen; the chosen one unfolds a background round its sub-tabs.
class MakeTypeBtn : public Widget {
 public:
  COMPONENT(MakeTypeBtn, Widget, makeType, newObj, evtName)

  void OnCreate() override;
  void Start() override;

  void Click();
  void SetObjActive(bool isActive);
  void OnHintChanged();
  bool ShowsNew() const;

  MakeType makeType = MakeType::None;
  Ref<Node> Selected;
  Event<MakeTypeBtn&> OnPointerClickCb;
  bool isFold = true;
  Ref<SetBgSize> bgComp;
  Ref<Node> newObj;
  std::string evtName;
};

}  // namespace tt
