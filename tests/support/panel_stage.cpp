/*
 * Lets a test work a panel with fingers and look at the outcome. SetUp makes the camera and the
 * canvas, Show hangs a template on that canvas, and the finger methods turn points from the middle
 * of the screen into screen points. Each of them steps the world, so a test can check the effect
 * right after the call.
 */
#include "support/panel_stage.h"

#include "engine/device/screen.h"
#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace tt {
namespace {

// The middle, (0, 0), becomes (960, 540) on a screen of 1920 by 1080.
Vec2 OnScreen(Vec2 point) { return point + Screen::Size() / 2.f; }

}  // namespace

void PanelStage::SetUp() {
  camera = Node::Create("camera");
  camera->SetPosition({0, 0, -10});
  camera->Add<Camera>();
  canvas = Node::Create("canvas");
  canvas->Add<Canvas>();
}

void PanelStage::TearDown() {
  Touches::CancelAll();
  StepFrames(2);
  Screen::FitTo(1920, 1080);
}

Node& PanelStage::Show(std::string_view json) {
  Node& shown = Template::FromValue(ParseJson(json))->Instantiate(canvas);
  StepFrames(1);
  return shown;
}

void PanelStage::Press(Vec2 point, int finger) {
  Touches::Press(finger, OnScreen(point));
  StepFrames(1);
}

void PanelStage::MoveTo(Vec2 point, int finger) {
  Touches::Move(finger, OnScreen(point));
  StepFrames(1);
}

void PanelStage::Release(int finger) {
  Touches::Release(finger);
  StepFrames(1);
}

void PanelStage::Tap(Vec2 point) {
  Press(point);
  Release();
}

void PanelStage::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  // Press has already put the finger at `from`, so the count starts at 1, and the last move lands
  // on `to`: ten steps from 0 to 100 go 10, 20 and so on to 100.
  for (int i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
}

Rgba PanelStage::PixelAt(const Pixels& picture, Vec2 point) {
  // Rows count downwards while y points up: (0, 100) in a picture of 1920 by 1080 is column 960,
  // row 440.
  return picture.At(picture.width / 2 + static_cast<int>(point.x), picture.height / 2 - static_cast<int>(point.y));
}

}  // namespace tt
