#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace tt {

class Slider;
struct RoomPropertyConfigModel;

/// The place's scale for a slider value from 0 (its own size) to 1 (its smallest, `1 / roomMaxScale`). None when
/// the place is not to be scaled: neither furnished nor made scalable by its row, or with no smaller size to go to.
std::optional<float> RoomScaleFor(float value, bool furnished, const RoomPropertyConfigModel* row);
/// The slider value that shows a place at `scale`: 0 when it cannot be scaled.
float SliderValueFor(float scale, const RoomPropertyConfigModel* row);

/// The decoration board's zoom slider: it shrinks the whole place so that more of it fits on the screen, keeping the
/// camera within the place. Every change sends `ScaleSlider`.
class RoomScaleSlider : public Component {
 public:
  COMPONENT(RoomScaleSlider, Component, slider)
  METHODS(DragMove)

  void Start() override;
  /// The place has loaded: the slider shows the place's scale, which is 1 as a furnished room comes back.
  void Init_Done();
  void DragMove(float value);
  /// Keeps the camera within the room's markers.
  void CamMove();

  Ref<Slider> slider;
};

}  // namespace tt
