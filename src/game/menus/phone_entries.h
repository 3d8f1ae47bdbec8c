#pragma once

// The phone's entries for the creative features: designing furniture, designing clothes and the social pages, and the
// blueprint button of her furnished homes. Each shows only where its feature is there to open.

#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/menus/shell_phone.h"

namespace tt {

namespace PhoneEntries {
/// Whether the game has a panel of this kind to show.
bool HasPanel(UIPanelEnum panelType);
/// Whether the settings give the game a social page to open.
bool HasSocialPage();
}  // namespace PhoneEntries

/// The furniture designer. It greys out at the most designs that she may keep.
class SPh_DesignFurnBtn : public Component, public IShellPhoneElement {
 public:
  COMPONENT(SPh_DesignFurnBtn, Component)

  static constexpr std::string_view kRedDotKey = "diyFurnBtn";
  static constexpr int kMaxDesigns = 20;

  void Init(ShellPhone& shellPhone) override;
  void OnDoneLoading();
  void RefreshDesignFurn();
  void OpenDesignFurn();

 private:
  Ref<ShellPhone> shellPhone;
  Ref<Node> redDot;
};

/// The clothes designer, on a garment drawn at random.
class SPh_DiyClothesBtn : public Component, public IShellPhoneElement {
 public:
  COMPONENT(SPh_DiyClothesBtn, Component)

  static constexpr std::string_view kRedDotKey = "diyClothesBtn";
  /// The designer's garments.
  static constexpr int kGarments = 6;

  void Init(ShellPhone& shellPhone) override;
  void OnDoneLoading();

 private:
  void OnClick();

  Ref<ShellPhone> shellPhone;
  Ref<Node> redDot;
};

/// The social pages, with their rewards; only when the settings give the game an address there.
class SPh_SocialShareBtn : public Component, public IShellPhoneElement {
 public:
  COMPONENT(SPh_SocialShareBtn, Component)

  void Init(ShellPhone& shellPhone) override;
  void DoneLoading();

 private:
  void OnClick();

  Ref<Node> redDot;
};

/// The blueprints of her furnished home, in her own furnished homes only.
class Se_BlueprintBtn : public Component {
 public:
  COMPONENT(Se_BlueprintBtn, Component)

  static constexpr float kScaleSeconds = 0.3f;

  void Start() override;
  void DoneLoading();
  void DecShowHideBtn(bool isPanelOpen);

 private:
  Tween scaleTween;
};

}  // namespace tt
