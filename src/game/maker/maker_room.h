#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "game/core/mono_singleton.h"

namespace tt {

class Button;
class MakeCharacter;
class MakeCharaPlayer;
class UiRect;

/// The maker's row of slots. A fling that has ended snaps the row, once it has slowed, to the nearest slot.
class RewriteScrollRect : public ScrollView {
 public:
  COMPONENT(RewriteScrollRect, ScrollView, stopThreshold, checkInterval)

  void OnCreate() override;
  void Start() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// A finished drag may lead to a snap.
  bool CanScroll = true;
  /// In panel pixels a second.
  float stopThreshold = 100;
  float checkInterval = 0.2f;
  bool carryOut = false;

 private:
  Task CheckStop();
};

/// The first screen of the maker: a row of 30 slots that rests centred on one, the current slot. Editing sends the
/// other slots off to the sides and slides the editing canvas in. The figures are drawn by a camera of their own into
/// one picture that covers the row; every frame each figure is put over its slot.
class MakeCharaRoomCtrl : public MonoSingleton<MakeCharaRoomCtrl> {
 public:
  COMPONENT(MakeCharaRoomCtrl, MonoSingleton, Player, Back_Btn, CharasView, MakeCharaCtrlTrans, MakeTargetPos,
            ClearChara, MakeSpineEffect, band, charas)

  static constexpr int kSlots = 30;
  /// An x that leaves the delete control and the effect where they are.
  static constexpr float kKeepX = 9999;
  /// Where the editing canvas waits, out of view.
  static constexpr float MakeCanvasInitX = 5000;
  /// Where it stands while a character is edited: flush with the right edge of the screen, from which it hangs, so
  /// that the character stands clear of it on the left.
  static constexpr float kMakeCanvasX = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// Fills the slots from the made-character list and from the made characters of the place.
  void ReadCharaEntityData();
  void StartMove(int index, float tempTime);
  void SwitchScroll(bool val);
  /// Snaps to the nearest shown slot.
  void CheckPos();
  void EffectInitMove();
  void EffectShowHide(bool isShow, float ClearCharaTargetX, bool isRen);
  void MoveClearCharInitPos(bool isLeave);
  void CharaLeaveMove(int FixMakeCharaId, bool isLeave);
  void MoveMakeCanvas(bool isLeave, float time);
  void SwitchMakeAllChara(bool isActive);
  void SwitchChange(bool isActive);
  void ShowBackButton(bool isShown);
  void SetClearCharaActive(bool isActive);

  /// The x of the slot's middle in the room's own space.
  float SlotCentreX(MakeCharacter& slot);
  /// The editing mark, as an anchored position in `parent`.
  Vec2 EditingPlaceIn(Node& parent);
  MakeCharacter& Slot(int index) const;
  /// A remembered slot number brought into the row.
  static int ClampIndex(int index);

  bool FixToDiyClothes = false;
  bool ShowBackBtn = false;
  bool IsDone = false;
  Ref<Node> Player, MakeCharaCtrlTrans, MakeSpineEffect, charas;
  Ref<Button> Back_Btn;
  Ref<RewriteScrollRect> CharasView;
  Ref<UiRect> MakeTargetPos, ClearChara;
  /// The band of the screen in which the figures stand, cut at its edges; `charas`, below it, holds them.
  Ref<UiRect> band;

 private:
  /// The back button's own picture, which it shows again when the maker opens on the made characters.
  SpritePtr backSprite;
  /// Centres the item in the row over `tempTime`, then calls back.
  void Nevigate(UiRect& item, Action callback, float tempTime);
  void BindSlots();
  void PlaceDefaultViews();
  void EnterNormal();
  void EnterPlayer();

  std::array<Ref<MakeCharacter>, kSlots> MakeCharaArr;
  std::vector<std::pair<Ref<MakeCharacter>, Ref<Node>>> uiCharas;
  float ClearCharaInitY = 0;
  bool isFirst = true;
  Tween scrollTween, canvasTween, clearTween;
};

}  // namespace tt
