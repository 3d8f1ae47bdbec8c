#pragma once

// A panel on which a finger paints round dabs of one colour into a picture of its own.

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/event_system.h"

namespace tt {

class RawImage;

/// Finger paint on a panel's raw image, as large in pixels as the image's rectangle in the canvas's units. The picture
/// is held as bytes, four to a pixel (r, g, b, a), rows from the bottom, and shown after each move of the finger. It is
/// not saved.
class HB_PaintImg : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(HB_PaintImg, Component, paintColor, brushSize, canDraw, hiQualityBrush, useAdditiveColors, alphaLerpVal)
  METHODS(ClearImage, ToggleBoard)

  static constexpr int kMaxBrush = 999;

  /// Once its rectangle has its size.
  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  void SetBrushSize(int newSize);
  void SetCanDraw(bool can) { canDraw = can; }
  void SetPaintColor(Color color) { paintColor = color; }
  /// The live texture, not a copy.
  TexturePtr GetCanvasAsTexture() const { return drawingTexture; }
  /// Takes a picture of the canvas's own size in place of its own. One of another size is refused, and the canvas kept.
  bool SetCanvasImage(TexturePtr newTexture);
  /// Its pixels as bytes, rows from the bottom.
  static std::vector<uint8_t> ReadTenture(const Texture& texture);
  void ClearImage();
  /// Shows or hides the board that it lies on, its node's parent, as a button by the board may ask.
  void ToggleBoard();
  void UpdateTexture();
  void DrawLine(Vec2 start, Vec2 end);
  void DrawLine(int startX, int startY, int endX, int endY);
  void DrawCircle(int x, int y);
  static uint8_t ByteLerp(uint8_t value1, uint8_t value2, float amount);

  Color paintColor{1, 0, 0, 1};
  int brushSize = 24;
  bool canDraw = true;
  /// A dab at every step of a stroke, not at every few.
  bool hiQualityBrush = false;
  /// Blends the alpha, by `alphaLerpVal`, in place of replacing it.
  bool useAdditiveColors = false;
  float alphaLerpVal = 0.1f;

  const std::vector<uint8_t>& Bytes() const { return pixels; }
  glm::ivec2 TexSize() const { return texSize; }

 private:
  void SetPixelUV(Vec2 screenPoint);

  int brushSizeX1 = 0, brushSizeXbrushSize = 0, brushSizeX4 = 0, brushSizeDiv4 = 0;
  std::vector<uint8_t> pixels;
  TexturePtr drawingTexture;
  Vec2 pixelUVOld{0}, pixelUV{0};
  glm::ivec2 texSize{0};
  Ref<RawImage> rawImage;
};

}  // namespace tt
