/*
 * Switches one picture between being rubbed away and being painted in, and feeds pointer positions
 * to the surface in use. SetMode replaces the surface and wires its progress to the bar. Feed
 * turns a screen position into a world position and then starts the stroke or extends it.
 */
#include "game/props/paint_erase_example.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/text/text_renderer.h"
#include "game/props/paint_reveal.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(PaintEraseExample);

namespace {

void SetCamCanPan(bool can) {
  if (const Ref<MoveCam> cam = MoveCam::Existing()) cam->SetCanUse(can);
}

}  // namespace

void PaintEraseExample::Start() {
  if (btnPaint) btnPaint->onClick.Add(this, &PaintEraseExample::PaintMode);
  if (btnErase) btnErase->onClick.Add(this, &PaintEraseExample::EraseMode);
  SetMode(true);
}

void PaintEraseExample::OnDestroy() {
  if (painter) painter->SetComplete();
  if (eraser) eraser->SetComplete();
}

void PaintEraseExample::SetMode(bool _isErase) {
  isErase = _isErase;
  // Just the button for the other mode can be touched, so a tap cannot restart the mode that is
  // already on.
  if (btnPaint) btnPaint->SetCanTouch(isErase);
  if (btnErase) btnErase->SetCanTouch(!isErase);
  if (infoTxt) infoTxt->SetText(std::string("当前模式：") + (isErase ? "擦除" : "涂抹"));
  SetSlider(0);
  // The old surface is finished before the new one is built: the painter's SetComplete turns the
  // root's renderer back on, and after the new constructor that would show the whole picture over
  // the work.
  if (painter) painter->SetComplete();
  if (eraser) eraser->SetComplete();
  painter.reset();
  eraser.reset();
  if (!root) return;
  if (isErase) {
    eraser = std::make_unique<PaintAndErase>(*root, brush, kCompletePercent);
    eraser->OnProgress = [this](float progress) { SetSlider(progress); };
    eraser->OnComplete = [] { Log::Info("擦除完毕"); };
  } else {
    painter = std::make_unique<Paint2Show>(*root, brush, kCompletePercent);
    painter->OnProgress = [this](float progress) { SetSlider(progress); };
    painter->OnComplete = [] { Log::Info("涂抹完毕"); };
  }
}

void PaintEraseExample::SetSlider(float value) {
  shown = value;
  // The bar's scale stays above zero, while `shown` keeps the exact value.
  if (slider) slider->SetLocalScale({std::max(value, 0.001f), 1, 1});
}

void PaintEraseExample::OnPointerDown(const PointerEvent& event) {
  SetCamCanPan(false);
  Feed(event.position);
}

void PaintEraseExample::OnDrag(const PointerEvent& event) { Feed(event.position); }

// The stroke is never stopped: a new press goes on with it.
void PaintEraseExample::OnPointerUp(const PointerEvent&) { SetCamCanPan(true); }

void PaintEraseExample::Feed(Vec2 screenPos) {
  RevealSurface* surface = isErase ? static_cast<RevealSurface*>(eraser.get()) : painter.get();
  const Ref<Camera> cam = SceneProperty::MainCam();
  if (!surface || !cam) return;
  Vec3 world = cam->ScreenToWorld(screenPos);
  world.z = 0;
  // The first touch just opens the stroke and stamps nothing; later points count once they are far
  // enough from the last one.
  if (!surface->IsStarted()) return surface->StartPaint(world);
  if (surface->FarEnough(world)) surface->OnMove(world);
}

}  // namespace tt
