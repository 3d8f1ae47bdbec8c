#pragma once

// The panels of the room layouts: the list that slides in over her furnished room with its undo, the preview of one
// layout with the row of what it holds, and the question before one is put in.

#include <functional>
#include <memory>
#include <vector>

#include "game/blueprint/blueprint_module.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Image;
class Label;
class ScrollView;
class Template;
class UI_BluePrintPreviewPanel;

/// The frame round the list of layouts (panel 37): it slides in from the right, puts the room's characters and
/// buttons away while it is up, and offers close and undo.
class UI_BlueprintListPanel : public UIBase {
 public:
  COMPONENT(UI_BlueprintListPanel, UIBase, startX, showX)

  static constexpr float kShowSeconds = 0.3f, kHideSeconds = 0.2f;

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;

  void ShowBlueprintListPanelHideSomething();
  void HideBlueprintListPanelShowSomething();
  /// The undo button works exactly while the room she is in can be put back.
  void CheckUndo();
  void UndoClick();
  void UndoBp();
  /// The frame that slides, and the dimming of the room beside it.
  Ref<Node> Board() const { return panelTf; }
  Ref<Node> Dim() const { return dim; }

  /// Where the frame stands, in pixels from its anchor, when away and when shown.
  float startX = 1300, showX = 0;
  Ref<Button> closeBtn, undoBtn;

 private:
  Tween slideTween;
  bool isHidingSomething = false;
  Ref<Node> dim;
};

/// One entry of the preview's row: a piece's picture, or a wall or floor in its colour or pattern.
class UI_BPPreview_FurnItem : public Component {
 public:
  COMPONENT(UI_BPPreview_FurnItem, Component, wallpaperSpr, floorTileSpr, patternImg)

  void Init(UI_BluePrintPreviewPanel& panel);
  /// Keeps the entry and clears the picture, which comes when the item is in view.
  void SetData(const FurnDetail& detail);
  void OnScroll(Vec2 position);
  /// Loads the picture if it is in view and has none yet.
  void LoadIfInView();
  bool HasPicture() const;

  SpritePtr wallpaperSpr, floorTileSpr;
  /// Over the wall or floor shape, the kind's own pattern.
  Ref<Image> patternImg;
  Ref<Image> preImg;
  FurnDetail furnDetail;
  Ref<UI_BluePrintPreviewPanel> bpPreviewPanel;

 private:
  void LoadPicture();
};

/// The preview of one layout (panel 38): its picture, its name and the row of what it holds; the arrows step through
/// the ready-made ones, and confirming asks first, then puts it in.
class UI_BluePrintPreviewPanel : public UIBase {
 public:
  COMPONENT(UI_BluePrintPreviewPanel, UIBase, furnItem)

  static constexpr float kPulseFrom = 0.9f, kPulseTo = 1.1f, kPulseSeconds = 1;
  /// How far beyond the screen's half an item still loads its picture, in world units.
  static constexpr float kLoadMargin = 2;

  void InitAll() override;
  void OnShow(const Args& args) override;
  void SetData(const BlueprintDetail& detail);
  void SwitchIndex(int addIndex);
  void ConfirmBtnClick();
  void ApplyBlueprint();
  void HideUI();
  void LateUpdate() override;
  void Hide() override;

  /// The one road that puts a layout into the room she is in. False when it did not start.
  static bool ApplyBlueprint(const BlueprintDetail& detail);

  std::shared_ptr<Template> furnItem;
  Ref<Label> blueprintNameText;
  Ref<Image> preImg;
  Ref<ScrollView> scrollRect;
  Ref<Button> leftBtn, rightBtn, confirmBtn, closeBtn;
  BlueprintDetail bpDetail;
  std::vector<Ref<UI_BPPreview_FurnItem>> furnItems;

 private:
  /// Over the list, the room beside both boards is dimmed once: this dimming is laid in pieces, as dark as the two
  /// together round the list's board and as light as this one alone over it, and the list's is left only under the
  /// rim of its board, where the room shows through.
  void DimOnceOverList();
  void DimAsAlone();

  Tween pulse;
  Ref<Image> dim;
  Ref<Image> undrawnListDim;
  /// Where the list's board lay, in the world, when the pieces were last laid.
  Rect laidUnder;
};

/// The question before a layout goes in (panel 39).
class UI_ConfirmApplyBlueprint : public UIBase {
 public:
  COMPONENT(UI_ConfirmApplyBlueprint, UIBase)
  using Callback = std::function<void(bool)>;

  void InitAll() override;
  void OnShow(const Args& args) override;
  void ConfirmBtnClick();
  void CloseBtnClick();

  Callback onClosePanel;

 private:
  void Answer(bool isConfirmed);
};

}  // namespace tt
