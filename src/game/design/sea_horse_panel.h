#pragma once

// The sea-horse maker: a sea horse in the middle, a tab for each of its parts, and a list of pieces for the tab
// chosen, which a tap puts on, and so does dragging one up onto the sea horse. Confirm hands the look to the maker
// button that opened it.

#include <array>

#include "engine/tween/tween.h"
#include "game/props/sea_horse.h"
#include "game/shell/ui_base.h"

namespace tt {

class Image;
class ScrollView;
class UiRect;
struct PointerEvent;

class UI_MakeSeaHorsePanel : public UIBase {
 public:
  COMPONENT(UI_MakeSeaHorsePanel, UIBase, dis, moveTwoSeconds)

  /// How far, in the panel's pixels, from the preview a piece may be dropped and still be put on.
  static constexpr float kDropRadius = 500;
  static constexpr float kTabPause = 0.51f, kSideSlide = 1000, kSideSeconds = 3;
  /// Upwards by more than this, a drag in a list takes the piece out of it.
  static constexpr float kPullPixels = 5;

  void InitAll() override;
  /// Arguments: the camera's local y to come back to, and the maker button to answer.
  void OnShow(const Args& args) override;
  void Hide() override;
  /// The entry: the tabs and lists up from below, the stage, the side frames in from beyond the edges.
  void UIPanelAnim();

  void BtnClickFunc(SeaHorseType slot);
  void Confirm();
  /// The preview's look, as it stands.
  const HorseLook& Look() const;

  float dis = kDropRadius;
  float moveTwoSeconds = 2;
  bool canClick = true;
  bool dragging = false;
  bool scrollCanMove = true;

 private:
  UiRect& Rect(const char* name) const;
  void Choose(SeaHorseType slot, const std::string& piece);
  void PressColorBtn(SeaHorseType slot);
  void SwitchTipLight(MakeHorseCloneItem* item);
  void OnItemClick(const PointerEvent& event, MakeHorseCloneItem& item);
  void OnItemBeginDrag(const PointerEvent& event, MakeHorseCloneItem& item);
  void OnItemDrag(const PointerEvent& event, MakeHorseCloneItem& item);
  void OnItemEndDrag(const PointerEvent& event, MakeHorseCloneItem& item);
  void FollowFinger(const PointerEvent& event);
  void LetFall();
  ScrollView& List(SeaHorseType slot) const;

  Ref<MakeHorseSet> preview;
  Ref<EnterUIMakeSearHorse> opener;
  std::array<Ref<Node>, kSeaHorseParts> AllButton;
  std::array<Ref<ScrollView>, kSeaHorseParts> AllScrollRect;
  Ref<Image> DragObj;
  Ref<Node> bigSmokeUI;
  /// The chosen tab's part; its tab and list are `LastButtn` and `LastScrollRect`.
  SeaHorseType current = SeaHorseType::Back;
  Ref<Node> LastButtn;
  Ref<ScrollView> LastScrollRect;
  Ref<MakeHorseCloneItem> CurBtnTweenItem;
  float camInitY = 0;
  float MoveObjInitY = 0, setObjInitY = 0, LeftPanelInitX = 0, RightPanelInitX = 0;
  bool measured = false;
  Tween pause;
};

}  // namespace tt
