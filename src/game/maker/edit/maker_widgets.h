#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "game/core/enums/character_enums.h"

namespace tt {

class Camera;
class Image;

/// A sub-tab of the maker: it opens the list of one part type. It wears a dot while that part holds items that the
/// player has not seen, and grows in when its tab unfolds.
class TypeItemBtn : public Widget {
 public:
  COMPONENT(TypeItemBtn, Widget, typeItem, newObj, evtName)

  /// Seconds that a chosen sub-tab waits before it counts its new items as seen.
  static constexpr float kSeenAfter = 1;

  void OnCreate() override;
  void Start() override;
  void OnDisable() override;

  void Click();
  void OnHintChanged();
  /// Shows the baby's version of the icon to a baby.
  void SwitchForRole(bool isBaby);
  void SetObjActive(bool isActive);
  /// 1 grows it in, 0 shrinks it away.
  void ShowFunc(int val);
  bool ShowsNew() const;

  ClothesPartType typeItem{};
  Ref<Node> Selected;
  bool selected = false;
  /// Called with the sub-tab when it is tapped.
  Event<TypeItemBtn&> OnPointerClickCb;
  Sequence CurTween;
  Ref<Node> newObj;
  Ref<Node> babyIcon;
  Ref<Image> icon;
  std::string evtName;

 private:
  void SeeLater();
};

/// Colours a rectangle from one colour to another, top to bottom, or left to right when `horizental`: the swatch of a
/// hair colour that fades into a second one.
class CustomGradient : public Graphic {
 public:
  COMPONENT(CustomGradient, Graphic, topColor, bottomColor, horizental)

  void SetColor(Color color) { SetGradientColor(color, color); }
  void SetGradientColor(Color top, Color bottom);

  void AddShape(DrawList& list, const Mat4& matrix, Color tint) override;
  Vec2 NativeSize() override { return Vec2(0); }

  /// Replaces the colours of the vertices along the gradient. Vertices that all lie on one line across it keep theirs.
  static void Colorize(std::span<Vertex> vertices, Color top, Color bottom, bool horizontal);

  Color topColor = Color::White(), bottomColor = Color::White();
  bool horizental = false;
};

/// Fits the camera that draws its canvas to the screen so that the design's width is always seen: a narrower screen
/// sees more height, and the things listed in `ScaleThingList` stretch to fill it; a wider one widens the rectangle.
/// Leaving puts the camera back at the design's size.
class CameraWidget : public Widget {
 public:
  COMPONENT(CameraWidget, Widget, ScaleThingList, fitWidth)

  /// The design's screen in world units: 1920 by 1080 pixels at 100 to the unit.
  static constexpr float devWidth = 19.2f, devHeight = 10.8f;
  static constexpr float kDesignSize = devHeight / 2;
  static constexpr float kStretch = 1.5f;

  void OnEnable() override;
  void OnDisable() override;
  /// The part of the screen that no notch covers.
  static Rect GetSafeArea();
  /// Fits `camera` to a screen of that size, in pixels.
  void Fit(Camera& camera, Vec2 screen, Rect safeArea);

  std::vector<Ref<Node>> ScaleThingList;
  bool fitWidth = true;
  Ref<Camera> curCamera;
};

/// Keeps a picture beside another: wherever that one goes, this one stands at the same spot, moved across by half the
/// difference of their heights. It grows in a moment after it is asked to, and shrinks away when switched off.
class PositionFollowing : public Widget {
 public:
  COMPONENT(PositionFollowing, Widget, FollowingTarget, AddPos)

  static constexpr float kShowDelay = 0.3f;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  /// 1 grows it in, 0 shrinks it away.
  void ShowFunc(int val);

  Ref<Node> FollowingTarget;
  Vec3 AddPos{0};
  Sequence CurTween;
};

/// Gives the canvas on its node the place's main camera to be drawn by.
class SetCamera : public Component {
 public:
  COMPONENT(SetCamera, Component)

  void OnCreate() override;
};

}  // namespace tt
