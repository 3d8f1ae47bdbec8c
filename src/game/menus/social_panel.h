#pragma once

// The social pages of the game, each of which gives a piece of furniture at her first visit, once she comes back.

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/core/save/my_data_info.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Image;

class UI_SocialSharePanel : public UIBase {
 public:
  COMPONENT(UI_SocialSharePanel, UIBase, sharePanel_tf, showPanel_tf, showRewardImg)
  METHODS(CloseBtnClick, LookBtnClick)

  static constexpr float kGrowSeconds = 1;
  /// The reward's picture grows from this part of its size.
  static constexpr float kGrowFrom = 0.5f;

  /// One network's button on the page.
  struct PlatformItem {
    Ref<Node> tf;
    SharePlatformType platformType{};
    Ref<Button> shareBtn, shareBtn_2;
  };

  void InitAll() override;
  void OnShow(const Args& args) override;
  void CloseBtnClick();
  void LookBtnClick();
  void ShareBtnClick(SharePlatformType platform);
  void ShowReward(SpritePtr sprite);
  /// The reward waits for her to come back to the game.
  bool HasPendingReward() const { return static_cast<bool>(onApplicationFocus); }

  /// Set by every showing; the hub opens the panel by itself only while it is false.
  static inline bool wasOpened_socialSharePanel = false;

  Ref<Node> sharePanel_tf, showPanel_tf;
  Ref<Image> showRewardImg;

 private:
  void SetUp();
  void OnApplicationFocus(bool hasFocus);
  void GiveReward(SharePlatformType platform, std::string loadPath);

  bool isSetUp = false;
  std::vector<PlatformItem> platformItems;
  float showRewardImg_defScale = 1;
  Tween showRewardImg_scaleTween;
  std::function<void()> onApplicationFocus;
};

/// The hub's own way to the social pages, which also opens them by itself at her first return to the hub in a run.
/// Only with a page to open.
class SocialShareBtn : public Component {
 public:
  COMPONENT(SocialShareBtn, Component)

  static constexpr float kScaleSeconds = 0.3f;

  void Start() override;
  void DoneLoading();

 private:
  void OnOpenCloseShellPhone(bool isOpen);

  Tween scaleTween;
};

}  // namespace tt
