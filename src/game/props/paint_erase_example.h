#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace tt {

class MyCollButton;
class Paint2Show;
class PaintAndErase;
class TextRenderer;

/// A board for trying the two finger surfaces: one button rubs its picture away, the other paints it back in, and the
/// bar under it fills as the work is done. A finger on the picture goes on with the stroke it left off, even after it
/// has lifted.
class PaintEraseExample : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(PaintEraseExample, Component, btnPaint, btnErase, infoTxt, slider, brush, root, isErase)

  static constexpr float kCompletePercent = 0.95f;

  void Start() override;
  void OnDestroy() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Done with the surface of the mode before, and a new one.
  void SetMode(bool _isErase);
  /// The current surface's share done, from 0 to 1.
  float Shown() const { return shown; }

  Ref<MyCollButton> btnPaint, btnErase;
  Ref<TextRenderer> infoTxt;
  /// Its x scale is the share done.
  Ref<Node> slider;
  SpritePtr brush;
  /// The picture that is rubbed away or painted in.
  Ref<Node> root;
  bool isErase = true;

 private:
  void Feed(Vec2 screenPos);
  void SetSlider(float value);
  void PaintMode() { SetMode(false); }
  void EraseMode() { SetMode(true); }

  std::unique_ptr<Paint2Show> painter;
  std::unique_ptr<PaintAndErase> eraser;
  float shown = 0;
};

}  // namespace tt
