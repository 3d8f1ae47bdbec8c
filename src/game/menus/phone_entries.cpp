/*
 * Decides where the buttons for designing, social pages and blueprints appear, and what a tap on
 * them does. Each wires its click and events once, in Init or Start, then calls its own loading
 * handler directly, so that its state is right before the next DoneLoading event repeats the
 * check. The two designer buttons also keep a red dot, remembered in Preferences and reported to
 * the phone. A button whose panel has no row in the UI config is hidden, and the designer buttons
 * then return before they register anything.
 */
#include "game/menus/phone_entries.h"

#include "engine/core/random.h"
#include "engine/storage/key_value_file.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/template_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/design/design_furn.h"
#include "game/menus/alert_panel.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/services/native_utils.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(SPh_DesignFurnBtn);
DEFINE_TYPE(SPh_DiyClothesBtn);
DEFINE_TYPE(SPh_SocialShareBtn);
DEFINE_TYPE(Se_BlueprintBtn);

namespace {

/// A button that cannot be used now: it stays, faded to grey, so that she still finds it where it was.
constexpr Color kGreyed{0.6f, 0.6f, 0.6f, 1};

bool IsVisiting() { return UploadDataModule::Instance().isVisitingFriend; }

void OnClickOf(Component& element, Action click) {
  if (const Ref<Button> button = element.node().Get<Button>()) button->onClick.Add(&element, std::move(click));
}

/// A dot on what she has not tried yet, kept until her first tap.
void InitRedDot(IShellPhoneElement& element, ShellPhone& phone, Node& redDot, std::string_view key) {
  // A key that was never written reads as 0, so the dot shows until ClearRedDot stores 1 under it.
  const bool untried = Preferences::Get<int>(key, 0) == 0;
  redDot.SetActive(untried);
  if (untried) phone.OnUpdateRedDot(element, true);
}

void ClearRedDot(IShellPhoneElement& element, ShellPhone* phone, Node* redDot, std::string_view key) {
  // The visible dot doubles as the flag: once it is hidden, later taps neither write the key nor
  // report to the phone again.
  if (!redDot || !redDot->ActiveSelf()) return;
  redDot->SetActive(false);
  Preferences::Set(key, 1);
  if (phone) phone->OnUpdateRedDot(element, false);
}

Ref<Node> RedDotOf(Node& button) { return button.FindDeep("redDot"); }

}  // namespace

bool PhoneEntries::HasPanel(UIPanelEnum panelType) {
  return ConfigManager::GetConfigModels<UIConfigModel>().Find(&UIConfigModel::panelType, panelType) != nullptr;
}

bool PhoneEntries::HasSocialPage() { return SocialUtil::HasAnyPage(); }

// ---- design furniture

void SPh_DesignFurnBtn::Init(ShellPhone& phone) {
  // Without a designer there is nothing to lead to, and no dot to offer.
  if (!PhoneEntries::HasPanel(UIPanelEnum::UI_DesignFurn)) return node().SetActive(false);
  shellPhone = phone;
  redDot = RedDotOf(node());
  if (redDot) InitRedDot(*this, phone, *redDot, kRedDotKey);
  OnClickOf(*this, [this] { OpenDesignFurn(); });
  EventManager::Register(EventID::DoneLoading, this, &SPh_DesignFurnBtn::OnDoneLoading);
  EventManager::Register(EventID::updateDesignedFurnView, this, &SPh_DesignFurnBtn::RefreshDesignFurn);
  OnDoneLoading();
  RefreshDesignFurn();
}

void SPh_DesignFurnBtn::OnDoneLoading() { node().SetActive(!IsVisiting()); }

void SPh_DesignFurnBtn::RefreshDesignFurn() {
  // At the limit the button is only tinted and still takes taps, since a tap then leads to the
  // offer to make room. The updateDesignedFurnView event brings the colour up to date.
  const bool full = UploadDataModule::Instance().playSaveData().designFurnSaveData.size() >= kMaxFurnDesigns;
  if (const Ref<Image> image = node().Get<Image>()) image->color = full ? kGreyed : Color::White();
}

void SPh_DesignFurnBtn::OpenDesignFurn() {
  // Below the limit the dot is cleared and the phone put away before the designer opens. At the
  // limit this block is skipped, so the phone stays up and the dot stays as it was.
  if (UploadDataModule::Instance().playSaveData().designFurnSaveData.size() < kMaxFurnDesigns) {
    MyFlurry::LogEvent("手机设计家具按钮的点击次数");
    ClearRedDot(*this, shellPhone.get(), redDot.get(), kRedDotKey);
    ShellPhone::instance()->ShowHidePhonePanel(false, 0);
  }
  // Full: the newest design may go to make room, with its icon.
  UI_DesignFurn::OpenOrOfferRoom(this);
}

// ---- design clothes

void SPh_DiyClothesBtn::Init(ShellPhone& phone) {
  if (!PhoneEntries::HasPanel(UIPanelEnum::UI_DiyClothesPanel)) return node().SetActive(false);
  shellPhone = phone;
  redDot = RedDotOf(node());
  if (redDot) InitRedDot(*this, phone, *redDot, kRedDotKey);
  OnClickOf(*this, [this] { OnClick(); });
  EventManager::Register(EventID::DoneLoading, this, &SPh_DiyClothesBtn::OnDoneLoading);
  OnDoneLoading();
}

void SPh_DiyClothesBtn::OnDoneLoading() { node().SetActive(!IsVisiting()); }

void SPh_DiyClothesBtn::OnClick() {
  ClearRedDot(*this, shellPhone.get(), redDot.get(), kRedDotKey);
  MyFlurry::LogEvent("手机设计衣服按钮的点击次数");
  ShellPhone::instance()->ShowHidePhonePanel(false, 0);
  DontDestory::ShowDIYClothesPanelFun(Random::Range(0, kGarments), true);
}

// ---- the social pages

void SPh_SocialShareBtn::Init(ShellPhone&) {
  redDot = RedDotOf(node());
  OnClickOf(*this, [this] { OnClick(); });
  EventManager::Register(EventID::DoneLoading, this, &SPh_SocialShareBtn::DoneLoading);
  DoneLoading();
}

void SPh_SocialShareBtn::DoneLoading() {
  // Whether she is visiting can change from one load to the next, so the conditions are tested
  // here on each load and not once in Init.
  node().SetActive(!IsVisiting() && PhoneEntries::HasSocialPage() &&
                   PhoneEntries::HasPanel(UIPanelEnum::UI_SocialSharePanel));
}

void SPh_SocialShareBtn::OnClick() {
  MyFlurry::LogEvent("手机社交关注按钮的点击次数");
  PlayClickSound();
  ShellPhone::instance()->ShowHidePhonePanel(false, 0);
  GameUI::ShowUI(UIPanelEnum::UI_SocialSharePanel);
  // Unlike the designers' dots, this one writes no preference and reports nothing to the phone;
  // the tap just hides the node.
  if (redDot) redDot->SetActive(false);
}

// ---- blueprints

void Se_BlueprintBtn::Start() {
  EventManager::Register(EventID::DoneLoading, this, &Se_BlueprintBtn::DoneLoading);
  for (const EventID opening :
       {EventID::ToggleFurnPanel, EventID::OnToggleBlueprintUI, EventID::onOpenCloseShellPhone}) {
    EventManager::Register(opening, this, [this](const Args& args) {
      // An event without a bool as its first argument counts as a closed panel, which scales the
      // button back to 1.
      DecShowHideBtn(!args.empty() && args.Is<bool>(0) && args.Get<bool>(0));
    });
  }
  OnClickOf(*this, [] {
    MyFlurry::LogEvent("蓝图按钮的点击次数");
    GameUI::ShowUI(UIPanelEnum::UI_BluePrintListPanel);
  });
  DoneLoading();
}

void Se_BlueprintBtn::DoneLoading() {
  // A panel opened in the last place may have shrunk the button to 0, so a new place starts it at
  // full size.
  node().SetLocalScale(Vec3(1));
  const RoomNameType place = MyGlobal::activeRoomType();
  node().SetActive(place != RoomNameType::SelectRoom && IsFurnRoom(place) && !IsVisiting() &&
                   PhoneEntries::HasPanel(UIPanelEnum::UI_BluePrintListPanel));
}

// Hides by scale and not by SetActive, which DoneLoading uses for whether the button belongs in
// the place at all, so the two do not undo each other. The old tween is killed first; otherwise a
// quick open and close would leave two tweens pulling at one scale.
void Se_BlueprintBtn::DecShowHideBtn(bool isPanelOpen) {
  scaleTween.Kill();
  scaleTween = Tweens::Scale(node(), isPanelOpen ? 0 : 1, kScaleSeconds);
}

}  // namespace tt
