/*
 * Runs the furniture board of a furnished room: a button that starts and ends decorating, a panel
 * that slides between three stands, and a strip of tabs whose lists are made when first chosen.
 * Setting a new stand starts a slide and a tween of the strip, and the buttons stay barred until
 * each has ended. A chosen tab travels through `onSwitchTitle` to the board and to the tabs alike.
 * The lists answer through `onSwitchOptionTitle`, which the board copies into the room's record,
 * and `ResetTitle` restores the board from there. Characters in the room are hidden while
 * decorating and return after the save.
 */
#include "game/decoration/board/board.h"

#include "engine/core/log.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/actor.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/parse_util.h"
#include "game/decoration/board/board_activity.h"
#include "game/decoration/board/board_lists.h"
#include "game/decoration/board/board_tools.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture.h"
#include "game/decoration/furniture_global.h"
#include "game/floors/floor_panel.h"
#include "game/goods/drawer.h"
#include "game/props/motion_panel.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/shell/localization.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(Banshi_Furniture);
DEFINE_TYPE(BanFurnTitle);
DEFINE_TYPE(BanFurn_TitleItem);
DEFINE_TYPE(FrunMaxText);

namespace {

// Closing, folding and unfolding take as long as opening, and so does the view's move back within
// its range.
constexpr float kOpenSeconds = 0.5f;
// The strip sets off later than the board. On closing it ends at 0.1 + 0.5 = 0.6 s, on unfolding
// at 0.3 + 0.5 = 0.8 s, and only then does `furniture_Btn_CanClick` come back.
constexpr float kCloseTitleDelay = 0.1f;
constexpr float kUnfoldTitleDelay = 0.3f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.35f;
// The frames between the end of the save and the characters' return.
constexpr int kFramesAfterSave = 5;
constexpr EffectBaseIdType kCharaPuff = EffectBaseIdType(2001);

/// Whether the body is drawn at all, and wholly opaque: neither its picture nor any group above it is faded.
bool IsSolid(const Node& body, const Node& canvas) {
  // An absent or switched-off picture counts as not solid, since the room would be seen through
  // it. An alpha of exactly 1 passes; 0.99 does not.
  const Ref<Image> picture = body.Get<Image>();
  if (!picture || !picture->IsActive() || !picture->sprite || picture->color.a < 1) return false;
  // Group alphas multiply down the tree, so a single faded group between the body and the canvas
  // is enough to let the room show through. A switched-off group has no effect and is passed over.
  for (const Node* each = &body; each && each != &canvas; each = each->Parent().get()) {
    for (const Ref<CanvasGroup>& group : each->GetAll<CanvasGroup>()) {
      if (group->IsActive() && group->alpha < 1) return false;
    }
  }
  return true;
}

// The content template of each tab; a tab without one has none.
int ContentIdOf(FurnTitleType title) {
  // The ids are listed singly because they have a gap: 100007 is followed by 100009. Zero tells
  // `OnSwitchTitle` that there is nothing to make, so a new tab type needs a case here.
  switch (title) {
    case FurnTitleType::roller:
      return 100002;
    case FurnTitleType::furniture:
      return 100003;
    case FurnTitleType::bedRoom:
      return 100004;
    case FurnTitleType::bathRoom:
      return 100005;
    case FurnTitleType::kitchen:
      return 100006;
    case FurnTitleType::decorate:
      return 100007;
    case FurnTitleType::designFurn:
      return 100009;
    case FurnTitleType::activity:
      return 100010;
    default:
      return 0;
  }
}

// Whether the first moment comes before the second.
bool IsBeforeNow(const DateTime& moment, const DateTime& now) {
  // Tuples compare from the year down, so a later field counts only when those before it are
  // equal: the 31st at 10:00 comes before the 1st of the next month at 09:00. Equal moments give
  // false.
  const auto key = [](const DateTime& t) { return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second); };
  return key(moment) < key(now);
}

}  // namespace

bool IsOnOfferNow(std::string_view time) {
  // These two are answered before any parsing, as neither is a date.
  if (time.empty() || time == "0") return true;
  try {
    // Written as "now is not before the date", so the very second of the date already counts as on
    // offer.
    return !IsBeforeNow(Calendar::Now(), ParseUtil::ParseDate(time));
  } catch (const std::exception& failure) {
    // A text that cannot be parsed is logged and its row kept off the list; the exception does not
    // reach the caller.
    Log::Error("{}", failure.what());
    return false;
  }
}

// ---- the board

Ref<Banshi_Furniture> Banshi_Furniture::Instance() {
  // The one place that makes the board. Null comes back when the template gives no object, so
  // callers have to test the result.
  if (instance) return instance;
  const Ref<Node> layer = GameUI::Instance().middlePar;
  const Ref<Node> made = SpawnManager::CreateObject_Temp(baseId_banshiFurniture, layer).obj;
  if (!made) return nullptr;
  made->SetAsFirstSibling();
  made->SetLocalPosition(Vec3(0));
  return instance = made->Get<Banshi_Furniture>();
}

void Banshi_Furniture::OnCreate() {
  // Set before anything else, so that whatever is called during the setup below already finds the
  // board through `Existing()`.
  instance = *this;
  MyGlobal::Instance().decorator = Ref<IDecorator>(this);
  if (furnShowBtn) furnShowBtn->onClick.Add(this, &Banshi_Furniture::Furniture_BtnClick);
  if (furnHalfShowBtn) furnHalfShowBtn->onClick.Add(this, &Banshi_Furniture::OpenClose_BtnClick);
  onSwitchTitle.Add(this, &Banshi_Furniture::OnSwitchTitle);
  onSwitchOptionTitle.Add(this, &Banshi_Furniture::OnSwitchOptionTitle);
  FurnitureGlobal& global = FurnitureGlobal::Instance();
  global.onTouchFurniture.Add(this, [](Furniture& piece) { FurnFlipBtn::AddFlipFurniture(piece); });
  // A piece let go asks for the board to unfold; `OpenClose_BtnClick1` decides whether it does.
  global.onReleaseFromBoard.Add(this, [this] { OpenClose_BtnClick1(true); });
  if (furnShowBtn) furnShowBtn->node().Require<Image>().sprite = editSpr;
  // The tabs subscribe to `onSwitchTitle` here, which has to come before `OnDoneLoading` below:
  // that restores the room's tab through the event, and a tab not yet listening would miss that it
  // is the chosen one.
  if (furnTitle) furnTitle->Init(*this);
  EventManager::Register(EventID::DoneLoading, this, &Banshi_Furniture::OnDoneLoading);
  EventManager::Register(EventID::OnToggleBlueprintUI, this, &Banshi_Furniture::DecShowHideBtn);
  EventManager::Register(EventID::onOpenCloseShellPhone, this, &Banshi_Furniture::DecShowHideBtn);
  // Out of sight at once: the strip shut and the board away.
  if (furnTitle) furnTitle->ShowHideTitle(false, 0, 0, {});
  if (furnitureBanshiPanel_RectTf) {
    furnitureBanshiPanel_RectTf->SetAnchoredX(kHideX);
    furnitureBanshiPanel_RectTf->node().SetActive(false);
  }
  // The board is usually made by the module in answer to `DoneLoading`, so it does for itself at
  // once what it will do at later ones.
  OnDoneLoading();
}

void Banshi_Furniture::OnDestroy() {
  // Both references are cleared only while they still point here, so a board that goes late does
  // not wipe out its successor.
  if (instance.get() == this) instance = nullptr;
  if (MyGlobal::Existing() && MyGlobal::Instance().decorator.get() == this) MyGlobal::Instance().decorator = nullptr;
}

void Banshi_Furniture::LateUpdate() {
  // The exact comparison is meant: the tray may hide the room only when it stands at its final
  // place with no slide running.
  const bool atRest = banshiPanel_showType == BanshiPanelShowType::show && !slideTween.IsPlaying() &&
                      furnitureBanshiPanel_RectTf && furnitureBanshiPanel_RectTf->AnchoredPosition().x == kShowX;
  CoverRoom(atRest);
  KeepViewBesideBoard();
}

void Banshi_Furniture::OnDisable() {
  // `LateUpdate` does not run on a disabled board, so the width it last reported has to be taken
  // back here.
  if (const Ref<MoveCam> camera = MoveCam::Existing()) camera->coveredAtRight = 0;
}

void Banshi_Furniture::KeepViewBesideBoard() {
  const Ref<MoveCam> camera = MoveCam::Existing();
  if (!camera || !furnitureBanshiPanel_RectTf) return;
  // Folded for a drag, it comes back at the release: the view is not pulled back meanwhile.
  const float covered =
      banshiPanel_showType == BanshiPanelShowType::hide ? 0 : furnitureBanshiPanel_RectTf->WorldArea().Width();
  // The width follows the stand, not the slide: it counts in full as soon as the stand is set to
  // show, and also while folded. A frame in which nothing changed ends here, so the view is not
  // moved anew each time.
  if (covered == camera->coveredAtRight) return;
  camera->coveredAtRight = std::max(covered, 0.f);
  // The clamp is asked after the new width is stored, and the view glides only if its present x
  // falls outside the range.
  const float x = SceneProperty::camPos().x, within = MoveCam::GetClampXFun(x);
  if (within != x) camera->Move2X(within, kOpenSeconds);
}

void Banshi_Furniture::CoverRoom(bool covers) {
  // Inside the tray's rounded rim and its shadow, where every pixel of it is opaque, in the canvas's units.
  constexpr float kOpaqueInset = 40;
  // Without a body, or with it out of sight, the canvas stays null and nothing is covered this
  // frame.
  const Ref<Node> body = furnitureBanshiPanel_RectTf ? furnitureBanshiPanel_RectTf->node().Find("body") : nullptr;
  Ref<Canvas> canvas = covers && body && body->ActiveInHierarchy() ? node().GetAbove<Canvas>() : nullptr;
  // The outermost canvas draws those within it, and it is the one that takes a turn among the place's renderers.
  for (Ref<Node> above = canvas ? canvas->node().Parent() : nullptr; above; above = above->Parent()) {
    if (const Ref<Canvas> outer = above->Get<Canvas>()) canvas = outer;
  }
  // A faded or missing tray must not count as cover, or the room beneath would be left undrawn
  // where it can still be seen.
  if (!canvas || !IsSolid(*body, canvas->node())) return;
  UiRect& rect = body->Require<UiRect>();
  const Rect world = rect.WorldArea();
  // World size over rect size is world units per canvas unit. A tray 800 wide that measures 8 in
  // the world gives 0.01, so the inset of 40 becomes 0.4.
  const Vec2 inset = kOpaqueInset * world.Size() / rect.Size();
  const Vec2 low(canvas->node().ToLocal(Vec3(world.min + inset, 0)));
  const Vec2 high(canvas->node().ToLocal(Vec3(world.max - inset, 0)));
  // The corners are sorted again because a mirrored canvas would swap them on the way into its
  // local space.
  ScenePainter::Cover(*canvas, {glm::min(low, high), glm::max(low, high)});
}

void Banshi_Furniture::OnDoneLoading() {
  const bool furnished = IsFurnRoom(MyGlobal::activeRoomType()) && FurnRoomBase::Instance();
  // The board switches itself off in other places but stays registered, and this same handler
  // switches it on again in the next furnished one.
  node().SetActive(furnished);
  if (furnished) RestoreFromRoom();
}

// Does nothing until the room has a record. What is passed on is the live record, not a copy,
// which matters for the order of steps in `ResetTitle`.
void Banshi_Furniture::RestoreFromRoom() {
  const Ref<FurnRoomBase> room = FurnRoomBase::Instance();
  if (!room || !room->furnTiTle) return;
  FurnSceneTiTle& kept = *room->furnTiTle;
  ResetTitle(kept.StartFurnTitleType, kept.StartFurnOptionType, kept.FurnOptionPos, kept.FurnTitleList);
  UpdateFullPanel();
}

void Banshi_Furniture::DecShowHideBtn(const Args& args) {
  // Outside furnished rooms the board must stay off, so a panel closing there must not bring it
  // back. The first argument is true when the other panel opens, which hides the board.
  if (!IsFurnRoom(MyGlobal::activeRoomType()) || args.empty()) return;
  node().SetActive(!args.Get<bool>(0));
}

// Gives null for a tab that has not been chosen yet; it makes nothing.
Ref<Banshi_Furniture_Content> Banshi_Furniture::ContentOf(FurnTitleType title) const {
  const auto found = furnitureContent.find(title);
  return found == furnitureContent.end() ? nullptr : found->second;
}

// ---- sliding

void Banshi_Furniture::ShowHideTitlePanel(bool isShow, float duration, float delay) {
  // Barred until the strip's tween has run out, delay included; its callback lifts the bar.
  furniture_Btn_CanClick = false;
  if (!isShow && initFurnTitleType) {
    // The open list of the tab records where it was scrolled.
    if (const Ref<Banshi_Furniture_Content> content = ContentOf(startFurnTitleType))
      content->onSwitchOption(FurnOptionType::guodu, -9999.f);
  }
  // With no strip there is no tween to lift the bar, so it is lifted at once.
  if (!furnTitle) {
    furniture_Btn_CanClick = true;
    return;
  }
  furnTitle->ShowHideTitle(isShow, duration, delay, [this] { furniture_Btn_CanClick = true; });
}

void Banshi_Furniture::ShowHideBanshiPanel(BanshiPanelShowType type, float duration) {
  banOpenClose_Btn_CanClick = false;
  // The stand is the destination, set before the slide starts; `LateUpdate` and the buttons go by
  // it while the panel is still moving.
  banshiPanel_showType = type;
  if (!furnitureBanshiPanel_RectTf) return;
  // Switched on before the slide so that it is seen coming in. The way out is the reverse:
  // `EndSlide` switches it off at the end.
  if (type == BanshiPanelShowType::show) furnitureBanshiPanel_RectTf->node().SetActive(true);
  const float x = type == BanshiPanelShowType::show       ? kShowX
                  : type == BanshiPanelShowType::halfShow ? kHalfShowX
                                                          : kHideX;
  // Tween and waiting routine are both replaced. Otherwise the end of an earlier slide could lift
  // the button bar in the middle of a new one.
  slideTween.Kill();
  slideTween = Tweens::AnchorMoveX(*furnitureBanshiPanel_RectTf, x, duration);
  slideEnd.Stop();
  slideEnd = Routines::Start(*this, EndSlide(duration));
}

Task Banshi_Furniture::EndSlide(float duration) {
  // On the real clock, so that a slowed game does not keep the buttons waiting.
  co_await RealSeconds(duration);
  // The panel is switched off only when it ended away; folded, it must stay on so that its edge
  // and fold button can be reached.
  if (banshiPanel_showType == BanshiPanelShowType::hide && furnitureBanshiPanel_RectTf)
    furnitureBanshiPanel_RectTf->node().SetActive(false);
  banOpenClose_Btn_CanClick = true;
}

void Banshi_Furniture::SetArrow(const SpritePtr& sprite) {
  if (arrowImg && sprite) arrowImg->sprite = sprite;
}

void Banshi_Furniture::ChangeFurnitureImg(const SpritePtr& sprite) {
  if (!furnShowBtn) return;
  Node& button = furnShowBtn->node();
  // A change still running is dropped, so two quick changes do not both work on the button's
  // scale. The picture is swapped at scale zero, where the change is not seen, and the button then
  // springs back.
  editImgTween.Kill();
  editImgTween = Sequence(*this)
                     .Append(Tweens::Scale(button, 0, 0.1f))
                     .AppendCallback([this, sprite] { furnShowBtn->node().Require<Image>().sprite = sprite; })
                     .Append(Tweens::Scale(button, 1, 0.3f).SetEase(Ease::OutBack));
}

// ---- the buttons

void Banshi_Furniture::Furniture_BtnClick() {
  // Both bars must be lifted. After opening, the slide ends at 0.5 s but the strip, which waits
  // 0.5 s first, at 1 s, so a second press counts only from then.
  if (!furniture_Btn_CanClick || !banOpenClose_Btn_CanClick) return;
  // A folded board counts as open here, so the button ends decorating from either stand.
  if (banshiPanel_showType != BanshiPanelShowType::hide) {
    // Set before closing, so that a piece let go in the course of it cannot unfold the board
    // again.
    CanNoOpen = true;
    ClosedFurnitureBanshi();
    MyFlurry::LogEvent("我的家完成按钮的点击次数");
  } else {
    CanNoOpen = false;
    OpenFunitureBanShi(kOpenSeconds);
    MyFlurry::LogEvent("我的家编辑按钮的点击次数");
  }
}

void Banshi_Furniture::OpenFuniture() { OpenFunitureBanShi(kOpenSeconds); }

// Passing the duration as the strip's delay too makes the strip grow only once the board is in.
// The count of pieces is looked at afresh, as the room may have filled or emptied since.
void Banshi_Furniture::OpenFunitureBanShi(float duration) {
  if (const Ref<UI_SelectFloorBtn> floors = GameUI::SelectRoomBtn()) floors->node().SetActive(false);
  ChangeFurnitureImg(doneSpr);
  ShowHideTitlePanel(true, duration, duration);
  ShowHideBanshiPanel(BanshiPanelShowType::show, duration);
  SetArrow(openSpr);
  HideSceneChara();
  UpdateFullPanel();
  if (const Ref<Component> back = GameUI::backBtn<Component>()) back->node().SetActive(false);
  if (hintPanel) hintPanel->ShowFurnitureHintBtn(duration);
  // Sends ToggleFurnPanel and sets the editing flag.
  FurnitureGlobal::Instance().SetEditing(true);
  InterAnimBan::Instance().HideBan();
}

void Banshi_Furniture::ClosedFurnitureBanshi() {
  ChangeFurnitureImg(editSpr);
  ShowHideTitlePanel(false, kOpenSeconds, kCloseTitleDelay);
  if (const Ref<UI_SelectFloorBtn> floors = GameUI::SelectRoomBtn()) floors->node().SetActive(true);
  if (const Ref<Component> back = GameUI::backBtn<Component>()) back->node().SetActive(true);
  if (hintPanel) hintPanel->HideFurnitureHintBtn(kOpenSeconds);
  ShowHideBanshiPanel(BanshiPanelShowType::hide, kOpenSeconds);
  // Leaving takes away whatever is still held or floating, and sends ToggleFurnPanel.
  FurnitureGlobal::Instance().SetEditing(false);
  SetArrow(openSpr);
  // Touches and the panels' events are both shut off until `FinishClosing` gives them back, so
  // nothing can be moved or pressed while the room is being saved.
  TouchFrame::SetAllTouchCanUse(false);
  GameUI::eventSystem().SetEnabled(false);
  Routines::Start(*this, FinishClosing());
}

// Runs for `kShowCharaDelay` plus `kFramesAfterSave` frames. Whoever was hidden returns only after
// the save call, and the event at the end is sent when they are back in the room.
Task Banshi_Furniture::FinishClosing() {
  co_await Seconds(kShowCharaDelay);
  // The floor's picture is taken by the floor module a second after decorating ends.
  SaveManager::SaveData(false, [] {});
  co_await Frames(kFramesAfterSave);
  TouchFrame::SetAllTouchCanUse(true);
  GameUI::eventSystem().SetEnabled(true);
  ShowSceneChara();
  EventManager::Send(EventID::furn_WaterAddchara);
}

void Banshi_Furniture::OpenClose_BtnClick() {
  MyFlurry::LogEvent("我的家板式收起打开按钮的点击次数");
  // The press is logged even when it is barred. From the hidden stand neither branch below
  // applies, so this button cannot start decorating.
  if (!furniture_Btn_CanClick || !banOpenClose_Btn_CanClick) return;
  if (banshiPanel_showType == BanshiPanelShowType::halfShow) {
    SetArrow(openSpr);
    ShowHideTitlePanel(true, kOpenSeconds, kUnfoldTitleDelay);
    ShowHideBanshiPanel(BanshiPanelShowType::show, kOpenSeconds);
  } else if (banshiPanel_showType == BanshiPanelShowType::show) {
    SetArrow(CloseSpr);
    ShowHideTitlePanel(false, kOpenSeconds, kCloseTitleDelay);
    ShowHideBanshiPanel(BanshiPanelShowType::halfShow, kOpenSeconds);
  }
}

// Unlike the fold button, this does not look at the button bars: a piece may leave the board while
// it is still sliding, and the new slide replaces the old.
void Banshi_Furniture::OpenClose_BtnClick1(bool canOpen) {
  if (!FurnitureGlobal::Instance().IsEditing()) return;
  if (!canOpen) {
    // Cleared even when the board is already folded, so that the release that follows a drag is
    // free to unfold it.
    CanNoOpen = false;
    if (banshiPanel_showType != BanshiPanelShowType::show) return;
    SetArrow(CloseSpr);
    ShowHideTitlePanel(false, kOpenSeconds, kCloseTitleDelay);
    ShowHideBanshiPanel(BanshiPanelShowType::halfShow, kOpenSeconds);
    return;
  }
  if (CanNoOpen || banshiPanel_showType != BanshiPanelShowType::halfShow) return;
  SetArrow(openSpr);
  ShowHideTitlePanel(true, kOpenSeconds, kUnfoldTitleDelay);
  ShowHideBanshiPanel(BanshiPanelShowType::show, kOpenSeconds);
}

void Banshi_Furniture::SetScrollCanUse(bool canUse) {
  if (const Ref<Banshi_Furniture_Content> content = ContentOf(startFurnTitleType)) content->SetScrollCanUse(canUse);
  // Only the freeze folds. Thawing the list does not unfold the board; that comes with the
  // release, through `onReleaseFromBoard`.
  if (!canUse) OpenClose_BtnClick1(false);
}

// ---- tabs and their lists

void Banshi_Furniture::OnSwitchTitle(FurnTitleType title) {
  Ref<Banshi_Furniture_Content> content = ContentOf(title);
  if (!content) {
    const int id = ContentIdOf(title);
    if (id == 0) {
      Log::Error("没有这个标签{}对应的content的baseId", EnumName(title));
      return;
    }
    const Ref<Node> parent = contents ? contents : Ref<Node>(&node());
    const Ref<Node> made = SpawnManager::CreateObject_Temp(id, parent).obj;
    if (!made) return;
    made->SetLocalPosition(Vec3(0));
    if (const Ref<UiRect> rect = made->Get<UiRect>()) rect->SetAnchoredPosition(Vec2(0));
    content = made->Get<Banshi_Furniture_Content>();
    if (!content) return;
    // Stored before `Init`, so that `ContentOf` already finds it while it sets itself up. From now
    // on it is reused, and only switched on and off.
    furnitureContent[title] = content;
    content->Init(*this);
  }
  for (const auto& [each, other] : furnitureContent) {
    if (other) other->node().SetActive(false);
  }
  // The list being left is asked to record its scrolling. `ResetTitle` holds the flag down during
  // a restore, as the former list may belong to another room and its position would overwrite what
  // was just restored.
  if (initFurnTitleType && FurnTitleType_ != FurnTitleType::guodu) {
    if (const Ref<Banshi_Furniture_Content> before = ContentOf(FurnTitleType_))
      before->onSwitchOption(FurnOptionType::guodu, -9999.f);
  }
  content->node().SetActive(true);
  content->ResetTitle();
}

void Banshi_Furniture::OnSwitchOptionTitle(FurnOptionType option, FurnTitleType title, bool isCurrent, float pos) {
  // The position is kept for any list that reports, but the tab's own list changes only when the
  // report says it is the current one.
  PosList[option] = pos;
  if (isCurrent && title != FurnTitleType::guodu) FurnTitleList[title] = option;
  // The room keeps them with its record.
  if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance(); room && room->furnTiTle) {
    room->furnTiTle->FurnOptionPos = PosList;
    room->furnTiTle->FurnTitleList = FurnTitleList;
    room->furnTiTle->StartFurnTitleType = startFurnTitleType;
    // A tab that is reporting as it is left no longer equals `startFurnTitleType`, so it does not
    // replace the list the room will open with.
    if (isCurrent && title == startFurnTitleType) room->furnTiTle->StartFurnOptionType = option;
    // The scene's record holds its own copy for each room type, so it is renewed at each report.
    if (room->sceneTitle) room->sceneTitle->furnSceneTiTle[MyGlobal::activeRoomType()] = *room->furnTiTle;
  }
}

void Banshi_Furniture::ResetTitle(FurnTitleType title, FurnOptionType option,
                                  OrderedMap<FurnOptionType, float>& posList,
                                  OrderedMap<FurnTitleType, FurnOptionType>& titleList) {
  // Both maps are copied before `onSwitchTitle` is raised below: the lists may answer it at once,
  // and `OnSwitchOptionTitle` then writes the board's maps over the very record these references
  // come from.
  PosList = posList;
  // The floor list always opens on the wall's.
  if (option == FurnOptionType::roller_floor) option = FurnOptionType::roller_wall;
  // A list never scrolled gets an entry at 0, so later lookups find one.
  if (!PosList.Find(option)) PosList[option] = 0;
  // A tab that the tables no longer fill gives way to the first that they do.
  if (!HasRows(title)) {
    // The order of this list is the order of preference: with the bathroom empty and furniture
    // filled, furniture is chosen. If none has rows, the title stays as it was given.
    for (const FurnTitleType each : {FurnTitleType::furniture, FurnTitleType::bedRoom, FurnTitleType::kitchen,
                                     FurnTitleType::decorate, FurnTitleType::bathRoom, FurnTitleType::roller}) {
      if (HasRows(each)) {
        title = each;
        break;
      }
    }
  }
  startFurnTitleType = title;
  FurnTitleList = titleList;
  // Down only while the event runs. Afterwards there is no former tab, so `guodu` is set before
  // the flag goes up again.
  initFurnTitleType = false;
  onSwitchTitle(title);
  FurnTitleType_ = FurnTitleType::guodu;
  initFurnTitleType = true;
  initAA();
}

void Banshi_Furniture::MarkNewFurniture(std::string fragment) { FurnitureGlobal::Instance().AddFunrType(fragment); }

// ---- the room-full rule

void Banshi_Furniture::UpdateFullPanel() {
  const Ref<FurnRoomBase> room = FurnRoomBase::Instance();
  if (!room) return;
  // The room is full at the limit itself, not one past it. The entries are only hidden, so they
  // return as soon as a piece is taken away.
  const bool full = room->PieceCount() >= FurnitureGlobal::maxFurnitureCountEachScene;
  if (roomFullPanel) roomFullPanel->SetActive(full);
  if (contents) contents->SetActive(!full);
}

// ---- who is hidden while decorating

void Banshi_Furniture::HideSceneChara() {
  const Ref<IDrawer> drawer = IDrawer::Main();
  if (drawer) drawer->CloseBanShi(0.2f, 0.1f);
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  if (!room) return;
  for (const Ref<IChara>& chara : SpawnManager::GetAllUsingEntity<IChara>()) {
    const Ref<Component> body = chara.As<Component>();
    // Whoever is outside this room or already switched off is left alone and not listed, so
    // `ShowSceneChara` does not bring out someone who was hidden for another reason.
    if (!body || !body->node().IsInside(*room) || !body->node().ActiveSelf()) continue;
    // A character under a finger is let go first, so that no touch keeps hold of a body that is
    // switched off.
    if (const Ref<ITouchItem> held = chara.As<ITouchItem>()) TouchFrame::RemoveTouchItem_Up(*held, true);
    body->node().SetActive(false);
    SpawnManager::CreatEffect(kCharaPuff, {}, body->node().Position());
    hiddenCharas.push_back(body->node());
  }
}

void Banshi_Furniture::ShowSceneChara() {
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  for (const Ref<Node>& body : hiddenCharas) {
    // Whoever went to the drawer meanwhile, with a piece that was taken away, stays there as the drawer has her.
    if (!body || body->IsDoomed() || !room || !body->IsInside(*room)) continue;
    body->SetActive(true);
    SpawnManager::CreatEffect(kCharaPuff, {}, body->Position());
  }
  // The list is emptied even of those passed over, so each hiding is answered once and a second
  // call does nothing.
  hiddenCharas.clear();
}

// ---- the delete tool

bool Banshi_Furniture::IsEditingFurniture() const { return FurnitureGlobal::Instance().IsEditing(); }

// The interface promises a node, so without the tool the board's own stands in for it.
Node& Banshi_Furniture::DelTool() { return furnitureDel ? furnitureDel->node() : node(); }

void Banshi_Furniture::ShowDelTool(float duration) {
  if (furnitureDel) furnitureDel->ShowDelTool(duration);
}

void Banshi_Furniture::HideDelTool(float duration) {
  if (furnitureDel) furnitureDel->HideDelTool(duration);
}

// ---- the strip of tabs

void Banshi_Furniture::ResetBanshi_Furniture() {
  // The board passes its own maps, which are then assigned to themselves: the scroll positions
  // stay while the tab and list change.
  ResetTitle(FurnTitleType::bedRoom, FurnOptionType::bed_bed, PosList, FurnTitleList);
}

void BanFurnTitle::Init(Banshi_Furniture& board) {
  for (const Ref<BanFurn_TitleItem>& tab : node().GetAllBelow<BanFurn_TitleItem>(Search::All)) tab->Init(board);
}

void BanFurnTitle::ShowHideTitle(bool isShow, float duration, float delay, Action done) {
  widthTween.Kill();
  node().SetActive(true);
  // An offer may have ended, or begun, since the strip was last open.
  if (isShow) {
    // Tabs hidden by an earlier refresh have to be among those found, or one whose offer begins
    // could not come back.
    for (const Ref<BanFurn_TitleItem>& tab : node().GetAllBelow<BanFurn_TitleItem>(Search::All)) tab->RefreshOffer();
  }
  // The strip grows out of its right end, by its width's scale rather than its width, so that the tabs in it are
  // never squeezed.
  const float to = isShow ? 1.f : 0.f;
  // With no time to fill, the end state is set at once and the callback runs before this returns.
  // `OnCreate` relies on it to have the strip shut from the start.
  if (duration <= 0 && delay <= 0) {
    node().SetLocalScale({to, 1, 1});
    if (!isShow) node().SetActive(false);
    if (done) done();
    return;
  }
  // The strip is switched off only after it has shrunk, so that the shrinking is seen. The
  // callback comes last, when the strip is in its final state.
  widthTween = Tweens::ScaleX(node(), to, duration).SetDelay(delay).OnComplete(this, [this, isShow, done] {
    if (!isShow) node().SetActive(false);
    if (done) done();
  });
}

// ---- one tab

void BanFurn_TitleItem::Init(Banshi_Furniture& owner) {
  board = owner;
  hintItem = node().Find("hintItem");
  selected = node().Find("selected");
  owner.onSwitchTitle.Add(this, &BanFurn_TitleItem::OnSwitchTitle);
  owner.onSwitchTitleHint.Add(this, &BanFurn_TitleItem::OnSwitchTitleHint);
  CanClick = false;
  RefreshOffer();
  RefreshMark();
}

void BanFurn_TitleItem::RefreshOffer() {
  // The strip lays its tabs out afresh, so a hidden one leaves no gap.
  // Her own designs' tab is offered from the start: with no design yet it holds the cards that lead to the designer.
  bool offered = titleType == FurnTitleType::designFurn || HasRows(titleType);
  // This tab needs rows, a row for its `activityType`, and a date on that row that has not passed.
  // If the row is missing, the tab is hidden.
  if (titleType == FurnTitleType::activity) {
    const FurnData* end = FurnitureGlobal::Instance().furnData().Find(activityType);
    offered = offered && end && !IsPastItsDate(end->time);
  }
  node().SetActive(offered);
}

void BanFurn_TitleItem::RefreshMark() {
  if (!hintItem) return;
  const auto& marked = SaveManager::DataInfo().funrHintItem.furnTitleTypes;
  // The saved list of marked tabs decides, so the mark survives leaving the game until
  // `OnSwitchTitleHint` takes it out.
  hintItem->SetActive(std::ranges::find(marked, titleType) != marked.end());
}

void BanFurn_TitleItem::OnClick() {
  if (CanClick || !board) return;
  if (hintItem) hintItem->SetActive(false);
  MyFlurry::LogEvent(titleType == FurnTitleType::designFurn ? "家具板式DIY按钮的点击次数" : "我的家板式按钮的点击次数");
  // The former tab is kept before it is overwritten, and both are set before the event, whose
  // handler reads them. Going from furniture to kitchen leaves `FurnTitleType_` at furniture and
  // `startFurnTitleType` at kitchen.
  board->FurnTitleType_ = board->startFurnTitleType;
  board->startFurnTitleType = titleType;
  board->onSwitchTitle(titleType);
}

void BanFurn_TitleItem::OnSwitchTitle(FurnTitleType chosen) {
  RefreshMark();
  // Every tab hears each choice, so the one just left frees itself for taps here while the new one
  // bars itself.
  CanClick = chosen == titleType;
  if (selected) selected->SetActive(CanClick);
  // A pulse cut short would leave the tab somewhere between 1 and 1.1, so its size is set back
  // before a new one begins.
  pulse.Kill();
  node().SetLocalScale(Vec3(1));
  if (CanClick) {
    // Two loops back and forth: up to 1.1 in 0.35 s and down to 1 in another 0.35 s.
    pulse = Tweens::Scale(node(), kPulseScale, kPulseSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  }
}

void BanFurn_TitleItem::OnSwitchTitleHint(FurnTitleType title, bool othersMarked) {
  RefreshMark();
  auto& marked = SaveManager::DataInfo().funrHintItem.furnTitleTypes;
  // The tab's mark goes only when the report is about this tab, no other list in it is still
  // marked, and it was marked at all. The last test also spares a save when nothing changes.
  if (title != titleType || othersMarked || std::ranges::find(marked, titleType) == marked.end()) return;
  std::erase(marked, titleType);
  if (hintItem) hintItem->SetActive(false);
  SaveManager::SaveMyDataInfo();
}

// ---- the module

void BoardModule::Start() { EventManager::Register(EventID::DoneLoading, this, &BoardModule::OnDoneLoading); }

void BoardModule::OnDoneLoading() {
  // The board makes itself at the first furnished room; from then on it follows the places by itself.
  if (IsFurnRoom(MyGlobal::activeRoomType()) && FurnRoomBase::Instance() && !Banshi_Furniture::Existing())
    Banshi_Furniture::Instance();
}

void FrunMaxText::Start() {
  if (const Ref<Label> label = node().Get<Label>()) LocaleUtil::SetTextEx(*label, LocalizationKey::FurnMax);
}

}  // namespace tt
