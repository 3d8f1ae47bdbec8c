#pragma once

// Fitting the cameras to the shape of the screen.

#include "game/core/mono_singleton.h"

namespace tt {

ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// Knows the viewport that keeps clear of a notch at the side of the screen.
class NotchScreen : public MonoSingleton<NotchScreen> {
 public:
  COMPONENT(NotchScreen, MonoSingleton, nowCamRect)

  /// Does nothing unless the orientation has changed. The safe area is in pixels.
  void TurnTo(ScreenOrientation orientation, const Rect& safeArea);
  void Start() override;

  Rect nowCamRect{Vec2(0), Vec2(1)};
  Event<const Rect&> onScreenRotate;

 private:
  ScreenOrientation screenOrientation = ScreenOrientation::Unknown;
};

/// Keeps its camera clear of the notch and of the advertising banner.
class NotchScreen_Cam : public Component {
 public:
  COMPONENT(NotchScreen_Cam, Component)
  void Start() override;

 private:
  void SetCamRect(const Rect& viewport);
  void SetSizeH();
};

/// Shows more height on a narrow screen, so that the whole designed width is seen.
class CamMatchWidth : public Component {
 public:
  COMPONENT(CamMatchWidth, Component, width, height, isExpand)
  void OnCreate() override;

  float width = 1920, height = 1080;
  bool isExpand = false;
};

/// Shows exactly the designed width on any screen. Its camera is authored at the whole designed height.
class CameraUtil : public Component {
 public:
  COMPONENT(CameraUtil, Component, width, height)
  void OnCreate() override;

  float width = 1920, height = 1080;
};

/// For developers: saves the first frame as Screenshot.png in the data folder.
class ScreenShotToPng : public Component {
 public:
  COMPONENT(ScreenShotToPng, Component)
  void Start() override;
};

}  // namespace tt
