/*
 * Adapts camera viewports and sizes to the screen. NotchScreen works out a viewport from the
 * orientation and the safe area and announces it, and NotchScreen_Cam puts it on its camera and
 * takes off the banner's height. Two further components correct a camera's size once, at creation,
 * for the screen's aspect.
 */
#include "game/shell/screen_fit.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/storage/data_folder.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/shell/platform.h"

namespace tt {

DEFINE_TYPE(NotchScreen);
DEFINE_TYPE(NotchScreen_Cam);
DEFINE_TYPE(CamMatchWidth);
DEFINE_TYPE(CameraUtil);
DEFINE_TYPE(ScreenShotToPng);

// A window is never turned; a device that can be calls TurnTo as well.
void NotchScreen::Start() {
  if (screenOrientation == ScreenOrientation::Unknown) TurnTo(ScreenOrientation::LandscapeLeft, Screen::SafeArea());
}

void NotchScreen::TurnTo(ScreenOrientation orientation, const Rect& safeArea) {
  if (std::exchange(screenOrientation, orientation) == orientation) return;
  const float width = Screen::Size().x;
  if (orientation == ScreenOrientation::LandscapeLeft) {
    // With a notch of 100 pixels on a width of 2000 this runs from 0.05 to 1.05: the picture is
    // moved over at full width, and its far edge leaves the screen.
    nowCamRect = {{safeArea.min.x / width, 0}, {safeArea.min.x / width + 1, 1}};
  } else if (orientation == ScreenOrientation::LandscapeRight) {
    // Here the picture is narrowed instead: a safe area ending at 1900 of 2000 gives 0.95.
    nowCamRect = {{0, 0}, {safeArea.max.x / width, 1}};
  }
  onScreenRotate(nowCamRect);
}

void NotchScreen_Cam::Start() {
  NotchScreen& screen = NotchScreen::Instance();
  // The turn may have been announced before this camera listened, so the current rectangle is
  // fetched first. SetSizeH comes after it, because SetCamRect replaces the whole viewport.
  SetCamRect(screen.nowCamRect);
  SetSizeH();
  screen.onScreenRotate.Add(this, &NotchScreen_Cam::SetCamRect);
  EventManager::Register(EventID::ShowBannerAds, this, &NotchScreen_Cam::SetSizeH);
}

void NotchScreen_Cam::SetCamRect(const Rect& viewport) { node().Require<Camera>().viewport = viewport; }

void NotchScreen_Cam::SetSizeH() {
  Rect& viewport = node().Require<Camera>().viewport;
  // Reckoned from min.y and not from the old max.y, so repeated banner events do not add up. A
  // banner of 108 on a height of 1080 leaves 0.9.
  viewport.max.y = viewport.min.y + 1 - Platform::BannerHeight() / Screen::Size().y;
}

void CamMatchWidth::OnCreate() {
  // A 4:3 screen gives 1.778 / 1.333, so the size grows by a third; on a screen wider than the
  // design the maximum keeps it at 1.
  if (isExpand) node().Require<Camera>().size *= std::max(1.f, width / height / Screen::Aspect());
}

void CameraUtil::OnCreate() {
  float& size = node().Require<Camera>().size;
  Log::Info("aa:{}", size);
  size *= width / height / Screen::Aspect();
  Log::Info("bb:{}", size);
  // The authored size was the whole height, hence the halving: on a 4:3 screen 10.8 becomes 14.4
  // and then 7.2.
  size /= 2;
}

void ScreenShotToPng::Start() {
  // Waits for the end of the frame, so that there is a drawn picture to save.
  ThisDelayEndFrameCall(this, [] { DataFolder::Get().Write("Screenshot.png", EncodePng(Graphics::Screenshot())); });
}

}  // namespace tt
