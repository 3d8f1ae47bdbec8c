#pragma once

// The furniture designer's two pages: a row of the six kinds to choose from, and the painting page, with the piece in
// the middle and three lists that slide in from the side: its parts, the paint types, and the colourings of the paint
// type chosen.

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/design/design_furn.h"

namespace tt {

class Image;
class ScrollView;
class UI_ChooseFurn;
class UI_PaintFurn;

// ---- choosing the kind

/// One kind in the row: its picture, and a paint button that pulses while it is chosen.
class UI_CF_FurnItem : public Component {
 public:
  COMPONENT(UI_CF_FurnItem, Component)
  METHODS(ChooseBtnClick, PaintBtnClick)

  static constexpr float kPopSeconds = 0.3f, kPulseSeconds = 1, kShrinkSeconds = 0.2f;

  void Init(UI_ChooseFurn& chooseFurn, DesignFurnType furnType);
  void ChooseBtnClick();
  void PaintBtnClick();
  void SetChoosed(bool isChoosed);

  DesignFurnType furnType = DesignFurnType::none;
  Ref<UI_ChooseFurn> chooseFurn;
  Ref<Image> previewImg;
  Ref<Node> paintBtn;
  Tween paintBtnScaleTween;
};

class UI_ChooseFurn : public Component {
 public:
  COMPONENT(UI_ChooseFurn, Component)

  /// The row shows its right end first and rolls back to its left end after this long, so that she sees it moves.
  static constexpr float kRollDelaySeconds = 1.5f, kRollSeconds = 0.5f;

  void Init(UI_DesignFurn& designFurn);
  void OnShowPanel();
  void ChooseFurn(UI_CF_FurnItem& furnItem);
  void GoPaintFurn(UI_CF_FurnItem& furnItem);

  Ref<UI_DesignFurn> designFurn;
  Ref<Node> furnItemObj;
  Ref<ScrollView> scrollRect;
  Ref<Node> chooseBgTf;
  std::vector<Ref<UI_CF_FurnItem>> furnItems;

 private:
  Tween roll;
};

// ---- painting the parts

/// What the three lists share: a rectangle that slides between two places, a marker, and buttons cloned from a
/// template.
class UI_PF_List : public Component {
 public:
  COMPONENT(UI_PF_List, Component, hideAnchX)

  void InitList(UI_PaintFurn& page);
  /// Jumps to where it comes from, then slides to where it goes.
  void Slide(bool isShow, float seconds, float delay = 0);
  /// Puts the marker on `button` (or hides it with none).
  void Mark(Ref<Node> button);

  Ref<UI_PaintFurn> paintFurn;
  Ref<UiRect> rTf;
  Tween moveXTween;
  float hideAnchX = -400, showAnchX = 0;
  Ref<Node> chooseTf;
  Ref<ScrollView> scrollRect;
  Ref<Node> itemObj;
  /// The buttons cloned so far, reused from one list to the next.
  std::vector<Ref<Node>> clones;

 protected:
  /// Where the buttons go.
  Ref<Node> Content() const;
  /// The i-th button, cloned from the template when there are not that many yet.
  Node& CloneAt(size_t i);
  /// Destroys the buttons from `count` on.
  void TrimTo(size_t count);
};

/// The parts of the kind, by their number.
class UI_PF_1FuPanel : public UI_PF_List {
 public:
  COMPONENT(UI_PF_1FuPanel, UI_PF_List)

  struct BtnItem {
    Ref<Node> itemTf;
    DF_PartCM partCM;
  };

  void Init(UI_PaintFurn& page);
  void ShowPanel(DesignFurnType kind);
  void ChooseBtnItem(size_t index, bool isInit);

  DesignFurnType furnType = DesignFurnType::none;
  std::vector<BtnItem> btnItems;
  int choosedBtnItem = -1;
};

/// A paint-type button, placed in the list with the template.
class UI_PF_PaBtnItem : public Component {
 public:
  COMPONENT(UI_PF_PaBtnItem, Component, paintType)
  METHODS(OnClick)

  void OnClick();

  PaintType paintType = PaintType::none;
  Ref<class UI_PF_2PaPanel> paPanel;
};

/// The five paint types.
class UI_PF_2PaPanel : public UI_PF_List {
 public:
  COMPONENT(UI_PF_2PaPanel, UI_PF_List)

  void Init(UI_PaintFurn& page);
  void ShowHidePanel(bool isShow, float duration);
  void SwitchFurnPart(int8_t partIndex);
  void ChooseBtnItem(Ref<UI_PF_PaBtnItem> tarBtnItem, bool isInit);

  std::vector<Ref<UI_PF_PaBtnItem>> btnItems;
  bool isPanelShow = false;
  Tween chooseScaleTween;
};

/// The colourings of the paint type chosen.
class UI_PF_3ColPanel : public UI_PF_List {
 public:
  COMPONENT(UI_PF_3ColPanel, UI_PF_List)

  struct BtnItem {
    Ref<Node> itemTf;
    DF_TintageCM tintageCM;
    PaintType paintType = PaintType::none;
  };

  void Init(UI_PaintFurn& page);
  void ShowHidePanel(bool isShow, float duration, float delay);
  void SwitchFurnPart(int8_t partIndex);
  void SwitchPaintType(PaintType paintType);
  void ChooseBtnItem(int index, bool isInit);

  std::vector<BtnItem> btnItems;
  int choosedBtnItem = -1;

 private:
  Routine waiting;
};

class UI_PaintFurn : public Component {
 public:
  COMPONENT(UI_PaintFurn, Component, _1fuPanel, _2paPanel, _3colPanel)

  static constexpr float kSlideSeconds = 0.3f;

  void Init(UI_DesignFurn& designFurn);
  void StartPaint();
  void OnBackToChoosePanel();
  /// Lets the piece go, for good.
  void DestroyPiece();

  Ref<UI_DesignFurn> designFurn;
  Ref<UI_PF_1FuPanel> _1fuPanel;
  Ref<UI_PF_2PaPanel> _2paPanel;
  Ref<UI_PF_3ColPanel> _3colPanel;
  Ref<UiRect> furnPar;
  Ref<UI_DF_FurnItem> furnItem_ui;
  Event<int8_t> onSwitch_1Fu;
  Event<PaintType> onSwitch_2Pa;
  bool needChooseDefCol = false;
  int8_t nowSele_partIndex = -1;
  PaintType nowSele_paintType = PaintType::none;
};

}  // namespace tt
