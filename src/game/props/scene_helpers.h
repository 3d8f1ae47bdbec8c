#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tt {

class Camera;

/// Widens a place that is narrower than the screen to fit it, and sets how far the camera can be pulled past its ends.
/// It goes on the node that holds the markers "Left" and "Right".
class FitLeftRightPoint : public Component {
 public:
  COMPONENT(FitLeftRightPoint, Component, camSmothDis)

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  float camSmothDis = 1;

 private:
  bool isInit = false;
};

/// Takes pictures.
class ScreenShot : public Component {
 public:
  COMPONENT(ScreenShot, Component)

  /// What the camera sees, on an opaque picture of the rectangle's size.
  static TexturePtr CaptureCamera(Camera& camera, const Rect& rect);
};

/// Marks the root of a scene that has been loaded.
class SceneLoaded : public Component {
 public:
  COMPONENT(SceneLoaded, Component)
};

}  // namespace tt
