#pragma once

// The shell phone: the menu over every place but the title. A shell button brings the phone up over a dark backdrop,
// and the phone's buttons lead to the maker, her home, the settings and the phone task.

#include <vector>

#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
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

/// How the phone's entries stand on its screen: in rows of `columns`, in a block of `size` before it is shrunk by
/// `scale` to fit the screen.
struct PhoneGrid {
  int columns = 0;
  Vec2 size{0};
  float scale = 1;
};

/// The phone's entries in equal cells, row after row of `columns` from the top; a short last row stands in the middle
/// under the full ones, as a phone's screen lays out its icons, rather than hanging at the left.
class PhoneAppsLayout : public LayoutGroup {
 public:
  COMPONENT(PhoneAppsLayout, LayoutGroup, cellSize, columns)

  Vec2 cellSize{100};
  int columns = 1;

 private:
  Vec2 Place(std::vector<Cell>& cells) override;
};

class ShellPhone : public Component {
 public:
  COMPONENT(ShellPhone, Component, phoneRTf, addFurnPanel, shellBtn, darkBtn, isShowed, isShowAddFurn)
  METHODS(ShellBtnClick)

  // Anchored heights. Here y is up, so the phone waits below the screen.
  static constexpr float kShownY = 0, kHiddenY = -1000;
  static constexpr float kRiseSeconds = 0.3f, kFallSeconds = 0.5f, kButtonSeconds = 0.3f;
  // The building panel rises from just below the screen, rather than from far off, so that all of its rise is seen.
  static constexpr float kAddFurnShownY = 0, kAddFurnHiddenY = -1000;
  static constexpr float kAddFurnInSeconds = 0.5f, kAddFurnOutSeconds = 0.3f;
  /// The first time it comes in, its list scrolls this far and back, to show that there is more of it.
  static constexpr float kHintScroll = 752, kHintSeconds = 1;

  /// The grid that holds `count` entries of `cell` size, `spacing` apart, wholly within `screen`, as large as they may
  /// be, but never larger than drawn. It keeps `columns` unless another count of columns leaves them larger.
  static PhoneGrid FitGrid(int count, int columns, Vec2 cell, Vec2 spacing, Vec2 screen);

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
  /// The hub's building panel: the list of homes that she may build on a plot.
  Ref<Node> addFurnPanel;
  Ref<Button> shellBtn, darkBtn;
  bool isShowed = false;
  bool isShowAddFurn = false;

 private:
  void DoneLoadingInit();
  /// Shrinks the entries' grid, if it must, so that every entry shown stands wholly on the phone's screen.
  void FitApps();
  void OnDoneLoading();
  void OnStartLoading();
  void DecShowHideBtn(bool isBoardOpen);
  /// A home is being built on the hub's map: the phone makes way for the list of homes.
  void ShowHideAddFurnPanel();
  /// Build mode has changed: out of it, the building panel goes.
  void ShowHideAddFurnPanel1();
  void SlideAddFurnOut();
  /// The view may have been widened for the plots: it comes back within the map.
  void PullCameraBack();
  Task PlayScrollHint();
  void ScaleShellBtn(float scale, float seconds);
  void SetClickable(bool clickable);
  std::vector<IShellPhoneElement*> Elements();

  static inline Ref<ShellPhone> current;

  Ref<Node> shellArrow, shellRedDot;
  /// The entries' grid, and the part of the screen it may fill, as the content sizes it.
  Ref<Node> apps;
  Vec2 appsScreen{0};
  int appsColumns = 0;
  /// The faces' list of the player's character, which the shell would cover.
  Ref<Emojis> emojis;
  bool isOnTitle = true;
  Ref<Image> darkImage;
  float darkDefFade = 0;
  std::vector<IShellPhoneElement*> redDotElems;
  Tween phoneMoveYTween, arrowRotateTween, shellBtnScaleTween, darkFadeTween, addFurnMoveYTween;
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
