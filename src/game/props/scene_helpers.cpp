/*
 * Stretches a narrow place to the screen's width, lends the camera the place's own smothDis while
 * the place is enabled, and takes opaque pictures.
 */
#include "game/props/scene_helpers.h"

#include "engine/render/camera.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(FitLeftRightPoint);
DEFINE_TYPE(ScreenShot);
DEFINE_TYPE(SceneLoaded);

namespace {

constexpr float kUsualGive = 1, kNarrowGive = 0.1f;

}  // namespace

void FitLeftRightPoint::Start() {
  Node &left = node().Child("Left"), &right = node().Child("Right");
  const float halfWidth = SceneProperty::HalfScreenWidth_World();
  // With a half width of 9.6 and "Right" at 8, the markers move to -9.6 and 9.6; "Left" is not
  // tested itself.
  if (right.Position().x < halfWidth) {
    left.SetPosition({-halfWidth, left.Position().y, 0});
    right.SetPosition({halfWidth, right.Position().y, 0});
    camSmothDis = kNarrowGive;
  }
  isInit = true;
  // An OnEnable that came before Start did nothing, as camSmothDis was not settled yet.
  OnEnable();
}

void FitLeftRightPoint::OnEnable() {
  if (isInit) MoveCam::Instance().smothDis = camSmothDis;
}

void FitLeftRightPoint::OnDisable() {
  // Existing, not Instance, so that leaving does not create a camera controller.
  if (const Ref<MoveCam> camera = MoveCam::Existing()) camera->smothDis = kUsualGive;
}

TexturePtr ScreenShot::CaptureCamera(Camera& camera, const Rect& rect) {
  Pixels picture = camera.Capture(static_cast<int>(rect.Width()), static_cast<int>(rect.Height()));
  for (Rgba& pixel : picture.data) pixel.a = 255;
  return Texture::Create(std::move(picture));
}

}  // namespace tt
