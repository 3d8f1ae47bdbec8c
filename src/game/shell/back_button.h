#pragma once

#include <functional>

#include "engine/core/args.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

class Button;

/// A way out of a place.
class BackScene : public Component {
 public:
  COMPONENT(BackScene, Component, backSceneName)
  METHODS(GoBack)

  virtual void GoBack();

  /// None leads back the way the player came.
  RoomNameType backSceneName = RoomNameType::None;
};

/// The arrow in the corner of the screen; `GameUI::backBtn()`.
class Back_Btn : public BackScene {
 public:
  COMPONENT(Back_Btn, BackScene)

  void GoBack() override;
  void SetBtnCanUse(bool canUse);
  /// Slides it onto the screen or off it.
  void ShowHideBtn(bool isShow);
  Button& GetBackBtn() const;

  void OnLoaded() override;
  void OnCreate() override;

  /// Lets a feature take the tap for itself, by giving true. Clear it when that feature goes.
  std::function<bool()> onBackShifty;

 private:
  void OnTap();
  void OnDoneLoading(const Args& args);

  float startAnchPosY = 0;
  Tween moveYTween;
};

}  // namespace tt
