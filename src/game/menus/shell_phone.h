#pragma once

// The shell phone: the menu over every place but the title. A shell button brings the phone up over a dark backdrop,
// and the phone's buttons lead to the maker, her home, the settings and the phone task.

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

class Button;
class Emojis;
class Image;
class ShellPhone;

/// A button of the phone. The phone initialises each once, after the first hub has loaded.
class IShellPhoneElement {
 public:
  virtual ~IShellPhoneElement() = default;
  virtual void Init(ShellPhone& shellPhone) = 0;
};

class ShellPhone : public Component {
 public:
  COMPONENT(ShellPhone, Component, phoneRTf, shellBtn, darkBtn, isShowed)
  METHODS(ShellBtnClick)

  // Anchored heights. Here y is up, so the phone waits below the screen.
  static constexpr float kShownY = 0, kHiddenY = -1000;
  static constexpr float kRiseSeconds = 0.3f, kFallSeconds = 0.5f, kButtonSeconds = 0.3f;

  /// Empty on the title and before the game's canvas is made.
  static Ref<ShellPhone> instance() { return current; }

  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  /// Other features close it at once, with 0 seconds, before they change the place.
  void ShowHidePhonePanel(bool isShow, float duration);
  void ShellBtnClick();
  /// An element that wants the button's red dot, or no longer does. It shows while any wants it.
  void OnUpdateRedDot(IShellPhoneElement& elem, bool isShow);
  /// Whether the phone is up, or on its way up.
  bool IsShowed() const { return isShowed; }

  Ref<Node> phoneRTf;
  Ref<Button> shellBtn, darkBtn;
  bool isShowed = false;

 private:
  void DoneLoadingInit();
  void OnDoneLoading();
  void OnStartLoading();
  void DecShowHideBtn(bool isBoardOpen);
  /// A home is being built on the hub's map: the phone makes way for the list of homes.
  void OnPlayAdd();
  void OnShowAddFurnBtn();
  void ScaleShellBtn(float scale, float seconds);
  void SetClickable(bool clickable);
  std::vector<IShellPhoneElement*> Elements();

  static inline Ref<ShellPhone> current;

  Ref<Node> shellArrow, shellRedDot;
  /// The faces' list of the player's character, which the shell would cover.
  Ref<Emojis> emojis;
  bool isOnTitle = true;
  Ref<Image> darkImage;
  float darkDefFade = 0;
  std::vector<IShellPhoneElement*> redDotElems;
  Tween phoneMoveYTween, arrowRotateTween, shellBtnScaleTween, darkFadeTween;
};

/// The maker: from the hub by way of the creation place, elsewhere over the place, behind the maker's own cover.
class SPh_EnterMakeBtn : public Component, public IShellPhoneElement {
 public:
  COMPONENT(SPh_EnterMakeBtn, Component, tarRoom)
  void Init(ShellPhone& shellPhone) override;

  /// The creation place, where the maker opens once it has loaded.
  RoomNameType tarRoom = RoomNameType::None;

 private:
  void OnClick();
};

/// Her furnished home; hidden while she is in it.
class SPh_HomeBtn : public Component, public IShellPhoneElement {
 public:
  COMPONENT(SPh_HomeBtn, Component, tarRoom)
  void Init(ShellPhone& shellPhone) override;

  RoomNameType tarRoom = RoomNameType::Furn_Home;

 private:
  void OnDoneLoading();
  void OnClick();
};

/// The sound settings.
class SPh_SettingBtn : public Component, public IShellPhoneElement {
 public:
  COMPONENT(SPh_SettingBtn, Component)
  void Init(ShellPhone& shellPhone) override;
};

/// Invitation rewards, which need friends that the game has not got: it hides itself.
class SPh_RewardBtn : public Component, public IShellPhoneElement {
 public:
  COMPONENT(SPh_RewardBtn, Component)
  void Init(ShellPhone& shellPhone) override;
};

/// The phone task: it rings.
class EnterTaskCall : public Component, public IShellPhoneElement {
 public:
  COMPONENT(EnterTaskCall, Component)
  void Init(ShellPhone& shellPhone) override;
};

}  // namespace tt
