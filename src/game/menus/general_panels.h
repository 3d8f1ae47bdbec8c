#pragma once

#include "game/shell/ui_base.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Image;
class Skeleton;

/// A ring of bubbles that says "one moment".
class UI_ActivityIndicator : public UIBase {
 public:
  COMPONENT(UI_ActivityIndicator, UIBase)
};

/// A photograph, enlarged. Its arguments are the SpritePtr, and the Vec3 in the world that it grows out of.
class UI_DisplayPhoto : public UIBase {
 public:
  COMPONENT(UI_DisplayPhoto, UIBase, photoImg)

  void OnShow(const Args& args) override;
  void OnHide() override;
  void OnCollect() override;

 private:
  Ref<Image> photoImg;
  Tween panelMoveTween;
};

/// The wave that washes over the screen as the small fish bus drives off. Its arguments are the place to go to, the
/// hub unless given, and the text for that place.
class UI_LangHuaPanel : public UIBase {
 public:
  COMPONENT(UI_LangHuaPanel, UIBase, theSpine)

  void OnShow(const Args& args) override;
  void OnHide() override { Hide(); }

 private:
  Ref<Skeleton> theSpine;
};

/// The season's news. A tap anywhere on it closes it.
class UI_Halloween : public UIBase {
 public:
  COMPONENT(UI_Halloween, UIBase)
};

/// A poster of school clothes, which leads to the dress-up panel.
class UIBack2SchoolPanel : public UIBase {
 public:
  COMPONENT(UIBack2SchoolPanel, UIBase)
  METHODS(Decline, Accept)

 private:
  void Decline();
  void Accept();
};

/// The letter box of the hub.
class EmailBtn : public MyCollButton {
 public:
  COMPONENT(EmailBtn, MyCollButton)
  void Start() override;
};

/// A reward that flies out from the middle of its panel, and then shows its first child.
class InvitationRewardsItem : public Component {
 public:
  COMPONENT(InvitationRewardsItem, Component, targetPos, speedNum)
  METHODS(ShowAnimaFun)

  void ShowAnimaFun();
  void OnDisable() override { Withdraw(); }

 private:
  void Withdraw();

  Vec3 targetPos{0};
  float speedNum = 0.1f;
};

/// A picture that makes its entrance each time it is shown, and then idles.
class ChristmasStoreNewReviewTool : public Component {
 public:
  COMPONENT(ChristmasStoreNewReviewTool, Component, theSpine)
  void OnEnable() override;

 private:
  Ref<Skeleton> theSpine;
};

}  // namespace tt
