/*
 * Moves and scales the painting view by drag, pinch and wheel, and decides when two fingers stop
 * painting and start zooming. On the painting image, a drag with two fingers ends the strokes,
 * switches the painter's touches off and is passed to the zoom tool, which pans or scales. Drags
 * on the zoom tool's own node and the wheel reach the same move and scale steps directly. Painting
 * comes back once fewer than two fingers touch the screen.
 */
#include "game/design/clothes/painter_zoom.h"

#include <algorithm>

#include "engine/device/mouse.h"
#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/core/dont_destory.h"
#include "game/design/clothes/painter.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(UI_TouchScaleAndMoveTool);
DEFINE_TYPE(UI_ClothesShowTool);

namespace {

bool CanZoom() { return DontDestory::Instance().canDiyScaleAndMove; }

/// The first two fingers on the screen; false with fewer.
bool TwoFingers(Vec2& first, Vec2& second) {
  const std::span<const Touch> all = Touches::All();
  if (all.size() < 2) return false;
  first = all[0].position;
  second = all[1].position;
  return true;
}

}  // namespace

// The zoom tool

Vec2 UI_TouchScaleAndMoveTool::XLimit() const {
  // Measured when it is needed rather than when the tool is made, since the canvas may fit its camera only later.
  const float width = CanvasSize().x;
  // On a canvas too narrow for the brush column the view may still reach its left half, never past it.
  return {-width / 2, std::max(-width / 2, width / 2 - kBrushColumn)};
}

Vec2 UI_TouchScaleAndMoveTool::CanvasSize() const {
  if (const Ref<Canvas> canvas = node().GetAbove<Canvas>()) return canvas->rect().Size();
  return GameUI::uiCanvas().rect().Size();
}

UiRect& UI_TouchScaleAndMoveTool::theImage() {
  if (!image) image = node().GetOrAdd<UiRect>();
  return *image;
}

float UI_TouchScaleAndMoveTool::Scale() const { return node().LocalScale().x; }

// The reach grows with the scale, so an enlarged view can be pushed further to bring its ends into
// sight.
Vec2 UI_TouchScaleAndMoveTool::YLimit() const {
  const float reach = CanvasSize().y / 2 + kYReachPerScale * Scale();
  return {-reach, reach};
}

void UI_TouchScaleAndMoveTool::InitFun() {
  node().SetLocalScale(Vec3(1));
  if (brushShow) brushShow->node().SetLocalScale(Vec3(1));
  theImage().SetAnchoredPosition(Vec2(0));
  isPinching = false;
}

void UI_TouchScaleAndMoveTool::MoveFun(Vec2 delta) {
  const Vec2 to = theImage().AnchoredPosition() + delta;
  const Vec2 y = YLimit();
  const Vec2 x = XLimit();
  theImage().SetAnchoredPosition({std::clamp(to.x, x.x, x.y), std::clamp(to.y, y.x, y.y)});
}

// Takes an absolute scale, not a factor. The view, the brush preview and the camera size change
// together here; at scale 2 the camera has twice its root size.
void UI_TouchScaleAndMoveTool::ApplyScale(float scale) {
  node().SetLocalScale(Vec3(scale));
  if (brushShow) brushShow->node().SetLocalScale(Vec3(scale));
  if (theCam) theCam->size = scale * DontDestory::Instance().rootDiyCamSize;
}

void UI_TouchScaleAndMoveTool::ScaleBy(float factor) { ApplyScale(std::clamp(Scale() * factor, minScale, maxScale)); }

// Scales by how much the finger distance changed since the last step, then makes these positions
// the new start. Distances of 100, 110 and 121 give 1.1 twice, so 1.21 in all; without the new
// start the growth would be counted again. Fingers that started on one point only set the start,
// which avoids a division by zero.
void UI_TouchScaleAndMoveTool::ScaleStep(Vec2 first, Vec2 second) {
  const float before = glm::distance(firstFingerStartPos, secondFingerStartPos);
  if (before > 0) ScaleBy(glm::distance(first, second) / before);
  firstFingerStartPos = first;
  secondFingerStartPos = second;
}

void UI_TouchScaleAndMoveTool::OtherBeginDrag(Vec2 first, Vec2 second) {
  if (!CanZoom()) return;
  firstFingerStartPos = first;
  secondFingerStartPos = second;
}

void UI_TouchScaleAndMoveTool::OtherOnDrag(Vec2 first, Vec2 second, Vec2 moveDelta) {
  if (!CanZoom()) return;
  const float before = glm::distance(firstFingerStartPos, secondFingerStartPos);
  // A steady distance means the fingers move together, so the view pans. The start positions stay
  // as they are, so a slow spread adds up until it passes the threshold and zooms.
  if (std::abs(glm::distance(first, second) - before) <= kSteadyPixels) {
    MoveFun(moveDelta);
    return;
  }
  ScaleStep(first, second);
}

void UI_TouchScaleAndMoveTool::OnBeginDrag(const PointerEvent& event) {
  Vec2 first, second;
  if (!CanZoom() || event.target != &node() || !TwoFingers(first, second)) return;
  isPinching = true;
  firstFingerStartPos = first;
  secondFingerStartPos = second;
}

void UI_TouchScaleAndMoveTool::OnDrag(const PointerEvent& event) {
  if (!CanZoom()) return;
  // The delta is in screen pixels and the position in canvas units: 30 pixels at a scale factor of
  // 1.5 move the view by 20.
  if (!isPinching) return MoveFun(event.delta / GameUI::uiCanvas().ScaleFactor());
  Vec2 first, second;
  if (TwoFingers(first, second))
    ScaleStep(first, second);
  else
    isPinching = false;
}

void UI_TouchScaleAndMoveTool::OnEndDrag(const PointerEvent&) { isPinching = false; }

void UI_TouchScaleAndMoveTool::Update() {
  // The wheel zooms the view in either mode, as a pinch does; only the older hub camera read it before.
  if (Mouse::wheel == 0 || !CanZoom()) return;
  // As a power, one notch up and one down cancel out, unless a scale limit was hit between them.
  ScaleBy(std::pow(kWheelFactor, Mouse::wheel));
  // Cleared so that the same turn is not applied twice.
  Mouse::wheel = 0;
}

void UI_TouchScaleAndMoveTool::DoResetFun(std::function<void()> done) {
  if (brushShow) brushShow->node().SetLocalScale(Vec3(1));
  // Earlier tweens must go before the new ones start on the same node, or they would pull against
  // each other.
  Tweens::Kill(node());
  if (theCam) Tweens::Kill(*theCam);
  UiRect& rect = theImage();
  Tweens::Between(node(), Vec3(rect.AnchoredPosition(), 0), Vec3(0), kResetSeconds,
                  [&rect](Vec3 at) { rect.SetAnchoredPosition(Vec2(at)); });
  Tweens::Scale(node(), 1, kResetSeconds);
  // Without a camera this tween still runs, since its end is what calls done.
  const float from = theCam ? theCam->size : 0, to = DontDestory::Instance().rootDiyCamSize;
  Tweens::Between(node(), from, to, kResetSeconds, [cam = theCam](float size) {
    if (cam) cam->size = size;
  }).OnComplete(this, [done = std::move(done)] {
    if (done) done();
  });
}

// On the painting image

PainterTouches* UI_ClothesShowTool::Painter() {
  if (!eT) eT = node().Get<PainterTouches>();
  return eT.get();
}

void UI_ClothesShowTool::OnBeginDrag(const PointerEvent& event) {
  Vec2 first, second;
  if (event.target != &node() || !TwoFingers(first, second)) return;
  if (PainterTouches* painter = Painter()) {
    // The fingers were a stroke until now: end it, so that neither paints on once the other lifts.
    if (painter->painter) painter->painter->ReleaseAll();
    painter->SetEnabled(false);
  }
  isPinching = true;
  if (theTool) theTool->OtherBeginDrag(first, second);
}

void UI_ClothesShowTool::OnDrag(const PointerEvent& event) {
  Vec2 first, second;
  if (!isPinching || !TwoFingers(first, second)) return;
  if (theTool) theTool->OtherOnDrag(first, second, event.delta / GameUI::uiCanvas().ScaleFactor());
}

// If both fingers still count as touching here, painting stays off, and a later press or lift
// tries again.
void UI_ClothesShowTool::OnEndDrag(const PointerEvent&) {
  isPinching = false;
  MaybeRestorePainting();
}

void UI_ClothesShowTool::OnPointerDown(const PointerEvent&) { MaybeRestorePainting(); }

void UI_ClothesShowTool::OnPointerUp(const PointerEvent&) { MaybeRestorePainting(); }

void UI_ClothesShowTool::MaybeRestorePainting() {
  PainterTouches* painter = Painter();
  if (painter && !painter->Enabled() && Touches::Count() < 2) painter->SetEnabled(true);
}

}  // namespace tt
