#include "game/menus/shell_phone.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/emojis.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/maker/maker_entrance.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/add_room_flow.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"

namespace tt {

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

bool IsBoardOpening(const Args& args) { return !args.empty() && args.Is<bool>(0) && args.Get<bool>(0); }

void OnClickOf(Component& element, Action click) {
  if (const Ref<Button> button = element.node().Get<Button>()) button->onClick.Add(&element, std::move(click));
}

}  // namespace

// ---- the phone

void ShellPhone::Start() {
  current = *this;
  if (!phoneRTf) phoneRTf = node().FindDeep("phonePanel");
  if (!shellBtn) shellBtn = node().FindDeep("shellBtn")->Get<Button>();
  if (!darkBtn) darkBtn = node().FindDeep("dark")->Get<Button>();
  shellArrow = shellBtn->node().FindDeep("arrow");
  shellRedDot = shellBtn->node().FindDeep("redDot");
  darkImage = darkBtn->node().Get<Image>();

  EventManager::Register(EventID::DoneLoading, this, &ShellPhone::DoneLoadingInit);
  EventManager::Register(EventID::DoneLoading, this, &ShellPhone::OnDoneLoading);
  EventManager::Register(EventID::StartLoading, this, &ShellPhone::OnStartLoading);
  for (const EventID board : {EventID::ToggleFurnPanel, EventID::OnToggleBlueprintUI, EventID::onOpenCloseRenBan,
                              EventID::onOpenCloseBagBan}) {
    EventManager::Register(board, this, [this](const Args& args) { DecShowHideBtn(IsBoardOpening(args)); });
  }
  EventManager::Register(EventID::ShowAddFurnBtn, this, &ShellPhone::OnShowAddFurnBtn);
  EventManager::Register(EventID::PlayAdd, this, &ShellPhone::OnPlayAdd);
  shellBtn->onClick.Add(this, &ShellPhone::ShellBtnClick);
  darkBtn->onClick.Add(this, [this] { ShowHidePhonePanel(false, kFallSeconds); });

  darkBtn->interactable = false;
  if (darkImage) darkDefFade = darkImage->color.a;
  darkBtn->node().SetActive(false);
  phoneRTf->SetActive(false);
  phoneRTf->Require<UiRect>().SetAnchoredPosition({0, kHiddenY});
  if (shellRedDot) shellRedDot->SetActive(false);
  OnDoneLoading();
}

void ShellPhone::OnDestroy() {
  if (current.get() == this) current = {};
}

void ShellPhone::DoneLoadingInit() {
  if (MyGlobal::activeRoomType() != RoomNameType::SelectRoom) return;
  EventManager::UnRegister(EventID::DoneLoading, this, &ShellPhone::DoneLoadingInit);
  for (IShellPhoneElement* element : Elements()) element->Init(*this);
}

std::vector<IShellPhoneElement*> ShellPhone::Elements() {
  std::vector<IShellPhoneElement*> elements;
  for (const Ref<IShellPhoneElement>& element : node().GetAllBelow<IShellPhoneElement>(Search::All)) {
    elements.push_back(element.get());
  }
  return elements;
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
  for (Tween* tween : {&phoneMoveYTween, &arrowRotateTween, &darkFadeTween}) tween->Kill();
  // Until the phone has arrived, a second press is not heard.
  SetClickable(false);
  UiRect& phone = phoneRTf->Require<UiRect>();
  if (isShow) {
    phoneRTf->SetActive(true);
    darkBtn->node().SetActive(true);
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
}

void ShellPhone::OnStartLoading() {
  if (isShowed) ShowHidePhonePanel(false, kFallSeconds);
  shellBtnScaleTween.Kill();
  // In her furnished home the building board has the corner.
  shellBtn->node().SetLocalScale(Vec3(DontDestory::Instance().nextRoomName == RoomNameType::Furn_Home ? 0 : 1));
}

void ShellPhone::DecShowHideBtn(bool isBoardOpen) {
  const bool hidden = isBoardOpen || MyGlobal::activeRoomType() == RoomNameType::Furn_Home;
  ScaleShellBtn(hidden ? 0 : 1, kButtonSeconds);
}

void ShellPhone::ScaleShellBtn(float scale, float seconds) {
  shellBtnScaleTween.Kill();
  shellBtnScaleTween = Tweens::Scale(shellBtn->node(), scale, seconds);
}

void ShellPhone::OnPlayAdd() {
  if (isShowed) ShowHidePhonePanel(false, kFallSeconds);
  ScaleShellBtn(0, kButtonSeconds);
}

void ShellPhone::OnShowAddFurnBtn() {
  const Ref<MoveCam> camera = MoveCam::Existing();
  const Ref<IAddRoomFlow> building = camera ? camera->addRoom.flow : Ref<IAddRoomFlow>();
  if (MyGlobal::activeRoomType() != RoomNameType::SelectRoom || (building && building->isShow)) return;
  ScaleShellBtn(1, kButtonSeconds);
}

void ShellPhone::OnUpdateRedDot(IShellPhoneElement& elem, bool isShow) {
  if (isShow) {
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
  if (const Ref<ShellPhone> phone = ShellPhone::instance()) phone->ShowHidePhonePanel(false, 0);
  if (MyGlobal::activeRoomType() == RoomNameType::SelectRoom) return Se_EnterMakeBtn::EnterFromHub(tarRoom);
  DontDestory::ShowMakeCharaFakeLoading([] { Se_EnterMakeBtn::OpenCounted(&Se_EnterMakeBtn::OpenMakeMermaidUI); });
}

void SPh_HomeBtn::Init(ShellPhone&) {
  OnClickOf(*this, [this] { OnClick(); });
  EventManager::Register(EventID::DoneLoading, this, &SPh_HomeBtn::OnDoneLoading);
  OnDoneLoading();
}

void SPh_HomeBtn::OnDoneLoading() { node().SetActive(!IsFurnRoom(MyGlobal::activeRoomType())); }

void SPh_HomeBtn::OnClick() {
  MyFlurry::LogEvent("手机我的家按钮的点击次数");
  PlayClickSound();
  if (!DontDestory::LoadScene(tarRoom, true)) return;
  if (const Ref<ShellPhone> phone = ShellPhone::instance()) phone->ShowHidePhonePanel(false, 0);
}

void SPh_SettingBtn::Init(ShellPhone&) {
  OnClickOf(*this, [] {
    MyFlurry::LogEvent("设置按钮的点击次数");
    GameUI::ShowUI(UIPanelEnum::UI_SettingAudio);
  });
}

void SPh_RewardBtn::Init(ShellPhone&) { node().SetActive(false); }

void EnterTaskCall::Init(ShellPhone&) {
  OnClickOf(*this, [] { GameUI::ShowUI(UIPanelEnum::UI_TaskCall); });
}

}  // namespace tt
