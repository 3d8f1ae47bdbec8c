#pragma once

#include "game/props/camera_prop.h"

namespace tt {

class Camera;

/// The photo booth's shutter: it photographs what the booth's mirror camera sees before its opening and hands the
/// photo out below it, or into its tray when it has one. Two booths in one room number their photos apart, since a
/// photo never takes a number that another photo of the place holds.
class TevPhotoFurn : public TakePicture {
 public:
  COMPONENT(TevPhotoFurn, TakePicture, miior)

  void TakeAPicture() override;

  /// The booth's mirror camera, which draws only when the shutter asks it to.
  Ref<Camera> miior;
};

}  // namespace tt
