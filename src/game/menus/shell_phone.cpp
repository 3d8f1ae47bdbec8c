/*
 * Drives the phone that slides up over a place, with its backdrop, shell button, red dot and the
 * separate sliding list of homes. The first place after the title hooks up the entries; from then
 * on each rise fits the active ones to the screen before the phone moves. The shell button and
 * backdrop ignore presses while it slides, until the tween completes. Lowering the phone also
 * sends the list of homes away, so the list is opened after the phone has been told to go down.
 * The shell button is hidden in two independent ways: LateUpdate switches its node, while boards
 * and the list change its scale.
 */
#include "game/menus/shell_phone.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/emojis.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/maker_entrance.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/add_room_flow.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(PhoneAppsLayout);
DEFINE_TYPE(ShellPhone);
DEFINE_TYPE(SPh_EnterMakeBtn);
DEFINE_TYPE(SPh_HomeBtn);
DEFINE_TYPE(SPh_SettingBtn);
DEFINE_TYPE(SPh_RewardBtn);
DEFINE_TYPE(EnterTaskCall);

namespace {

constexpr Vec3 kArrowUp{0, 0, 0}, kArrowDown{0, 0, 180};
/// The backdrop and the arrow are there a little before the phone.
constexpr float kDarkHeadStart = 0.3f, kArrowHeadStart = 0.2f;

// Touches in the place and events of the UI go off and on together; whoever turns them off must
// see that they come on again.
void SetInputOn(bool on) {
  TouchFrame::SetAllTouchCanUse(on);
  GameUI::eventSystem().SetEnabled(on);
}

// Sent without arguments, or with a first one that is not a bool, the event counts as a closing.
bool IsBoardOpening(const Args& args) { return !args.empty() && args.Is<bool>(0) && args.Get<bool>(0); }

void OnClickOf(Component& element, Action click) {
  if (const Ref<Button> button = element.node().Get<Button>()) button->onClick.Add(&element, std::move(click));
}

}  // namespace

// ---- the phone

void ShellPhone::Start() {
  current = *this;
  // What is not assigned yet is found by name. The phone, the shell button and the backdrop must
  // exist, as they are used unchecked below; the homes panel, the arrow, the dot and the apps may
  // be missing.
  if (!phoneRTf) phoneRTf = node().FindDeep("phonePanel");
  if (!shellBtn) shellBtn = node().FindDeep("shellBtn")->Get<Button>();
  if (!darkBtn) darkBtn = node().FindDeep("dark")->Get<Button>();
  if (!addFurnPanel) addFurnPanel = node().FindDeep("AddRoomPanel");
  shellArrow = shellBtn->node().FindDeep("arrow");
  shellRedDot = shellBtn->node().FindDeep("redDot");
  darkImage = darkBtn->node().Get<Image>();
  apps = phoneRTf->FindDeep("apps");
  if (apps) {
    // Size and column count are kept here, once, because FitApps overwrites both; read later, each
    // fit would start from the result of the last one.
    appsScreen = apps->Require<UiRect>().Size();
    if (const Ref<PhoneAppsLayout> grid = apps->Get<PhoneAppsLayout>()) appsColumns = grid->columns;
  }

  EventManager::Register(EventID::DoneLoading, this, &ShellPhone::DoneLoadingInit);
  EventManager::Register(EventID::DoneLoading, this, &ShellPhone::OnDoneLoading);
  EventManager::Register(EventID::StartLoading, this, &ShellPhone::OnStartLoading);
  for (const EventID board : {EventID::ToggleFurnPanel, EventID::OnToggleBlueprintUI, EventID::onOpenCloseRenBan,
                              EventID::onOpenCloseBagBan}) {
    EventManager::Register(board, this, [this](const Args& args) { DecShowHideBtn(IsBoardOpening(args)); });
  }
  EventManager::Register(EventID::ShowAddFurnBtn, this, &ShellPhone::ShowHideAddFurnPanel1);
  EventManager::Register(EventID::PlayAdd, this, &ShellPhone::ShowHideAddFurnPanel);
  shellBtn->onClick.Add(this, &ShellPhone::ShellBtnClick);
  darkBtn->onClick.Add(this, [this] { ShowHidePhonePanel(false, kFallSeconds); });

  darkBtn->interactable = false;
  if (darkImage) darkDefFade = darkImage->color.a;
  darkBtn->node().SetActive(false);
  phoneRTf->SetActive(false);
  phoneRTf->Require<UiRect>().SetAnchoredPosition({0, kHiddenY});
  if (addFurnPanel) {
    addFurnPanel->SetActive(false);
    UiRect& panel = addFurnPanel->Require<UiRect>();
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, kAddFurnHiddenY});
  }
  if (shellRedDot) shellRedDot->SetActive(false);
  OnDoneLoading();
}

void ShellPhone::OnDestroy() {
  // A phone that has been succeeded by another must not clear the newer one.
  if (current.get() == this) current = {};
}

void ShellPhone::DoneLoadingInit() {
  // Play always comes through the hub first; but a game that comes straight into another place must not show entries
  // that nobody has hooked up, so the first place after the title will do.
  if (MyGlobal::activeRoomType() == RoomNameType::StartRoom) return;
  // Dropped at the first run, since a second Init would add the entries' click handlers again.
  EventManager::UnRegister(EventID::DoneLoading, this, &ShellPhone::DoneLoadingInit);
  for (IShellPhoneElement* element : Elements()) element->Init(*this);
  // Comes after the Inits, which switch some entries off, because only active entries are counted.
  FitApps();
}

std::vector<IShellPhoneElement*> ShellPhone::Elements() {
  std::vector<IShellPhoneElement*> elements;
  for (const Ref<IShellPhoneElement>& element : node().GetAllBelow<IShellPhoneElement>(Search::All)) {
    elements.push_back(element.get());
  }
  return elements;
}

Vec2 PhoneAppsLayout::Place(std::vector<Cell>& cells) {
  const int across = std::max(columns, 1);
  const int count = static_cast<int>(cells.size());
  const Vec2 step = cellSize + spacing;
  // With 5 cells in 3 columns this is 5 - 4 % 3 - 1 = 3: cells 3 and 4 form the last row, and its
  // one empty column moves them half a step to the right. A full last row moves by 0, and a lone
  // row is not moved.
  const int lastRowStart = count - (count - 1) % across - 1;
  // The cells that the last row leaves empty, shared out on either side of it.
  const float lastRowShift = count > across ? (across - (count - lastRowStart)) * step.x / 2 : 0;
  Vec2 block(0);
  for (int i = 0; Cell & cell : cells) {
    const Vec2 offset = step * Vec2(i % across, i / across) + Vec2(i >= lastRowStart ? lastRowShift : 0, 0);
    cell.area = {{offset.x, -offset.y - cellSize.y}, {offset.x + cellSize.x, -offset.y}};
    block = glm::max(block, offset + cellSize);
    ++i;
  }
  return block;
}

// The column count with the largest scale wins, capped at 1; the given count is tried first and
// keeps a tie. Take 5 entries of 100 by 100, spacing 20, on a screen of 460 by 100: 4 columns need
// 460 by 220, scale 0.45, while 5 need 580 by 100, scale 0.79, and win. No entries at all are
// measured as one.
PhoneGrid ShellPhone::FitGrid(int count, int columns, Vec2 cell, Vec2 spacing, Vec2 screen) {
  const auto gridOf = [&](int across) {
    PhoneGrid grid{.columns = across};
    const int down = (std::max(count, 1) + across - 1) / across;
    const int wide = std::min(std::max(count, 1), across);
    grid.size = {wide * cell.x + (wide - 1) * spacing.x, down * cell.y + (down - 1) * spacing.y};
    grid.scale = std::min({1.f, screen.x / grid.size.x, screen.y / grid.size.y});
    return grid;
  };
  PhoneGrid best = gridOf(std::max(columns, 1));
  for (int across = 1; across <= count; ++across) {
    if (const PhoneGrid grid = gridOf(across); grid.scale > best.scale) best = grid;
  }
  return best;
}

void ShellPhone::FitApps() {
  const Ref<PhoneAppsLayout> grid = apps ? apps->Get<PhoneAppsLayout>() : Ref<PhoneAppsLayout>();
  if (!grid) return;
  int shown = 0;
  // Counts each entry's own switch, because the phone above them is still inactive when a rise
  // asks for the fit.
  for (const Node* entry : apps->Children()) shown += entry->ActiveSelf();
  const PhoneGrid fit = FitGrid(shown, appsColumns, grid->cellSize, grid->spacing, appsScreen);
  // The grid keeps its drawn sizes and the whole of it is shrunk, so that the pictures, the dots and the margins that
  // a finger may miss by all shrink with it. Hung from its top, it still starts where the screen does.
  apps->Require<UiRect>().SetSize(fit.size);
  apps->SetLocalScale(Vec3(fit.scale, fit.scale, 1));
  grid->columns = fit.columns;
  grid->Invalidate();
}

void ShellPhone::OnDoneLoading() {
  // The title has a settings button of its own, and nothing else that the phone leads to.
  isOnTitle = MyGlobal::activeRoomType() == RoomNameType::StartRoom;
  LateUpdate();
}

void ShellPhone::LateUpdate() {
  if (!emojis) emojis = World::FindComponent<Emojis>(Search::All);
  const bool shown = !isOnTitle && !(emojis && emojis->IsShowed());
  if (shellBtn->node().ActiveSelf() != shown) shellBtn->node().SetActive(shown);
}

void ShellPhone::ShellBtnClick() {
  MyFlurry::LogEvent("手机按钮的点击次数");
  const Ref<MoveCam> camera = MoveCam::Existing();
  if (const Ref<IAddRoomFlow> building = camera ? camera->addRoom.flow : Ref<IAddRoomFlow>();
      building && building->isShow) {
    building->ClearSelectMoveItem();
    // Cleared before the event goes out: ShowHideAddFurnPanel1 hears it, and turns back while a
    // building flow is marked as shown.
    building->isShow = false;
    EventManager::Send(EventID::ShowAddFurnBtn);
  }
  ShowHidePhonePanel(!isShowed, isShowed ? kFallSeconds : kRiseSeconds);
}

void ShellPhone::SetClickable(bool clickable) {
  shellBtn->interactable = clickable;
  darkBtn->interactable = clickable;
}

void ShellPhone::ShowHidePhonePanel(bool isShow, float duration) {
  isShowed = isShow;
  // A slide turned round midway must not be fought over by the tweens of the earlier one, nor
  // ended by its completion.
  for (Tween* tween : {&phoneMoveYTween, &arrowRotateTween, &darkFadeTween}) tween->Kill();
  // Until the phone has arrived, a second press is not heard.
  SetClickable(false);
  UiRect& phone = phoneRTf->Require<UiRect>();
  if (isShow) {
    // Which entries show may have changed with the place.
    FitApps();
    phoneRTf->SetActive(true);
    darkBtn->node().SetActive(true);
    // A rise of 0.5 s gives the backdrop 0.2 s and the arrow 0.3 s; where the head start is longer
    // than the rise, the time is held at 0.
    if (darkImage) darkFadeTween = Tweens::Fade(*darkImage, darkDefFade, std::max(0.f, duration - kDarkHeadStart));
    if (shellArrow)
      arrowRotateTween = Tweens::LocalRotate(*shellArrow, kArrowUp, std::max(0.f, duration - kArrowHeadStart));
    phoneMoveYTween = Tweens::AnchorMoveY(phone, kShownY, duration).SetEase(Ease::OutBack).OnComplete(this, [this] {
      SetClickable(true);
    });
    EventManager::Send(EventID::onOpenCloseShellPhone, true);
    return;
  }
  if (darkImage) darkFadeTween = Tweens::Fade(*darkImage, 0, duration);
  if (shellArrow) arrowRotateTween = Tweens::LocalRotate(*shellArrow, kArrowDown, duration);
  phoneMoveYTween = Tweens::AnchorMoveY(phone, kHiddenY, duration).SetEase(Ease::InSine).OnComplete(this, [this] {
    darkBtn->node().SetActive(false);
    phoneRTf->SetActive(false);
    shellBtn->interactable = true;
    EventManager::Send(EventID::onOpenCloseShellPhone, false);
  });
  // With no time to take, the phone is down before anybody else hears of it.
  if (duration <= 0) phoneMoveYTween.Complete();
  if (isShowAddFurn) {
    SlideAddFurnOut();
    PullCameraBack();
  }
}

void ShellPhone::OnStartLoading() {
  if (isShowed) ShowHidePhonePanel(false, kFallSeconds);
  // The list of homes stands under the phone in every place: it must not come along from the hub.
  if (isShowAddFurn) SlideAddFurnOut();
  shellBtnScaleTween.Kill();
  // In her furnished home the building board has the corner.
  shellBtn->node().SetLocalScale(Vec3(DontDestory::Instance().nextRoomName == RoomNameType::Furn_Home ? 0 : 1));
}

void ShellPhone::DecShowHideBtn(bool isBoardOpen) {
  // In the furnished home a closing board does not bring the button back: even with `isBoardOpen`
  // false the scale goes to 0.
  const bool hidden = isBoardOpen || MyGlobal::activeRoomType() == RoomNameType::Furn_Home;
  ScaleShellBtn(hidden ? 0 : 1, kButtonSeconds);
}

void ShellPhone::ScaleShellBtn(float scale, float seconds) {
  shellBtnScaleTween.Kill();
  shellBtnScaleTween = Tweens::Scale(shellBtn->node(), scale, seconds);
}

void ShellPhone::ShowHideAddFurnPanel() {
  // Must come before `isShowAddFurn` is set, since lowering the phone slides out a list that is
  // marked as shown.
  if (isShowed) ShowHidePhonePanel(false, kFallSeconds);
  if (!addFurnPanel) return;
  addFurnPanel->SetActive(true);
  if (isShowAddFurn) return;
  isShowAddFurn = true;
  ScaleShellBtn(0, kButtonSeconds);
  // Stops a slide-out still under way, whose end would switch off the panel just switched on.
  addFurnMoveYTween.Kill();
  addFurnMoveYTween = Tweens::AnchorMoveY(addFurnPanel->Require<UiRect>(), kAddFurnShownY, kAddFurnInSeconds)
                          .SetEase(Ease::OutBack)
                          .OnComplete(this, [this] {
                            if (!SaveManager::DataInfo().OneAddFrunPanel) StartRoutine(PlayScrollHint());
                          });
}

Task ShellPhone::PlayScrollHint() {
  // A list that is all in view has nothing to hint at.
  const Ref<ScrollView> list = addFurnPanel->GetBelow<ScrollView>(Search::All);
  if (list && list->content) {
    SetInputOn(false);
    co_await Tweens::AnchorMoveY(*list->content, kHintScroll, kHintSeconds);
    co_await Tweens::AnchorMoveY(*list->content, 0, kHintSeconds);
    SetInputOn(true);
  }
  // Kept with the next save of her record.
  SaveManager::DataInfo().OneAddFrunPanel = true;
}

void ShellPhone::ShowHideAddFurnPanel1() {
  const Ref<MoveCam> camera = MoveCam::Existing();
  const Ref<IAddRoomFlow> building = camera ? camera->addRoom.flow : Ref<IAddRoomFlow>();
  // Outside the hub, with no list up, or while a building flow is shown, the event does not close
  // the list.
  if (MyGlobal::activeRoomType() != RoomNameType::SelectRoom || !isShowAddFurn || (building && building->isShow)) {
    return;
  }
  SlideAddFurnOut();
  PullCameraBack();
  ScaleShellBtn(1, kButtonSeconds);
}

void ShellPhone::SlideAddFurnOut() {
  isShowAddFurn = false;
  addFurnMoveYTween.Kill();
  if (!addFurnPanel) return;
  // Out of sight, it is put out, so that it costs the frame nothing.
  addFurnMoveYTween = Tweens::AnchorMoveY(addFurnPanel->Require<UiRect>(), kAddFurnHiddenY, kAddFurnOutSeconds)
                          .SetEase(Ease::InSine)
                          .OnComplete(this, [this] { addFurnPanel->SetActive(false); });
}

void ShellPhone::PullCameraBack() {
  const Ref<MoveCam> camera = MoveCam::Existing();
  const Ref<Node> right = MyGlobal::Instance().rightDownRange;
  // If touches are off already, someone else has turned them off, and the end of this slide would
  // turn them on too early.
  if (!camera || !right || !TouchFrame::Instance().allTouchCanUse) return;
  Node& view = SceneProperty::MainCam()->node();
  const Vec3 at = view.LocalPosition();
  // With the map's right end at 20 and half a screen of 8, a view at 15 goes back to 12, while one
  // at 10 gets 10 as its target and stays.
  const float target = std::min(at.x, right->Position().x - SceneProperty::HalfScreenWidth_World());
  camera->maxX = 0;
  // Within the map already, the view stays, and so does her finger's say.
  if (target >= at.x) return;
  SetInputOn(false);
  // Not bound to this phone, so that input comes back even if the phone is destroyed during the
  // slide.
  Tweens::LocalMove(view, {target, at.y, at.z}, kAddFurnOutSeconds).OnComplete(Forever(), [] { SetInputOn(true); });
}

void ShellPhone::OnUpdateRedDot(IShellPhoneElement& elem, bool isShow) {
  if (isShow) {
    // Repeats are kept: an element that reported true twice holds the dot lit until it has
    // reported false twice. The pointers are compared and never followed, and a false from an
    // element not listed changes nothing.
    redDotElems.push_back(&elem);
  } else if (const auto found = std::ranges::find(redDotElems, &elem); found != redDotElems.end()) {
    redDotElems.erase(found);
  }
  if (shellRedDot) shellRedDot->SetActive(!redDotElems.empty());
}

// ---- its buttons

void SPh_EnterMakeBtn::Init(ShellPhone&) {
  OnClickOf(*this, [this] { OnClick(); });
  // Nobody visits a friend, so the maker is always offered.
  node().SetActive(!UploadDataModule::Instance().isVisitingFriend);
}

void SPh_EnterMakeBtn::OnClick() {
  MyFlurry::LogEvent("手机捏人按钮点击次数");
  PlayClickSound();
  // With 0 seconds the phone is down, and its closing event sent, before the way to the maker
  // begins.
  if (const Ref<ShellPhone> phone = ShellPhone::instance()) phone->ShowHidePhonePanel(false, 0);
  if (MyGlobal::activeRoomType() == RoomNameType::SelectRoom) return Se_EnterMakeBtn::EnterFromHub(tarRoom);
  DontDestory::ShowMakeCharaFakeLoading([] { Se_EnterMakeBtn::OpenCounted(&Se_EnterMakeBtn::OpenMakeMermaidUI); });
}

void SPh_HomeBtn::Init(ShellPhone&) {
  OnClickOf(*this, [this] { OnClick(); });
  EventManager::Register(EventID::DoneLoading, this, &SPh_HomeBtn::OnDoneLoading);
  // Init runs during a DoneLoading, so the state for the present place is set by hand.
  OnDoneLoading();
}

void SPh_HomeBtn::OnDoneLoading() { node().SetActive(!IsFurnRoom(MyGlobal::activeRoomType())); }

void SPh_HomeBtn::OnClick() {
  MyFlurry::LogEvent("手机我的家按钮的点击次数");
  PlayClickSound();
  // When the load is refused, the phone stays up.
  if (!DontDestory::LoadScene(tarRoom, true)) return;
  if (const Ref<ShellPhone> phone = ShellPhone::instance()) phone->ShowHidePhonePanel(false, 0);
}

void SPh_SettingBtn::Init(ShellPhone&) {
  OnClickOf(*this, [] {
    MyFlurry::LogEvent("设置按钮的点击次数");
    GameUI::ShowUI(UIPanelEnum::UI_SettingAudio);
  });
}

// Switched off before FitApps counts, it takes no cell in the grid.
void SPh_RewardBtn::Init(ShellPhone&) { node().SetActive(false); }

void EnterTaskCall::Init(ShellPhone&) {
  OnClickOf(*this, [] { GameUI::ShowUI(UIPanelEnum::UI_TaskCall); });
}

}  // namespace tt
