#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "game/core/enums/character_enums.h"

namespace tt {

class ColorScrollView;
class ItemBtn;
class ScrollView;
class UiRect;

/// The scrolling list of one part type's buttons. It builds them the first time it is shown, six a frame, and keeps
/// two sets, one for babies and one for the other figures; each showing brings the set that suits the character under
/// edit, marks what is new, scrolls to the first new thing, and opens the palette beside it.
///
/// It is named after its part type ("hair_front") and stands in a container named after its category ("Hair").
class ActivateScrollRect : public Widget {
 public:
  COMPONENT(ActivateScrollRect, Widget)

  using Buttons = OrderedMap<std::string, Ref<ItemBtn>>;

  /// Buttons made in one frame before the list waits for the next.
  static constexpr int kButtonsPerFrame = 6;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Grows its buttons in, or shrinks them away.
  void ShowScaleFunc(bool val);
  /// Shows the set that fits the figure, and marks the new buttons.
  Task SwitchBabyItem(bool isBaby);
  /// The set that suits the character under edit.
  const Buttons& GetChildObjs() const;
  /// Whether every button has been made.
  bool IsBuilt() const { return isBuilt; }
  void OpenColorPanel(bool open);

  ClothesPartType CurTypeItem{};
  MakeType ParentMakeType = MakeType::None;
  Ref<UiRect> CurContent;
  Buttons ChildItems, BabyChildItems;
  bool isInit = false;
  Ref<ColorScrollView> CurColorPanel;
  Tween curTween;
  Ref<Node> resetBtn;
  std::vector<std::string> newHints;

 private:
  void CreateItemObj(bool isResetBtn);
  Task CreateList();
  void Configure(ItemBtn& button) const;
  void Join(ItemBtn& button);
  void RegisterFigureButtons();
  void ShowSet(const Buttons& set);
  Task ScrollToNew();
  bool IsNew(const std::string& key) const;

  Ref<ScrollView> scrollView;
  Routine building;
  bool isBuilt = false;
};

/// The button at the head of a list that takes the part off.
class ResetBtn : public Widget {
 public:
  COMPONENT(ResetBtn, Widget)

  void OnCreate() override;
  void SetResetBtn(ClothesPartType typeItem);
  /// Makes it the canvas's choice, with no highlight of its own: after a take-off no button is lit.
  void SetObjActive(bool isActive);

  Ref<Node> Selected;
  Ref<ActivateScrollRect> activateScrollRect;

 private:
  void Click();

  ClothesPartType typeItem{};
};

/// The background of an unfolded tab, which reaches down round the tab's sub-tabs.
class SetBgSize : public Widget {
 public:
  COMPONENT(SetBgSize, Widget)

  /// Pixels that the background reaches beyond the sub-tabs: the tab's own height and a margin.
  static constexpr float kBeyondSubTabs = 210;

  void OnCreate() override;
  /// Refits it a frame later, once the sub-tabs have been laid out.
  void UpBgHeight();

  MakeType makeType = MakeType::None;

 private:
  Task Refit();
};

}  // namespace tt
