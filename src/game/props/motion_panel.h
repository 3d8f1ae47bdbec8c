#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/goods/interaction.h"

namespace tt {

class Args;
class IA_ContentPar;
class Image;
class UiRect;

/// A tab of the motion panel: the thing in a hand, the seat, faces, talk. The chosen one hides, since its picture is
/// then on the panel's button.
class IA_TitleItem : public Component {
 public:
  COMPONENT(IA_TitleItem, Component, titleType, interType)
  METHODS(OnClick)

  void OnLoaded() override;
  void SetInterData(InterType kind, Ref<IInteractionTrigger> trigger);
  void CleanInterData();
  void OnClick();
  void OnSwitchTitle(IA_TitleItem& chosen);
  void OnShowHideBan(bool shown);
  bool IsFree() const { return interType == InterType::none; }

  InterBanTitleType titleType{};
  InterType interType = InterType::none;
  Ref<IInteractionTrigger> interTrigger;
  std::span<const IAMotionData> motionDatas;

 private:
  void Appear();

  Ref<Image> preImg;
  Vec2 defSize{0};
  Tween scaleTween, sizeTween;
};

/// The button of one motion.
class IA_MotionItem : public Component {
 public:
  COMPONENT(IA_MotionItem, Component)

  void OnLoaded() override;
  /// Null hides the button.
  void Init(const IAMotionData* motion);
  Tween ScalePicture(float scale, float seconds);

 private:
  void OnClick();

  Ref<Image> img;
  const IAMotionData* motionData = nullptr;
  Tween scaleTween, moveYTween;
};

/// One dot for each page of every tab.
class IA_FootDotPar : public Component {
 public:
  COMPONENT(IA_FootDotPar, Component, unSeleSpr, seleSpr)
  void UpdateDots(int pageCount, int nowIndex);

 private:
  SpritePtr unSeleSpr, seleSpr;
};

/// The page of motions. A swipe turns it, and goes on through the other tabs.
class IA_ContentPar : public Component, public IPressHandler {
 public:
  COMPONENT(IA_ContentPar, Component, interType, pageIndex)

  void OnLoaded() override;
  /// Shrinks the buttons for that long, and then shows the first page of that kind.
  void UpdateMotionItem(InterType kind, float hideDuration);
  void OnShowHideBan(bool shown);
  void OnPointerDown(const PointerEvent& event) override;
  void OnTouchUp(Vec2 screenPos);

  InterType interType = InterType::none;
  std::vector<Ref<IA_MotionItem>> motionItems;

 private:
  struct Press {
    double time;
    float x;
  };

  int PagesOf(const IA_TitleItem& tab) const;
  void TurnPage(int step);
  void Rebuild(float hideDuration);
  void FillPage();

  Ref<IA_FootDotPar> footDotPar;
  int pageIndex = 0;
  std::optional<Press> press;
  Tween moveXTween, refill;
};

/// The motion panel: what the character last touched can do with what it holds, where it sits, and by itself.
class InterAnimBan : public Component {
 public:
  COMPONENT(InterAnimBan, Component, isOpenedBan, nowTitle)
  METHODS(OnOpenButton)

  /// The game's scene holds one; anywhere else it is made on first use.
  static InterAnimBan& Instance();
  /// A picture of the panel's own, or any other by its path.
  static SpritePtr FindPicture(std::string_view name);

  void OnLoaded() override;
  void OnCreate() override;

  /// Does nothing while a drawer is open.
  void OpenBan();
  void CloseBan();
  /// Forgets the character, and takes the button away too.
  void HideBan();
  /// Has the current character play a motion of the chosen tab, as a tap on its button does.
  void Choose(std::string animName);
  void OnSwitchTitle(IA_TitleItem& tab);
  void SetTitlePreImg(const IA_TitleItem& tab, Image& image) const;

  /// Presses of this panel's button and of the drawer's since the last advertisement.

  std::optional<InterEventArgs> interEventArgs;
  std::vector<Ref<IA_TitleItem>> titleList;
  Ref<IA_TitleItem> nowTitle;
  bool isOpenedBan = false;
  Event<IA_TitleItem&> onSwitchTitle;
  Event<bool> onShowHideBan;

 private:
  void OnSeleInterTar(const Args& args);
  void DealTabs(IInteractionTar& actor);
  void GiveTab(InterType kind, Ref<IInteractionTrigger> trigger);
  Ref<IA_TitleItem> TabToSelect() const;
  std::string TitlePictureOf(const IA_TitleItem& tab) const;

  void OnOpenButton();
  void Toggle();
  void RockButton(bool isOpening);
  /// It shows while there is somebody to act, and no drawer over it.
  void UpdateButton();
  void OnOpenCloseRenBanshi(const Args& args);
  void OnTOuchDown(Vec2 screenPos);

  Ref<Node> openBtn;
  Ref<Image> motionTitleImg;
  Ref<UiRect> titleGroup;
  Ref<IA_ContentPar> contentPar;
  Tween titleGroupTween, titleImgTween, openBtnAnim;
  bool isDrawerOpen = false, isBagDrawerOpen = false;
};

}  // namespace tt
