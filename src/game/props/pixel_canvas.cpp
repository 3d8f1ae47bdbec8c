/*
 * Paints strokes into a byte buffer and copies that buffer to a texture for display. A press only
 * marks where the stroke starts; each drag then draws a line of round dabs from the last point to
 * the new one and refreshes the texture. Start must run first, as it fixes the canvas size that
 * the buffer and the bounds checks rely on. The drawing methods change the bytes alone, so a
 * direct caller has to call UpdateTexture to see the result.
 */
#include "game/props/pixel_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"

namespace tt {

DEFINE_TYPE(HB_PaintImg);

namespace {

constexpr int kBytesPerPixel = 4;

// Adding a half rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void HB_PaintImg::Start() {
  rawImage = node().Require<RawImage>();
  const Vec2 size = rawImage->rect().Size();
  texSize = {static_cast<int>(size.x), static_cast<int>(size.y)};
  // The texture is at least one pixel each way even when the rectangle is empty; the byte buffer
  // is then empty and UpdateTexture leaves the texture alone.
  drawingTexture = Texture::Create(Pixels(std::max(texSize.x, 1), std::max(texSize.y, 1)));
  rawImage->texture = drawingTexture;
  pixels.assign(static_cast<size_t>(texSize.x) * texSize.y * kBytesPerPixel, 0);
  UpdateTexture();
  SetBrushSize(brushSize);
}

void HB_PaintImg::SetBrushSize(int newSize) {
  // The size is a radius, held within 1 to kMaxBrush. The values below are worked out from it, so
  // brushSize must be changed through here. A radius of 24 gives a square 48 wide with 2304 cells,
  // a squared radius of 576 and a spacing value of 6.
  const int radius = newSize < 2 ? 1 : std::min(newSize, kMaxBrush);
  brushSize = radius;
  brushSizeX1 = 2 * radius;
  brushSizeXbrushSize = radius * radius;
  brushSizeX4 = 4 * radius * radius;
  brushSizeDiv4 = hiQualityBrush ? 0 : radius / 4;
}

void HB_PaintImg::SetPixelUV(Vec2 screenPoint) {
  // Moves the origin to the rectangle's minimum corner, so that the result can serve as a pixel
  // position.
  pixelUV = rawImage->ScreenToLocal(screenPoint) - rawImage->rect().Area().min;
}

void HB_PaintImg::OnPointerDown(const PointerEvent& event) {
  SetPixelUV(event.position);
  pixelUVOld = pixelUV;
}

void HB_PaintImg::OnDrag(const PointerEvent& event) {
  if (!canDraw) return;
  SetPixelUV(event.position);
  DrawLine(pixelUVOld, pixelUV);
  pixelUVOld = pixelUV;
  UpdateTexture();
}

void HB_PaintImg::DrawLine(Vec2 start, Vec2 end) {
  DrawLine(static_cast<int>(start.x), static_cast<int>(start.y), static_cast<int>(end.x), static_cast<int>(end.y));
}

void HB_PaintImg::DrawLine(int startX, int startY, int endX, int endY) {
  const int dx = std::abs(endX - startX), dy = std::abs(endY - startY);
  const int sx = endX > startX ? 1 : -1, sy = endY > startY ? 1 : -1;
  int err = dx - dy, count = 0, x = startX, y = startY;
  while (true) {
    if (hiQualityBrush) {
      DrawCircle(x, y);
    } else if (++count > brushSizeDiv4) {
      DrawCircle(x, y);
      count = 0;
    }
    if (x == endX && y == endY) return;
    // One axis a step, never both, so that the dabs follow the stroke without gaps.
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    } else if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void HB_PaintImg::DrawCircle(int x, int y) {
  const int r = brushSize;
  const uint8_t red = ToByte(paintColor.r), green = ToByte(paintColor.g), blue = ToByte(paintColor.b);
  const uint8_t alpha = ToByte(paintColor.a);
  for (int i = 0; i < brushSizeX4; ++i) {
    // Walks the square around the centre in one loop: with a radius of 24, i = 0 is the offset
    // (-24, -24) and i = 49 is (-23, -23).
    const int tx = i % brushSizeX1 - r, ty = i / brushSizeX1 - r;
    if (tx * tx + ty * ty > brushSizeXbrushSize) continue;
    const int px = x + tx, py = y + ty;
    // A stroke may run off the canvas; without this check it would write into another row or
    // outside the buffer.
    if (px < 0 || px >= texSize.x || py < 0 || py >= texSize.y) continue;
    uint8_t* cell = &pixels[(static_cast<size_t>(py) * texSize.x + px) * kBytesPerPixel];
    cell[0] = red;
    cell[1] = green;
    cell[2] = blue;
    cell[3] = useAdditiveColors ? ByteLerp(cell[3], alpha, alphaLerpVal) : alpha;
  }
}

// The result is cut down to a whole byte. From 0 towards 255 by 0.1, the first dab gives 25 and
// the next 48.
uint8_t HB_PaintImg::ByteLerp(uint8_t value1, uint8_t value2, float amount) {
  return static_cast<uint8_t>(static_cast<float>(value1) + (static_cast<float>(value2) - value1) * amount);
}

void HB_PaintImg::ClearImage() {
  std::ranges::fill(pixels, 0);
  UpdateTexture();
}

void HB_PaintImg::ToggleBoard() {
  if (const Ref<Node> board = node().Parent()) board->SetActive(!board->ActiveSelf());
}

void HB_PaintImg::UpdateTexture() {
  if (texSize.x <= 0 || texSize.y <= 0) return;
  // The bytes run from the bottom row, a texture's from the top.
  Pixels shown(texSize.x, texSize.y);
  for (int y = 0; y < texSize.y; ++y) {
    for (int x = 0; x < texSize.x; ++x) {
      const uint8_t* cell = &pixels[(static_cast<size_t>(y) * texSize.x + x) * kBytesPerPixel];
      shown.At(x, texSize.y - 1 - y) = {cell[0], cell[1], cell[2], cell[3]};
    }
  }
  drawingTexture->Write(0, 0, shown);
}

std::vector<uint8_t> HB_PaintImg::ReadTenture(const Texture& texture) {
  const Pixels read = texture.Read();
  std::vector<uint8_t> bytes(static_cast<size_t>(read.width) * read.height * kBytesPerPixel);
  for (int y = 0; y < read.height; ++y) {
    for (int x = 0; x < read.width; ++x) {
      const Rgba& pixel = read.At(x, read.height - 1 - y);
      uint8_t* cell = &bytes[(static_cast<size_t>(y) * read.width + x) * kBytesPerPixel];
      cell[0] = pixel.r;
      cell[1] = pixel.g;
      cell[2] = pixel.b;
      cell[3] = pixel.a;
    }
  }
  return bytes;
}

bool HB_PaintImg::SetCanvasImage(TexturePtr newTexture) {
  // Drawing indexes the buffer by texSize, so a picture of another size would break that. The
  // pixels are copied and the canvas goes on using its own texture.
  if (!newTexture || newTexture->Width() != texSize.x || newTexture->Height() != texSize.y) {
    Log::Error("画布图片大小不符，保留原画");
    return false;
  }
  pixels = ReadTenture(*newTexture);
  UpdateTexture();
  return true;
}

}  // namespace tt
