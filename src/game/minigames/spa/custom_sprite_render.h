#pragma once

// A picture on the paw that a tool wipes away or paints on as it passes: the dirt that the towel rubs off, the foam
// that the foam towel takes. It says once when enough of it is done.

#include <memory>

#include "engine/scene/component.h"

namespace tt {

class RevealSurface;

/// Sits beside the sprite that it masks. Every frame in which `canuse` is on, the point of `dragtumo` (the tool) is
/// stamped into the picture; when more than `finishProgress` of the picture's visible pixels are done, painting stops
/// and `onPaintFin` is raised, once.
class HZCustomSpriteRender : public Component {
 public:
  COMPONENT(HZCustomSpriteRender, Component, dragtumo, isPaint, BRUSH_SCALE, distence, canuse, isCalculateProcess,
            finishProgress, onPaintFin)

  HZCustomSpriteRender();
  ~HZCustomSpriteRender() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  /// One stamp at a point of the world; a point on the picture's edge or outside it changes nothing.
  void ExecuteHandleAtPos(Vec3 worldPos);
  /// Starts over from the sprite's current picture: nothing done, its visible pixels counted again.
  void ChoseSp();
  /// Painting off, then as ChoseSp.
  void ClearSp();
  /// The share done, 0 to 1: the most that it has reached.
  float Coverage() const { return tianchong; }
  /// Whether it still counts towards its finish.
  bool Counting() const { return counting; }
  /// The stamp's radius in the picture's pixels.
  float BrushRadiusPixels() const;

  /// The tool whose point is the brush.
  Ref<Node> dragtumo;
  /// True: the stamps bring the picture out; false: they take it away.
  bool isPaint = false;
  /// The stamp's radius, as a share of the picture's width.
  float BRUSH_SCALE = 0.1f;
  /// The longest step, in screen pixels, between two frames that is stamped as a single point.
  float distence = 1;
  bool canuse = true;
  bool isCalculateProcess = true;
  float finishProgress = 0.98f;
  Event<> onPaintFin;

 private:
  void Finish();

  std::unique_ptr<RevealSurface> surface;
  float tianchong = 0;
  bool counting = false;
  /// A stamp since the last count: only then is there anything new to count.
  bool countWaiting = false;
  bool hasOldPos = false;
  Vec3 oldpos{0};
};

}  // namespace tt
