#pragma once

// The award podium's designer: a preview of the podium, a list of its models and a row of colours. A tap on a model
// or a colour shows it, and so does dragging one onto the preview; confirm hands the choice to the podium.

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/shell/ui_base.h"

namespace tt {

class EnterBanJiangTai;
class Image;
class ScrollView;
class UiRect;

/// A model in the designer's list (`ItemIndex` its number), or a colour swatch (`ItemIndex` negative, `Item_Color`):
/// it hands its presses and drags to the panel.
class SeaHorse_DragItem : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(SeaHorse_DragItem, Component, ItemIndex, Item_Color)

  void OnPointerClick(const PointerEvent& event) override { OnPointerClickCb(event, *this); }
  void OnBeginDrag(const PointerEvent& event) override { OnBeginDragCb(event, *this); }
  void OnDrag(const PointerEvent& event) override { OnDragedCb(event, *this); }
  void OnEndDrag(const PointerEvent& event) override { OnEndDragCb(event, *this); }

  bool IsSwatch() const { return ItemIndex < 0; }

  int ItemIndex = 0;
  Color Item_Color{1, 1, 1, 1};
  Event<const PointerEvent&, SeaHorse_DragItem&> OnBeginDragCb, OnDragedCb, OnEndDragCb, OnPointerClickCb;
};

class UI_BanJiangTaiPanel : public UIBase {
 public:
  COMPONENT(UI_BanJiangTaiPanel, UIBase, moveTwoSeconds, btnMoveTime, dis)

  /// A drag that moves further than this, in the panel's pixels, takes the item out of its place.
  static constexpr float kPullPixels = 5;
  static constexpr float kPreviewY = 110, kSlide = 1000;

  void InitAll() override;
  /// Argument: the camera's local y to come back to.
  void OnShow(const Args& args) override;
  /// Opens on the podium's model and colour.
  void Design(EnterBanJiangTai& podium, int index, Color colour);
  /// Shows model `index` in the preview, in the chosen colour; a negative index takes `colour` as the colour.
  void ResetItem(int index, Color colour);
  void Confirm();
  void ShowScaleFunc(float val);

  int ItemIndex = 0;
  Color ItemColor{1, 1, 1, 1};
  float moveTwoSeconds = 2, btnMoveTime = 1;
  /// How far from the preview, in the panel's pixels, an item may be let go and still be chosen.
  float dis = 500;
  bool scrollCanMove = true, dragging = false;

 private:
  UiRect& Rect(const char* name) const;
  void MarkSelection();
  void ResetSelectItem(SeaHorse_DragItem& item);
  void OnItemClick(const PointerEvent& event, SeaHorse_DragItem& item);
  void OnBeginDrag(const PointerEvent& event, SeaHorse_DragItem& item);
  void OnDrag(const PointerEvent& event, SeaHorse_DragItem& item);
  void OnEndDrag(const PointerEvent& event, SeaHorse_DragItem& item);
  void FollowFinger(const PointerEvent& event);
  void RemoveAndCloseImage();
  void Puff();

  Ref<Node> preview, bigSmokeUI, colorSelection;
  Ref<ScrollView> scrollRect;
  Ref<Image> DragObj;
  Ref<EnterBanJiangTai> SceneItem;
  float camInitY = 0;
  float setObjInitY = 0, ConfirmInitX = 0, colorInitX = 0, MoveObjInitY = 0;
  bool measured = false;
};

}  // namespace tt
