#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/mono_singleton.h"
#include "game/touch/add_room_flow.h"
#include "game/touch/touch_sign.h"

namespace tt {

class IEdgeCamMove;
class TouchItem;
struct Touch;

/// The camera of a place. It follows a finger sideways, gives way softly at the ends, springs back, and glides on after
/// a quick release; its height follows the place's "CamPath", or, in a tall place without one, the finger too. A size
/// is half the view's height in world units.
class MoveCam : public MonoSingleton<MoveCam> {
 public:
  COMPONENT(MoveCam, MonoSingleton, canUse, fingerID, smothDis, baseCamY)

  static constexpr float kDefaultSize = 5.4f;

  // Panning

  /// Panning can be switched on only in a place with a "Left" marker. Switching it off ends a pan at once.
  void SetCanUse(bool can);
  void SetIgnoreUI(bool isIgnoreUI) { ignoreUI = isIgnoreUI; }
  void TouchDown(const Touch& touch);
  void TouchUp(const Touch& touch);
  void ForceTouchUp(bool withAnim);
  /// Slides along the path at an even speed. `OnComplete` may outlive its caller, so it should hold only Refs.
  Tween Move2X(float worldX, float time, Action OnComplete = {});
  /// Puts the camera at that x, on the path.
  void PlaceAtX(float worldX);
  /// In a place that pans up and down, puts the camera at the nearest height to that one which stays inside it.
  void PlaceAtY(float worldY);

  // The place's shape

  Ref<Node> camPath_Tf() const { return camPath; }
  /// The children of `root`, left to right, are the path.
  void SetCamPath(Ref<Node> root);
  /// A place without a path that is taller than the view follows the finger up and down as well.
  bool PansUpAndDown() const;
  /// The path's height, level beyond its ends; without a path, the camera's own.
  float GetYPosInLine() const;
  float GetYPosInLine(float camPosX_W) const;
  /// The same, but without a path the height of "CenterPoint".
  float GetRoomCenterY() const;
  float GetRoomCenterY(float camPosX_W) const;
  static float GetRoomHalfHeight();
  static float GetRoomHalfHeight(RoomNameType theRoom);
  /// The highest and lowest the camera can be without looking out of the place.
  float upMax() const;
  float downMax() const;
  /// The nearest camera x that shows nothing beyond the markers.
  static float GetClampXFun(float xNum);
  float CameraMaxX() const;
  static bool IsPlaceWiderThanScreen();
  void LimitCamFun();

  // Zooming

  void InitCamScaleInfo(float min, float max, float curSize, bool canDF);
  static void ChangeCamSize(float camSize);
  void UpdateCamFun();
  void SetSizeToMin();
  void DoTweenToMin();
  void UpdateScaleNumFun(float camSize) { SetScaleNum(InverseLerp(curMinSize, curMaxSize, camSize)); }
  /// From 0, the smallest size, to 1.
  float ScaleNum() const { return scaleNum; }
  void SetScaleNum(float value) { scaleNum = Clamp01(value); }
  /// Takes the size that ScaleNum stands for.
  void DragMove();
  float CamMinSize() const { return curMinSize; }
  float CamMaxSize() const { return curMaxSize; }
  static float FishBusCamSize();
  void HandleMouseScrollWheel(float distance);
  void SetIsCanScaleUse(bool val) { isCanScaleUse = val; }

  void OnCreate() override;
  void Update() override;
  int UpdateOrder() const override;

  /// Read it; SetCanUse writes it.
  bool canUse = false;
  int fingerID = kNoFinger;
  /// How far the camera can be pulled beyond an end.
  float smothDis = 1;
  /// Extra width on the right of the hub.
  float maxX = 0;
  /// How much of the view's right a panel covers, in world units, as the decoration board does while it is open: the
  /// view may go that far past the place's right end, so that the place's end can be brought out from under it.
  float coveredAtRight = 0;
  /// How far an open drawer has moved the view.
  float baseCamY = 0;
  bool isShowAddRoomBtn = false;
  AddRoomView addRoom;
  /// Another camera controller's chance to do the scrolling for a carried thing; true when it did. Clear it when that
  /// controller goes.
  std::function<bool(IEdgeCamMove&, TouchItem&)> onEdgeMoveCam;

 private:
  struct Span {
    float min, max;
  };

  /// Where the camera's x may rest; empty in a place without markers.
  std::optional<Span> RestingSpan() const;
  std::optional<float> PathHeight(float x) const;
  void Pan(const Touch& touch, Span span);
  void Fling(float travel, Span span);
  void HuiTan(float restX);
  Tween SlideTo(float worldX, float seconds);
  void UpdatePinch();
  void EndPinch();
  void OnPlaceLeft();
  void OnPlaceBuilt();

  Ref<Node> camPath;
  std::vector<Ref<Node>> camPathPoints;
  bool ignoreUI = false;
  /// The share of the finger's movement that the camera follows.
  float moveScale = 1;
  Vec2 lastRefTouchPos{0};
  /// Where the panning finger came down: one that barely moved was a tap on the place.
  Vec2 panStartPos{0};
  /// How far the finger went in the last frame, in world units.
  float disBetweenFrame = 0;
  /// The glide or the spring back.
  Tween camTween;

  bool canDoubleFinger = false;
  bool isCanScaleUse = true;
  bool isScaled = false;
  float curMinSize = kDefaultSize;
  float curMaxSize = 12.8f;
  float scaleNum = 0;
};

}  // namespace tt
