/*
 * Opens the social pages and shows a furniture picture for the first visit to each. A tap in
 * ShareBtnClick opens the page at once but only stores the reward as a callback.
 * OnApplicationFocus runs it when the game gets the focus back, which records the network in
 * sharedPlatforms and swaps the page for the reward view. The hub's button shows the panel on a
 * tap or by itself, guided by the static flag that OnShow sets.
 */
#include "game/menus/social_panel.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/device/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/decoration/furniture_global.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/services/native_utils.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UI_SocialSharePanel);
DEFINE_TYPE(SocialShareBtn);

namespace {

// Each value needs a case in NetworkOf, whose fallback leaves open null, and its EnumName must
// match a child of sharePanel, or SetUp passes over it.
constexpr std::array kPlatforms{SharePlatformType::facebook, SharePlatformType::youtube, SharePlatformType::tiktok};

struct Network {
  void (*open)();
  const char* event;
  // Its enum name is the key by which ShareBtnClick finds the picture.
  FurnitureType reward;
};

Network NetworkOf(SharePlatformType platform) {
  switch (platform) {
    case SharePlatformType::facebook:
      return {SocialUtil::OpenFacebook, "FB按钮的点击次数", FurnitureType::share1_wanju};
    case SharePlatformType::youtube:
      return {SocialUtil::OpenYoutube, "YT按钮的点击次数", FurnitureType::share1_chufangdianqi};
    case SharePlatformType::tiktok:
      return {SocialUtil::OpenTikTok, "TT按钮的点击次数", FurnitureType::share1_zhiwujia};
  }
  return {};
}

bool WasRewarded(SharePlatformType platform) { return Contains(SaveManager::DataInfo().sharedPlatforms, platform); }

}  // namespace

void UI_SocialSharePanel::InitAll() {
  Base::InitAll();
  SetUp();
}

void UI_SocialSharePanel::SetUp() {
  // InitAll and OnShow both come here; the flag keeps a second run from adding every click handler
  // again.
  if (std::exchange(isSetUp, true)) return;
  if (!sharePanel_tf) sharePanel_tf = node().FindDeep("sharePanel");
  if (!showPanel_tf) showPanel_tf = node().FindDeep("showPanel");
  if (!showRewardImg) showRewardImg = showPanel_tf->FindDeep("rewardImg")->Get<Image>();
  // Read before any tween touches the scale, because ShowReward ends at it: with 0.8 here, the
  // picture grows from 0.4 to 0.8.
  showRewardImg_defScale = showRewardImg->node().LocalScale().x;
  for (const SharePlatformType platform : kPlatforms) {
    const Ref<Node> tf = sharePanel_tf->Find(EnumName(platform));
    if (!tf) continue;
    PlatformItem item{tf, platform, {}, tf->Get<Button>()};
    if (const Ref<Node> inner = tf->Find("shareBtn")) item.shareBtn = inner->Get<Button>();
    for (const Ref<Button>& button : {item.shareBtn, item.shareBtn_2}) {
      if (button) button->onClick.Add(this, [this, platform] { ShareBtnClick(platform); });
    }
    platformItems.push_back(item);
  }
  App::OnFocus().Add(this, &UI_SocialSharePanel::OnApplicationFocus);
}

void UI_SocialSharePanel::OnShow(const Args& args) {
  Base::OnShow(args);
  SetUp();
  wasOpened_socialSharePanel = true;
  sharePanel_tf->SetActive(true);
  showPanel_tf->SetActive(false);
}

void UI_SocialSharePanel::CloseBtnClick() {
  PlayClickSound();
  Close();
}

void UI_SocialSharePanel::ShareBtnClick(SharePlatformType platform) {
  const Network network = NetworkOf(platform);
  PlayClickSound();
  network.open();
  MyFlurry::LogEvent(network.event);
  // A network already in sharedPlatforms still opens and is logged, but sets up no reward.
  if (WasRewarded(platform)) return;
  const SprData* picture = FurnitureGlobal::Instance().furnSprDataDic().Find(std::string(EnumName(network.reward)));
  // Without its picture the network is not recorded, and a later visit tries again.
  if (!picture) return;
  // The last network tapped is the one rewarded at her return.
  onApplicationFocus = [this, platform, loadPath = picture->loadPath] { GiveReward(platform, loadPath); };
}

void UI_SocialSharePanel::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !onApplicationFocus) return;
  // Emptied before the call, so that one tap gives one reward however often the focus returns.
  std::exchange(onApplicationFocus, nullptr)();
}

void UI_SocialSharePanel::GiveReward(SharePlatformType platform, std::string loadPath) {
  SaveManager::DataInfo().sharedPlatforms.push_back(platform);
  // Saved before the picture shows, so that leaving the game during the reward does not lose the
  // record of it.
  SaveManager::SaveMyDataInfo();
  ShowReward(Assets::Load<Sprite>(loadPath));
}

void UI_SocialSharePanel::ShowReward(SpritePtr sprite) {
  showRewardImg->sprite = std::move(sprite);
  showRewardImg->SetNativeSize();
  showRewardImg->node().SetLocalScale(Vec3(showRewardImg_defScale * kGrowFrom));
  showRewardImg_scaleTween.Kill();
  showRewardImg_scaleTween =
      Tweens::Scale(showRewardImg->node(), showRewardImg_defScale, kGrowSeconds).SetEase(Ease::OutBack);
  sharePanel_tf->SetActive(false);
  showPanel_tf->SetActive(true);
}

void UI_SocialSharePanel::LookBtnClick() {
  PlayClickSound();
  Close();
  EventManager::Send(EventID::onRewardMailGift);
  DontDestory::LoadScene(RoomNameType::Furn_Home, true);
}

// ---- the hub's button

void SocialShareBtn::Start() {
  if (const Ref<Button> button = node().Get<Button>()) {
    button->onClick.Add(this, [] {
      MyFlurry::LogEvent("社交关注按钮的点击次数");
      PlayClickSound();
      GameUI::ShowUI(UIPanelEnum::UI_SocialSharePanel);
    });
  }
  EventManager::Register(EventID::DoneLoading, this, &SocialShareBtn::DoneLoading);
  // A first argument that is absent or not a bool counts as closed, which brings the button back
  // to full size.
  EventManager::Register(EventID::onOpenCloseShellPhone, this, [this](const Args& args) {
    OnOpenCloseShellPhone(!args.empty() && args.Is<bool>(0) && args.Get<bool>(0));
  });
  DoneLoading();
}

void SocialShareBtn::DoneLoading() {
  const bool inHub = MyGlobal::activeRoomType() == RoomNameType::SelectRoom;
  const bool offered = inHub && !UploadDataModule::Instance().isVisitingFriend && SocialUtil::HasAnyPage();
  node().SetActive(offered);
  const RoomNameType from = DontDestory::Instance().lastRoomName;
  // Coming back from Furn_Home, say, opens the panel if nothing has shown it in this run; coming
  // from StartRoom, or with no former room, does not.
  if (offered && from != RoomNameType::None && from != RoomNameType::StartRoom &&
      !UI_SocialSharePanel::wasOpened_socialSharePanel) {
    GameUI::ShowUI(UIPanelEnum::UI_SocialSharePanel);
  }
}

void SocialShareBtn::OnOpenCloseShellPhone(bool isOpen) {
  // If the phone closes while the button is still shrinking, two tweens would otherwise pull the
  // scale towards 0 and 1 at once.
  scaleTween.Kill();
  scaleTween = Tweens::Scale(node(), isOpen ? 0 : 1, kScaleSeconds);
}

}  // namespace tt
