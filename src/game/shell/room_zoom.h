#pragma once

#include "engine/scene/node.h"

namespace tt {

class Slider;

/// Lets two fingers, or its slider, shrink the whole place so that more of it is seen.
class RoomDoubleFingerScale : public Component {
 public:
  COMPONENT(RoomDoubleFingerScale, Component, slider, scaleNum, detlaNum, canTouch)
  METHODS(ZoomTo, CamMove, ExecuteDragMove, ExecuteOnTouchUp)

  /// From 0, the place at its own size, to 1, at its smallest.
  float ScaleNum() const { return scaleNum; }
  void ZoomTo(float zoom);
  /// Brings the camera back within the place, and says that the slider has moved.
  void CamMove();

  // The tutorial's step: while the player drags, the slider moves to its middle by itself.
  void ExecuteDragMove();
  void ExecuteOnTouchUp();

  void Start() override;
  void Update() override;

  /// The tutorial's cue to point at what comes next.
  Event<> onNextGuide;
  bool canTouch = true;

 private:
  void Init_Done();
  void DragMove();
  void SetPinching(bool isPinching);
  Task SliderAdd();

  Ref<Slider> slider;
  float scaleNum = 0;
  /// How many pixels two fingers close by to go through the whole range.
  float detlaNum = 500;
  bool isScaled = false;
  Routine sliding;
};

}  // namespace tt
