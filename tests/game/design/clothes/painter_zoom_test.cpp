/*
 * Feeds the painter's zoom tool finger positions and wheel turns, then checks the resulting scale,
 * view position and camera size. Most tests call the tool's drag methods directly; the last goes
 * through the painting's own handler with simulated touches. The touches, the wheel and the
 * DontDestory settings are shared state that outlives a test.
 */
#include "game/design/clothes/painter_zoom.h"

#include "engine/device/mouse.h"
#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/core/dont_destory.h"
#include "game/design/clothes/painter.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr float kRootCamSize = 2;

class PainterZoom : public PlayStage {
 protected:
  // The canvas member is initialised before the nodes parented to it, and all of them before this
  // body. InitFun runs last, once the tool has its camera and the camera its starting size.
  PainterZoom() {
    canvas->FitToCamera();
    zoomImage->Add<UiRect>().SetSize({800, 800});
    tool = zoomImage->Add<UI_TouchScaleAndMoveTool>();
    tool->theCam = cam;
    painting->Add<UiRect>();
    touches = painting->Add<PainterTouches>();
    showTool = painting->Add<UI_ClothesShowTool>();
    showTool->theTool = tool;
    DontDestory::Instance().rootDiyCamSize = kRootCamSize;
    DontDestory::Instance().canDiyScaleAndMove = true;
    cam->size = kRootCamSize;
    tool->InitFun();
  }
  ~PainterZoom() override {
    Touches::CancelAll();
    DontDestory::Instance().canDiyScaleAndMove = false;
  }

  /// Two fingers `apart` pixels from each other, about the same middle, from the previous step.
  void Pinch(float from, float to) {
    // For 100 to 200 the fingers go from x 450 and 550 to 400 and 600. The middle stays at 500 and
    // the delta is zero, so only the scale should change.
    tool->OtherBeginDrag({500 - from / 2, 400}, {500 + from / 2, 400});
    tool->OtherOnDrag({500 - to / 2, 400}, {500 + to / 2, 400}, Vec2(0));
  }
  Vec2 Position() { return tool->theImage().AnchoredPosition(); }

  Ref<Canvas> canvas = Node::Create("canvas").Add<Canvas>();
  Ref<Node> zoomImage = &Node::Create("zoom", &canvas->node());
  Ref<Node> painting = &Node::Create("painting", &canvas->node());
  Ref<Camera> cam = Node::Create("paint cam").Add<Camera>();
  Ref<UI_TouchScaleAndMoveTool> tool;
  Ref<PainterTouches> touches;
  Ref<UI_ClothesShowTool> showTool;
};

TEST_F(PainterZoom, APinchScalesWithinOneToThreeAndTheCameraFollows) {
  // Each row multiplies the scale left by the row before, so their order matters: 1 x 2 = 2, 2 x
  // 1.2 = 2.4, 2.4 x 2 = 4.8 held at 3, 3 x 0.5 = 1.5, 1.5 x 0.1 = 0.15 held at 1.
  const struct {
    float from, to, scale;
  } steps[] = {{100, 200, 2}, {100, 120, 2.4f}, {100, 200, 3}, {100, 50, 1.5f}, {100, 10, 1}};
  for (const auto& step : steps) {
    Pinch(step.from, step.to);
    EXPECT_FLOAT_EQ(tool->Scale(), step.scale) << step.from << " to " << step.to;
    EXPECT_FLOAT_EQ(cam->size, step.scale * kRootCamSize);
  }
}

TEST_F(PainterZoom, FingersThatKeepTheirDistanceMoveTheViewWithinItsLimits) {
  tool->OtherBeginDrag({400, 400}, {600, 400});
  tool->OtherOnDrag({430, 410}, {631, 410}, {30, 10});  // a pixel wider: still a move
  EXPECT_FLOAT_EQ(tool->Scale(), 1);
  EXPECT_EQ(Position(), Vec2(30, 10));

  const float width = canvas->rect().Size().x;
  tool->MoveFun({10000, 10000});
  // The limits are uneven: to the right the view stops kBrushColumn short of half the width, to
  // the left it goes the full half.
  EXPECT_FLOAT_EQ(Position().x, width / 2 - UI_TouchScaleAndMoveTool::kBrushColumn);
  EXPECT_FLOAT_EQ(Position().y, canvas->rect().Size().y / 2 + 130);
  tool->MoveFun({-20000, 0});
  EXPECT_FLOAT_EQ(Position().x, -width / 2);
}

TEST_F(PainterZoom, NothingZoomsWhileThePanelClosesOrSaves) {
  DontDestory::Instance().canDiyScaleAndMove = false;
  Pinch(100, 200);
  tool->OtherOnDrag({400, 400}, {500, 400}, {50, 0});
  Mouse::wheel = 2;
  StepFrames(1);
  EXPECT_FLOAT_EQ(tool->Scale(), 1);
  EXPECT_EQ(Position(), Vec2(0));
  Mouse::wheel = 0;
}

TEST_F(PainterZoom, TheWheelZoomsAndTheResetBringsAllBack) {
  Mouse::wheel = 2;
  StepFrames(1);
  // 1.21 is 1.1 squared, for a wheel value of 2.
  EXPECT_NEAR(tool->Scale(), 1.21f, 1e-4f);
  EXPECT_EQ(Mouse::wheel, 0) << "read once";
  tool->MoveFun({50, 60});
  bool done = false;
  tool->DoResetFun([&done] { done = true; });
  StepSeconds(0.4);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(tool->Scale(), 1);
  EXPECT_EQ(Position(), Vec2(0));
  EXPECT_FLOAT_EQ(cam->size, kRootCamSize);
}

TEST_F(PainterZoom, TwoFingersOnThePaintingStopPaintingUntilFewerThanTwoAreDown) {
  Touches::Press(0, {400, 400});
  Touches::Press(1, {600, 400});
  StepFrames(1);
  PointerEvent event;
  event.target = painting;
  showTool->OnBeginDrag(event);
  EXPECT_FALSE(touches->Enabled());
  Touches::Move(1, {800, 400});
  StepFrames(1);
  showTool->OnDrag(event);
  EXPECT_FLOAT_EQ(tool->Scale(), 2);
  // Lifting one pointer is not enough to resume painting; the handler goes by how many touches are
  // still down.
  showTool->OnPointerUp(event);
  EXPECT_FALSE(touches->Enabled()) << "both fingers still down";
  Touches::Release(1);
  StepFrames(2);
  showTool->OnPointerUp(event);
  EXPECT_TRUE(touches->Enabled());
}

}  // namespace
}  // namespace tt
