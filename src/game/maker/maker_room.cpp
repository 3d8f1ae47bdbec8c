/*
 * Runs the maker's row of slots: it scrolls and snaps the row, keeps a figure under each slot, and
 * moves the editing canvas in and out. After a drag, RewriteScrollRect waits for the row to rest
 * and calls CheckPos, which picks the nearest slot; StartMove then locks scrolling, centres that
 * slot and opens it. OnEnable binds the slots and enters either the player's own look or the row,
 * where delayed steps unlock the controls one after another. The room shares the selected slot
 * with MakeCharaCtrl, and IsDone reports the end of a canvas move.
 */
#include "game/maker/maker_room.h"

#include <map>
#include <set>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/maker/edit/make_type_btn_panel.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_character.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(RewriteScrollRect);
DEFINE_TYPE(MakeCharaRoomCtrl);

namespace {

/// The figure stands this far below its slot's middle, in panel pixels.
constexpr float kFigureBelowSlot = 248;
constexpr float kClearAddY = 400;
constexpr float kClearSeconds = 0.7f;
constexpr float kSnapSeconds = 0.13f;

Ref<MakeCharaCtrl> Ctrl() { return MakeCharaCtrl::Existing(); }

// The middle of the rectangle, not the node's position, which need not lie at the middle.
Vec2 CentreOf(UiRect& rect) { return rect.node().ToWorld({rect.Area().Center(), 0}); }

/// The row is moved by code while a finger may not move it.
void SetRowX(ScrollView& row, float x) {
  const bool wasHorizontal = std::exchange(row.horizontal, true);
  row.SetNormalizedX(x);
  row.horizontal = wasHorizontal;
}

}  // namespace

// The row

void RewriteScrollRect::OnCreate() {
  Base::OnCreate();
  SetEnabled(false);
  carryOut = false;
}

void RewriteScrollRect::Start() {
  Base::Start();
  StartRoutine(CheckStop());
}

Task RewriteScrollRect::CheckStop() {
  while (true) {
    co_await Seconds(checkInterval);
    const bool isStop = glm::length(velocity) < stopThreshold;
    // A row at rest is left alone unless a drag has ended since the last snap.
    if (!isStop || !carryOut) continue;
    CanScroll = false;
    carryOut = false;
    if (const Ref<MakeCharaRoomCtrl> room = MakeCharaRoomCtrl::Existing()) room->CheckPos();
  }
}

void RewriteScrollRect::OnBeginDrag(const PointerEvent& event) {
  Base::OnBeginDrag(event);
  if (const Ref<MakeCharaCtrl> ctrl = Ctrl()) {
    if (ctrl->curRole) ctrl->curRole->CloseSelected();
    // A finger that is dragging the row must not also pick a character.
    ctrl->CanClickChara = false;
  }
}

void RewriteScrollRect::OnEndDrag(const PointerEvent& event) {
  Base::OnEndDrag(event);
  // A drag that ends after scrolling was locked must not start a snap over the move that locked
  // it.
  if (CanScroll) carryOut = true;
}

// The room

int MakeCharaRoomCtrl::ClampIndex(int index) { return Clamp(index, 0, kSlots - 1); }

MakeCharacter& MakeCharaRoomCtrl::Slot(int index) const {
  const Ref<MakeCharacter>& slot = MakeCharaArr.at(ClampIndex(index));
  if (!slot) throw Error("the maker has no slot {}", index);
  return *slot;
}

void MakeCharaRoomCtrl::Start() {
  // Binds the two singletons of the panel, which the slots and buttons reach through Existing.
  (void)Instance();
  (void)MakeCharaCtrl::Instance();
  if (ClearChara) ClearCharaInitY = ClearChara->AnchoredPosition().y;
  BindSlots();
  for (const auto& [slot, view] : uiCharas) slot->SetDefaultView(*view);
  if (const Ref<MakeCharaPlayer> player = Player ? Player->Get<MakeCharaPlayer>() : Ref<MakeCharaPlayer>()) {
    player->ChangeRen(true);
  }
}

void MakeCharaRoomCtrl::BindSlots() {
  // OnEnable and Start both call this, and the first call does the work.
  if (!uiCharas.empty()) return;
  Node& content = CharasView->content->node();
  for (int i = 0; i < kSlots; ++i) {
    // Slot MakeCharacter_0 is paired with figure makeChara_Default_0 by number, so the names of
    // both sets of nodes must keep step.
    MakeCharaArr[i] = content.Child(fmt::format("{}{}", MakeCharacter::kNamePrefix, i)).Get<MakeCharacter>();
    if (!MakeCharaArr[i]) throw Error("slot {} is not a MakeCharacter", i);
    uiCharas.emplace_back(MakeCharaArr[i], charas->Child(fmt::format("makeChara_Default_{}", i)));
  }
  if (const Ref<MakeCharaPlayer> player = Player ? Player->Get<MakeCharaPlayer>() : Ref<MakeCharaPlayer>()) {
    uiCharas.emplace_back(player, charas->Child("makeChara_Default_Player"));
  }
}

// Repeated in each frame because the figures are not children of the slots and do not follow them
// when the row scrolls or a slot grows.
void MakeCharaRoomCtrl::LateUpdate() { PlaceDefaultViews(); }

// The figures stand in the canvas, under the band, each where its slot is: the canvas draws them in the band's turn,
// with no picture of their own for GL to make in every frame.
void MakeCharaRoomCtrl::PlaceDefaultViews() {
  if (!band || !charas) return;
  const Rect seen = band->WorldArea();
  for (const auto& [slot, view] : uiCharas) {
    if (!slot || !view) continue;
    if (!slot->node().ActiveInHierarchy()) {
      view->SetActive(false);
      continue;
    }
    const Vec3 world = slot->node().Position();
    const Vec3 local = charas->ToLocal(world);
    // The drop grows with the slot, so that a slot grown for editing keeps its figure on its pedestal.
    const float drop = kFigureBelowSlot * slot->node().LocalScale().y;
    view->SetLocalPosition({local.x, local.y - drop, view->LocalPosition().z});
    // The figures are skeletons in world units under a panel of pixels.
    view->SetLocalScale(slot->node().LocalScale() * kPixelsPerUnit);
    // A figure far off the row costs its skeleton nothing.
    const float margin = seen.Width() / 4;
    // For a band from -8 to 8 the margin is 4, so figures between -12 and 12 are active.
    view->SetActive(world.x > seen.min.x - margin && world.x < seen.max.x + margin);
  }
}

void MakeCharaRoomCtrl::ReadCharaEntityData() {
  // The first look given for a name wins. Characters in use come before the list, so their current
  // look is shown rather than the listed one.
  std::set<std::string> filled;
  const auto fill = [&](const CharaLook& look) {
    if (!look.charaName.starts_with(MakeCharacter::kNamePrefix) || filled.contains(look.charaName)) return;
    const Ref<Node> slotNode = CharasView->content->node().Find(look.charaName);
    const Ref<MakeCharacter> slot = slotNode ? slotNode->Get<MakeCharacter>() : Ref<MakeCharacter>();
    if (!slot) return;
    filled.insert(look.charaName);
    // InitRenData takes the look by value, so the routine does not depend on this reference once
    // the loop has gone on.
    slot->StartRoutine(slot->InitRenData(look));
  };
  for (const Ref<IMakeChara>& wearer : SpawnManager::GetAllUsingEntity<IMakeChara>()) fill(wearer->CurMakeData);
  // Whoever is listed but stands in another place is shown too, so that a tap edits her and does not start afresh.
  for (const CharaLook& look : SaveManager::DataInfo().makedChraList) fill(look);
  for (const Ref<MakeCharacter>& slot : MakeCharaArr) {
    // A slot still showing a figure that neither source names is emptied, and its look goes with
    // it.
    if (slot && slot->GetIsRen() && !filled.contains(slot->node().Name())) slot->ChangeRen(false);
  }
}

void MakeCharaRoomCtrl::StartMove(int index, float tempTime) {
  index = ClampIndex(index);
  // Kept for EffectInitMove, which starts the row at this slot.
  SaveManager::DataInfo().makeCharaIndex = index;
  SwitchScroll(false);
  MakeCharacter& slot = Slot(index);
  if (const Ref<MakeCharaCtrl> ctrl = Ctrl()) ctrl->SetRole(slot);
  // Held as a Ref because the slot may be gone when the tween ends.
  const Ref<MakeCharacter> target(&slot);
  Nevigate(
      slot.node().Require<UiRect>(),
      [this, target] {
        if (!target) return;
        target->OpenSelected();
        for (const Ref<MakeCharacter>& other : MakeCharaArr) {
          if (other && other != target && other->node().ActiveSelf()) other->CloseSelected();
        }
      },
      tempTime);
}

// Moves the row until the item's centre lies on the view's. The offset is turned into a share of
// the travel, the width by which the content exceeds the view. For content 3000 wide in a view of
// 1000 the travel is 2000; an item 400 to the right of the middle, from position 0.5, needs 0.7.
// The clamp stops the row at its ends, so an end slot may stay off centre.
void MakeCharaRoomCtrl::Nevigate(UiRect& item, Action callback, float tempTime) {
  ScrollView& view = *CharasView;
  const Node& frame = view.node();
  const Vec3 i = frame.ToLocal({CentreOf(item), 0});
  const Vec3 v = frame.ToLocal({CentreOf(view.Viewport()), 0});
  const float travel = view.content->Size().x - view.Viewport().Size().x;
  const bool wasHorizontal = std::exchange(view.horizontal, true);
  const float from = view.NormalizedPosition().x;
  view.horizontal = wasHorizontal;
  // A row that fits its view has nowhere to go, and stays as it is.
  if (travel <= 0) {
    // The callback still runs, since StartMove opens the slot from it. Returning here also keeps a
    // travel of zero out of the division below.
    if (callback) callback();
    return;
  }
  const float to = Clamp(from - (v.x - i.x) / travel, 0.f, 1.f);
  // An earlier tween or leftover drag speed would pull against this move.
  scrollTween.Kill();
  view.StopMovement();
  if (tempTime <= 0) {
    SetRowX(view, to);
    if (callback) callback();
    return;
  }
  const Ref<ScrollView> scroll(&view);
  scrollTween = Tweens::Between(*this, from, to, tempTime, [scroll](float x) {
    if (scroll) SetRowX(*scroll, x);
  });
  scrollTween.OnComplete(this, [callback] {
    if (callback) callback();
  });
}

// The four settings change together: while locked, neither a finger nor the elastic pull at the
// ends should disturb a row moved by code.
void MakeCharaRoomCtrl::SwitchScroll(bool val) {
  if (!CharasView) return;
  CharasView->movement = val ? ScrollMovement::Elastic : ScrollMovement::Unrestricted;
  CharasView->horizontal = val;
  CharasView->SetEnabled(val);
  CharasView->CanScroll = val;
}

void MakeCharaRoomCtrl::CheckPos() {
  const Vec2 centre = node().Position();
  std::optional<std::pair<float, int>> nearest;
  for (int i = 0; i < kSlots; ++i) {
    if (!MakeCharaArr[i] || !MakeCharaArr[i]->node().ActiveSelf()) continue;
    const float d = glm::distance(Vec2(MakeCharaArr[i]->node().Position()), centre);
    // Of two at the same distance, the later one.
    if (!nearest || d <= nearest->first) nearest = {d, i};
  }
  if (nearest) StartMove(nearest->second, kSnapSeconds);
}

void MakeCharaRoomCtrl::EffectInitMove() { StartMove(SaveManager::DataInfo().makeCharaIndex, 0); }

float MakeCharaRoomCtrl::SlotCentreX(MakeCharacter& slot) {
  return node().ToLocal({CentreOf(slot.node().Require<UiRect>()), 0}).x;
}

Vec2 MakeCharaRoomCtrl::EditingPlaceIn(Node& parent) {
  if (!MakeTargetPos) return Vec2(0);
  return parent.ToLocal({CentreOf(*MakeTargetPos), 0});
}

// Both objects take the same x unless it is kKeepX. The clear button is moved only for a slot with
// a figure, as there is nothing to clear otherwise; showing lifts it by 400 over its resting
// height, and hiding brings it back.
void MakeCharaRoomCtrl::EffectShowHide(bool isShow, float x, bool isRen) {
  if (x != kKeepX) {
    if (isRen && ClearChara) ClearChara->SetAnchoredX(x);
    if (MakeSpineEffect) MakeSpineEffect->Require<UiRect>().SetAnchoredX(x);
  }
  if (isRen && ClearChara) {
    clearTween.Kill();
    clearTween = Tweens::AnchorMoveY(*ClearChara, ClearCharaInitY + (isShow ? kClearAddY : 0), kClearSeconds);
  }
  if (MakeSpineEffect) MakeSpineEffect->SetActive(isShow);
}

void MakeCharaRoomCtrl::MoveClearCharInitPos(bool isLeave) {
  if (!ClearChara) return;
  // Shares its tween with EffectShowHide, so the later call decides where the button goes. Here a
  // true flag sends it back to rest.
  clearTween.Kill();
  clearTween = Tweens::AnchorMoveY(*ClearChara, ClearCharaInitY + (isLeave ? 0 : kClearAddY), kClearSeconds);
}

void MakeCharaRoomCtrl::SetClearCharaActive(bool isActive) {
  if (ClearChara) ClearChara->node().SetActive(isActive);
}

void MakeCharaRoomCtrl::CharaLeaveMove(int FixMakeCharaId, bool isLeave) {
  for (const Ref<MakeCharacter>& slot : MakeCharaArr) {
    if (!slot || !slot->node().ActiveSelf()) continue;
    // With id 3 fixed, ids 0 to 2 are told to go left, while 3 and above are not. On the way back
    // the flag is false for every slot.
    const bool isLeft = isLeave && slot->GetCharaId() < FixMakeCharaId;
    slot->ChangePos(isLeave, isLeft);
  }
}

// Here isLeave means that the row leaves, and so the canvas comes in. The canvas is made active
// before it slides in and is switched off only after it has slid out, so it is seen moving both
// ways.
void MakeCharaRoomCtrl::MoveMakeCanvas(bool isLeave, float time) {
  if (!MakeCharaCtrlTrans) return;
  UiRect& canvas = MakeCharaCtrlTrans->Require<UiRect>();
  const float x = isLeave ? kMakeCanvasX : MakeCanvasInitX;
  if (isLeave) {
    Log::Info("---移动Canvas到屏幕中间->");
  } else {
    Log::Info("---移动Canvas离开屏幕{}", MakeCanvasInitX);
  }
  canvasTween.Kill();
  if (isLeave) MakeCharaCtrlTrans->SetActive(true);
  const auto done = [this, isLeave] {
    if (!isLeave && MakeCharaCtrlTrans) MakeCharaCtrlTrans->SetActive(false);
    if (const Ref<MakeTypeBtnPanel> tabs = MakeCharaCtrlTrans ? MakeCharaCtrlTrans->Get<MakeTypeBtnPanel>() : nullptr) {
      isLeave ? tabs->OnSlidIn() : tabs->OnSlidOut();
    }
    // The tabs of the editing canvas report the end of their own show and hide with this.
    IsDone = true;
    // Her own look, come in to be edited, may be made at random and finished by the back button.
    if (isLeave && MyGlobal::Instance().IsMakeCharaPlayer) {
      if (const Ref<MakeCharaCtrl> ctrl = MakeCharaCtrl::Existing(); ctrl && ctrl->RandomMakeCharBtn) {
        ctrl->RandomMakeCharBtn->node().SetActive(true);
      }
      if (Back_Btn) Back_Btn->interactable = true;
    }
  };
  // Without a tween the end runs at once, so IsDone is already true when SwitchChange returns.
  if (time <= 0) {
    canvas.SetAnchoredX(x);
    return done();
  }
  canvasTween = Tweens::AnchorMoveX(canvas, x, time).OnComplete(this, done);
}

void MakeCharaRoomCtrl::SwitchMakeAllChara(bool isActive) {
  if (Player) {
    Player->SetActive(isActive);
    if (!isActive) {
      // Her place is reset as she is hidden, so the next opening starts her walk from there.
      if (const Ref<MakeCharaPlayer> player = Player->Get<MakeCharaPlayer>()) player->ResetPos();
    }
  }
  for (const Ref<MakeCharacter>& slot : MakeCharaArr) {
    if (slot) slot->node().SetActive(!isActive);
  }
  SetClearCharaActive(!isActive);
}

void MakeCharaRoomCtrl::SwitchChange(bool isActive) {
  if (!isActive) SwitchMakeAllChara(false);
  MoveMakeCanvas(isActive, 0);
}

void MakeCharaRoomCtrl::ShowBackButton(bool isShown) {
  if (Back_Btn) Back_Btn->node().SetActive(isShown);
}

void MakeCharaRoomCtrl::OnEnable() {
  // The first enabling comes before Start, and the slots reach the room and its controller through Existing.
  (void)Instance();
  (void)MakeCharaCtrl::Instance();
  BindSlots();
  // Locked until a delayed step or the end of the canvas move allows it, so the panel is not left
  // halfway through its entrance.
  if (!ShowBackBtn && Back_Btn) Back_Btn->interactable = false;
  if (MyGlobal::Instance().IsMakeCharaPlayer) return EnterPlayer();
  EnterNormal();
}

void MakeCharaRoomCtrl::EnterPlayer() {
  constexpr float kBackAfter = 0.4f;
  for (const Ref<MakeCharacter>& slot : MakeCharaArr) {
    if (slot) slot->node().SetActive(false);
  }
  if (MakeSpineEffect) MakeSpineEffect->SetActive(false);
  if (const Ref<tt::Back_Btn> back = GameUI::backBtn()) back->node().SetActive(false);
  // This only sets the flag; in this mode MoveMakeCanvas makes the button respond.
  DelayCall(this, kBackAfter, [this] { ShowBackBtn = true; });
  // Here the back button finishes her look.
  const Ref<MakeCharaCtrl> ctrl = MakeCharaCtrl::Existing();
  if (Back_Btn && ctrl && ctrl->CloseMakeCharBtn) {
    SpritePtr& shown = Back_Btn->node().Require<Image>().sprite;
    // Taken once, as on a second opening the button may already show the finishing sprite.
    if (!backSprite) backSprite = shown;
    shown = ctrl->CloseMakeCharBtn->node().Require<Image>().sprite;
  }
  SwitchScroll(false);
  SwitchMakeAllChara(true);
  if (Player) {
    if (const Ref<MakeCharaPlayer> player = Player->Get<MakeCharaPlayer>()) player->MoveTargetPos();
  }
}

void MakeCharaRoomCtrl::EnterNormal() {
  constexpr float kMoveAfter = 0.2f, kSelectAfter = 0.4f, kEffectAfter = 1, kScrollAfter = 1.2f;
  if (Player) Player->SetActive(false);
  if (Back_Btn && backSprite) Back_Btn->node().Require<Image>().sprite = backSprite;
  if (std::exchange(isFirst, false)) {
    // A stored slot number outside the row goes to its nearest end.
    SaveManager::DataInfo().makeCharaIndex = ClampIndex(SaveManager::DataInfo().makeCharaIndex);
    DelayCall(this, kMoveAfter, [this] { EffectInitMove(); });
    // Comes well after the move at 0.2 seconds, which sets the role and centres its slot; the
    // effect is placed by that centre.
    DelayCall(this, kEffectAfter, [this] {
      const Ref<MakeCharaCtrl> ctrl = Ctrl();
      if (!ctrl || !ctrl->curRole) return;
      EffectShowHide(true, SlotCentreX(*ctrl->curRole), ctrl->curRole->GetIsRen());
    });
  }
  DelayCall(this, kSelectAfter, [this] {
    ShowBackBtn = true;
    const Ref<MakeCharaCtrl> ctrl = Ctrl();
    if (ctrl && ctrl->curRole && ctrl->curRole->GetPlatformNormalShowScaleY() == 1) ctrl->CanSelectedChara = true;
  });
  DelayCall(this, kScrollAfter, [this] {
    if (Back_Btn) Back_Btn->interactable = true;
    const Ref<MakeCharaCtrl> ctrl = Ctrl();
    // A slot already being edited by then keeps the row locked.
    if (ctrl && ctrl->curRole && !ctrl->curRole->GetMaking()) SwitchScroll(true);
  });
}

// Takes back what the entrance allowed, so the next OnEnable starts locked again.
void MakeCharaRoomCtrl::OnDisable() {
  SwitchScroll(false);
  if (const Ref<MakeCharaCtrl> ctrl = Ctrl()) ctrl->CanSelectedChara = false;
  ShowBackBtn = false;
}

}  // namespace tt
