#pragma once

// The snow-sprite designer of the ice field: a blank snow figure on a stand in the sky, and seven AllScrollRect of
// parts (bodies, legs, arms, eyes, noses, mouths and head wear) that a child taps or drags onto it.

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/design/snow_sprite_look.h"
#include "game/shell/ui_base.h"

namespace tt {

class CanvasGroup;
class Image;
class ScrollView;
class UI_SnowSpritePanel;

/// One part picture in a list of the designer. It only passes its pointer messages on, with itself, to what the panel
/// hooked on.
class CloneItem : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(CloneItem, Component, btnType)

  using Callback = std::function<void(const PointerEvent&, CloneItem&)>;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// The picture that it shows, and gives the figure.
  SpritePtr Picture() const;

  SnowBtnType btnType = SnowBtnType::Body;
  Callback OnBeginDragCb, OnDragedCb, OnEndDragCb, OnPointerClickCb;
};

/// The figure in the designer. It seats each part that it is given on the chosen body's anchor of that part, flying
/// the picture in from where the finger let go, and keeps which picture fills each slot. A new body makes the old one
/// fall away and carries every part over to its own anchors.
class SnowSprite : public Component {
 public:
  COMPONENT(SnowSprite, Component, ZUI, YAN, SHENTI, arm_you_sps, moveSpeed, LastBody, bigSmoke_ui)
  METHODS(ResumeDictDefault)

  /// How long a part takes to glide from the finger to its seat.
  static constexpr float kFlyInSeconds = 0.5f;
  /// Parts follow a new body at this speed, in the panel's pixels a second.
  static constexpr float kReseatSpeed = 800;
  /// A part sent away falls this far below where it was while it shrinks to nothing.
  static constexpr float kFallDepth = 1000, kFallShrinkSeconds = 1;

  void Start() override;

  /// The drop hint: the anchor where the part being dragged would sit. Setting it shows it.
  void SetLastTipPoint(Ref<Node> tip);
  Ref<Node> LastTipPoint() const { return _lastTipPoint; }
  /// Puts a part on the figure: `limbsName` is the list item's name, the point the world point where the finger let
  /// go or tapped.
  void OnMyMouseDown(SnowBtnType limbsType, const std::string& limbsName, SpritePtr sp2, float worldPos_x,
                     float worldPos_y);
  /// Empties the figure: no parts, the blank body, eyes and mouth shown again.
  void ResumeDictDefault();
  /// The holder of that slot's picture; its first child is the picture.
  Ref<Node> Holder(std::string_view slot) const;
  bool HasBody() const { return !SHENTI || !SHENTI->ActiveSelf(); }

  /// The blank mouth, eyes and body shown while no body is chosen.
  Ref<Node> ZUI, YAN, SHENTI;
  /// The right arms, in the order of the left arms: entry n - 1 goes with the left arm numbered n.
  std::vector<SpritePtr> arm_you_sps;
  /// How fast an old body falls away, in pixels a second.
  float moveSpeed = 500;
  /// The body chosen; at first "body_1".
  Ref<Node> LastBody;
  /// The puff where a part lands.
  Ref<Node> bigSmoke_ui;
  SnowLook SnowSpriteSprites = EmptySnowLook();

 private:
  void FindHolders();
  Vec3 AnchorInFigure(std::string_view anchor) const;
  Vec3 ToFigure(Vec2 world) const;
  void RemoveAndReplaceBody(const std::string& limbsName, Vec3 drop);
  void ResetAllLimbsPos(Vec3 drop);
  /// Sends the holder's picture falling away.
  void RemoveAndCloseImage(Node& holder);
  /// A picture under the holder, started at the drop point and gliding to `target` in the holder's space; `landed`
  /// runs when it is there.
  Ref<Node> CreateImage(SpritePtr picture, Vec3 drop, Node& holder, Vec3 target,
                        std::function<void(Node&)> landed = {});
  /// Lets a picture shrink and fall off the bottom of the screen, and go.
  void FallAway(Node& picture, float speed);
  void SpawnSmoke(Vec3 worldPoint);
  Ref<UI_SnowSpritePanel> Panel() const;

  std::vector<Ref<Node>> holders;
  Ref<Node> _lastTipPoint;
  Tween jump;
  Routine eyeBlink;
};

/// The designer panel (`UI_SnowSpritePanel`). Opened with the camera's height to go back to and what to do once it is
/// back there, with whether to build and a copy of the look.
class UI_SnowSpritePanel : public UIBase {
 public:
  COMPONENT(UI_SnowSpritePanel, UIBase, fadeImgs, MoveObj, Platform, EventMask, BackBtn, ConfirmBtn, snowSprite,
            btnMoveY, btnMoveTime, dis, openHeadwearFirst, moveTwoSeconds)
  METHODS(BtnClickFunc, CamMoveInitPos, SwitchCloseBtn)

  using Callback = std::function<void(bool isSpawn, const SnowLook& look)>;

  static constexpr float kFadeSeconds = 1;
  /// A drag that first goes this far up, in pixels, carries the piece out of its list; any other scrolls the list.
  static constexpr float kLiftThreshold = 5;
  /// The camera's speed going back down, in world units a second.
  static constexpr float kCameraSpeed = 5;
  /// How far the head-wear list steps back a time, and how often, the first time it is shown.
  static constexpr float kScrollBackStep = 0.05f, kScrollBackSeconds = 0.05f;
  /// The stand sits this far below the figure's middle once the panel is in, where our stand meets its feet.
  static constexpr float kPlatformY = -215;

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;

  void BtnClickFunc(int slot);
  /// The back and confirm buttons: everything slides away, and once the camera is back the opener hears of it.
  void CamMoveInitPos(bool isSpawn);
  /// The first body is on the figure: back slides away and confirm slides in.
  void SwitchCloseBtn();

  /// What fades in and out with the panel.
  std::vector<Ref<CanvasGroup>> fadeImgs;
  Ref<Node> MoveObj, Platform, EventMask, BackBtn, ConfirmBtn, snowSprite;
  /// What slides in and out with the panel takes this long.
  float moveTwoSeconds = 2;
  float btnMoveY = 2000, btnMoveTime = 1;
  /// A piece dropped this near the figure, in pixels, is put on it.
  float dis = 500;
  bool openHeadwearFirst = true;

 private:
  void ItemEventRegister(int slot);
  void TapPiece(const PointerEvent& event, CloneItem& item);
  void BeginPieceDrag(const PointerEvent& event, CloneItem& item);
  void DragPiece(const PointerEvent& event, CloneItem& item);
  void EndPieceDrag(const PointerEvent& event, CloneItem& item);
  void ShowHint(SnowBtnType kind);
  void PlaceDragObj(Vec2 screenPoint);
  Vec3 WorldOf(Vec2 screenPoint) const;
  Task ScrollShow(Ref<ScrollView> list);
  SnowSprite& Figure() const;

  std::vector<Ref<Node>> AllButton, AllScrollRect;
  Ref<Node> DragObj, LastButtn, LastScrollRect;
  float BackInitY = 0, ConfirmInitY = 0, MoveObjInitY = 0, snowSpriteInitY = 0, PlatformInitY = 0;
  float camInitY = 0;
  Callback CallbackFunc;
  bool dragging = false, leaving = false;
  /// Off while a piece is carried out of its list, so that the list stays where it is.
  bool scrollCanMove = true;
  /// The item whose drag the list took over, so that the rest of that drag scrolls it.
  Ref<ScrollView> scrolling;
};

}  // namespace tt
