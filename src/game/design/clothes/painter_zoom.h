#pragma once

// Enlarging and moving the garment while it is painted, to reach small details. In zoom mode the zoom image takes every
// touch: one finger moves the view, two pinch it, and the mouse wheel zooms it. In painting mode a drag that begins
// with two fingers on the painting stops painting for that gesture and zooms or moves instead. Neither does anything
// while the panel is closing or saving (DontDestory::canDiyScaleAndMove).

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace tt {

class Camera;
class PainterTouches;
class UiRect;

/// On the image laid over the painting view. Moves and scales it, scales the brush preview with it, and has the
/// painting camera follow the scale.
class UI_TouchScaleAndMoveTool : public Component, public IDragHandler {
 public:
  COMPONENT(UI_TouchScaleAndMoveTool, Component, brushShow, theCam, minScale, maxScale)

  /// The canvas width kept free on the right for the brush column, in UI units.
  static constexpr float kBrushColumn = 392;
  /// How far beyond the canvas's half height the view may be moved, per unit of scale, in UI units.
  static constexpr float kYReachPerScale = 130;
  /// Fingers whose distance changes by no more than this many pixels between steps move the view without scaling it.
  static constexpr float kSteadyPixels = 1;
  /// Each notch of the wheel scales the view by this factor.
  static constexpr float kWheelFactor = 1.1f;
  static constexpr float kResetSeconds = 0.3f;

  void Update() override;

  /// At scale 1, in its place. The panel calls it when it shows.
  void InitFun();
  /// Brings the view back to its start in 0.3 s, then calls `done`. The panel calls it before its close alert and
  /// before saving.
  void DoResetFun(std::function<void()> done);

  /// A two-finger gesture handed over from the painting image, in screen pixels.
  void OtherBeginDrag(Vec2 first, Vec2 second);
  void OtherOnDrag(Vec2 first, Vec2 second, Vec2 moveDelta);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Moves the view by `delta` UI units, within the limits.
  void MoveFun(Vec2 delta);
  /// One step of a pinch from the remembered fingers to these.
  void ScaleStep(Vec2 first, Vec2 second);
  /// Scales by `factor` about the view's middle, within the limits.
  void ScaleBy(float factor);

  /// The anchored x range: the canvas's left half to its right half less the brush column.
  Vec2 XLimit() const;
  /// The anchored y range, which widens as the view is scaled up.
  Vec2 YLimit() const;
  float Scale() const;
  UiRect& theImage();

  Ref<UiRect> brushShow;
  Ref<Camera> theCam;
  float minScale = 1, maxScale = 3;
  bool isPinching = false;
  Vec2 firstFingerStartPos{0}, secondFingerStartPos{0};

 private:
  /// The canvas that the panel stands in, in UI units.
  Vec2 CanvasSize() const;
  void ApplyScale(float scale);

  Ref<UiRect> image;
};

/// On the painting image, beside the painter's touches: passes a two-finger drag to the zoom tool and keeps the painter
/// from painting it.
class UI_ClothesShowTool : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(UI_ClothesShowTool, Component, theTool)

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Ref<UI_TouchScaleAndMoveTool> theTool;
  bool isPinching = false;

 private:
  /// Painting comes back once fewer than two fingers are down.
  void MaybeRestorePainting();
  PainterTouches* Painter();

  Ref<PainterTouches> eT;
};

}  // namespace tt
