#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "game/core/enums/character_enums.h"

namespace tt {

class ItemColorBtn;

/// The palette beside the list of a part that takes a colour. It fills itself the first time it is shown, one button
/// a frame, and keeps the maker's taps out until it is full. The eye's palette is of its own kind: five colours over a
/// picture of the eye shape worn.
///
/// It is named after its part type and "_Color" ("hair_front_Color"), beside the part's list.
class ColorScrollView : public Widget {
 public:
  COMPONENT(ColorScrollView, Widget)

  static constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.2f;
  static constexpr int kEyeColors = 5;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowScaleSelf(bool isOpen);
  void ShowScaleFunc(int val);
  /// Shows the eye shape worn, and marks its colour.
  void UpdateEyeColor();
  /// Chooses the button of that key; hides the mark when there is none.
  void Choose(const std::string& colorKey);

  // The icons of the part's list, in the maker's colour.
  static void UpdateAllHairColor(ClothesPartType typeItem);
  static void UpdateAllMustacheColor();
  static void UpdateAllBrowColor();
  static void UpdateAllEyelashColor();
  static void UpdateAllMouthColor();

  ClothesPartType CurTypeItem{};
  Ref<Node> CurContent;
  Ref<Node> eyeBgTf, eyeBtnTf;
  OrderedMap<std::string, Ref<ItemColorBtn>> ChildObjs;
  bool isInit = false;
  Ref<Node> CurSelectedColorItemBtn;
  Tween curTweener;

 private:
  Task Fill(int count);
  void SetUpEyes();
  void TapEyeColor(int color);

  bool isFilled = false;
};

/// One colour of a palette.
class ItemColorBtn : public Widget {
 public:
  COMPONENT(ItemColorBtn, Widget)

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetItemColor(std::string colorKeyName, ClothesPartType typeItem);
  void SetObjActive(bool isActive);
  void ShowFunc(int val);
  void Click();

  std::string CurColorKeyName;
  Ref<Node> Selected;
  Ref<ColorScrollView> colorScrollView;
  Sequence CurTween;

 private:
  ClothesPartType typeItem{};
};

}  // namespace tt
