#pragma once

// The decoration board's helpers: the delete tool with its lid, the flip button over a touched piece, and the picture
// book of hints. See docs/decoration.md.

#include <vector>

#include "engine/core/args.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Button;
class Furniture;
class Image;
class UiRect;

/// The bin at the board's left edge. It slides in while a piece is held, tips its lid open as the piece comes near,
/// and takes what is let go on it.
class FurnitureDel : public Component {
 public:
  COMPONENT(FurnitureDel, Component, lid)

  /// Nearer than this, in world units, the held piece sits on the tool.
  static constexpr float toDeleDis = 2.0f;

  /// The lid's angle, in degrees, for the nearest distance of a held piece.
  static float LidAngle(float distance);

  void OnCreate() override;
  void Update() override;
  void ShowDelTool(float duration);
  /// Waits while a piece is still held.
  void HideDelTool(float duration);
  void UpdateHint(float dis);

  Ref<Node> lid;
  float furnitureMinDis = 3.4e38f;
  bool isRotNoZero = false;

 private:
  void OnOpenCloseFurnBanshi(const Args& args);

  Ref<UiRect> rTf;
  float anchPosXDef = 0;
  Tween moveXTween, lidTween;
};

/// The round button over the piece last touched while decorating, which mirrors it. There is one at most.
class FurnFlipBtn : public MyCollButton {
 public:
  COMPONENT(FurnFlipBtn, MyCollButton)

  static constexpr int kTemplate = 30650;
  /// Over a hanging lamp, the button stands this high above its origin.
  static constexpr float kCeilingLift = 2.5f;
  /// Over anything else, this much above the top of its picture.
  static constexpr float kAboveTop = 0.6f;

  /// A placed piece was touched: the button comes to it, or goes for a clock and what the tables do not list.
  static void AddFlipFurniture(Furniture& piece);
  static Ref<FurnFlipBtn> Current() { return current; }

  void InitAll() override;
  void OnCollect() override;
  void LateUpdate() override;
  void SetTarFurn(Furniture& piece);
  void RemoveFlipFurn();
  void OnClick();

  Ref<Furniture> tarFurniture;

 private:
  void OnToggleFurnPanel(const Args& args);

  static inline Ref<FurnFlipBtn> current;
  Tween scaleTween;
  bool isRemoving = false;
};

/// A small picture book of how decorating goes: a button opens it, arrows turn its pages in a ring, and the close
/// button or a tap on the dimmed screen shuts it.
class FurnitureHintPanel : public Component {
 public:
  COMPONENT(FurnitureHintPanel, Component, hintSprs, furnitureHintBtn, maskBtn, leftBtn, rightBtn, panel, hintImg,
            closeBtn)
  METHODS(ShowPanel, HidePanel)

  static constexpr float kShownY = -78, kHiddenY = 78;

  void OnCreate() override;
  void ShowPanel();
  void HidePanel();
  /// Turns the pages by that many, round the ring.
  void Turn(int step);
  void ShowFurnitureHintBtn(float duration);
  void HideFurnitureHintBtn(float duration);

  std::vector<SpritePtr> hintSprs;
  int nowIndex = 0;
  Ref<Button> furnitureHintBtn, maskBtn, leftBtn, rightBtn, closeBtn;
  Ref<Node> panel;
  Ref<Image> hintImg;

 private:
  void ShowPage();
  Tween scaleTween, furnitureHintBtnMoveYTween;
};

}  // namespace tt
