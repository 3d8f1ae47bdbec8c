/*
 * Adds a sprite, a plain colour or a whole texture to a draw list as shapes over the element's
 * rectangle. An image settles its area first, then picks how to draw the sprite. When partly
 * filled, it draws the full picture through a mask, so the sprite is cut off and not squashed.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/draw_list.h"

namespace tt {

DEFINE_TYPE(Image);
DEFINE_TYPE(RawImage);

namespace {

bool HasBorder(const Sprite& sprite) {
  const Sprite::Border& border = sprite.border;
  return border.left + border.right + border.top + border.bottom > 0;
}

/// A slice that starts at twelve o'clock and reaches beyond the area's corners.
void AddClockSlice(DrawList& list, const Mat4& matrix, const Rect& area, float amount) {
  // `kFan` is written out for four steps, so the two change together. A step turns at most 90
  // degrees, and the radius is the area's full size, not half: even then the straight edge from
  // (0, 1) to (1, 0) just passes the corner at (0.5, 0.5) and cuts nothing off.
  constexpr int kSteps = 4;
  constexpr std::array<uint16_t, 3 * kSteps> kFan = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
  std::array<Vertex, kSteps + 2> vertices;
  vertices[0].position = Transform(matrix, area.Center());
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = 2 * kPi * amount * static_cast<float>(i) / kSteps;
    vertices[i + 1].position = Transform(matrix, area.Center() + Vec2(std::sin(angle), std::cos(angle)) * area.Size());
  }
  list.Add(nullptr, vertices, kFan);
}

}  // namespace

Vec2 Image::NativeSize() { return sprite ? sprite->Size() * kPixelsPerUnit : Vec2(0); }

Rect Image::DrawnArea() {
  const Rect& area = rect().Area();
  if (!keepAspect || !sprite) return area;
  // The smaller ratio fits both ways: a 2 by 1 sprite in 300 by 300 gives 150 and 300, so it is
  // drawn 300 by 150, centred.
  const Vec2 ratio = area.Size() / sprite->Size();
  return Rect::FromCenter(area.Center(), sprite->Size() * std::min(ratio.x, ratio.y));
}

void Image::AddShape(DrawList& list, const Mat4& matrix, Color tint) {
  const Rect area = DrawnArea();
  if (fillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  if (!area.Transformed(matrix).Overlaps(list.View())) return;
  if (fillAmount >= 1) return AddPicture(list, matrix, area, tint);
  list.PushMask([&] { AddFilledPart(list, matrix, area); });
  AddPicture(list, matrix, area, tint);
  list.PopMask();
}

// Tiling wins over a border, and a plain colour takes no material.
void Image::AddPicture(DrawList& list, const Mat4& matrix, const Rect& area, Color tint) const {
  if (!sprite) {
    list.AddRect(matrix, area, tint);
  } else if (tiled) {
    list.AddTiled(*sprite, matrix, area, tint, kPixelsPerUnit, material.get());
  } else if (HasBorder(*sprite)) {
    list.AddSliced(*sprite, matrix, area, tint, kPixelsPerUnit, material.get());
  } else {
    list.AddStretched(*sprite, matrix, sprite->frame, area, tint, material.get());
  }
}

void Image::AddFilledPart(DrawList& list, const Mat4& matrix, const Rect& area) const {
  Rect part = area;
  // With a width of 200 and a `fillAmount` of 0.25, `cut.x` is 150, and Left keeps the leftmost
  // 50.
  const Vec2 cut = area.Size() * (1 - fillAmount);
  switch (fillFrom) {
    case FillFrom::Left:
      part.max.x -= cut.x;
      break;
    case FillFrom::Right:
      part.min.x += cut.x;
      break;
    case FillFrom::Bottom:
      part.max.y -= cut.y;
      break;
    case FillFrom::Top:
      part.min.y += cut.y;
      break;
    case FillFrom::Clock:
      return AddClockSlice(list, matrix, area, fillAmount);
  }
  list.AddRect(matrix, part, Color::White());
}

void RawImage::AddShape(DrawList& list, const Mat4& matrix, Color tint) {
  const Rect& area = rect().Area();
  const auto corner = [&](Vec2 at) {
    // `uv` counts upward from the bottom and the vertex's coordinate downward from the top, so a
    // `uv` height of 0 becomes 1.
    const Vec2 shown = uv.min + uv.Size() * at;
    return Vertex{Transform(matrix, area.min + area.Size() * at), {shown.x, 1 - shown.y}, Premultiplied(tint)};
  };
  const std::array quad = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  list.AddQuads(texture.get(), quad, material.get());
}

}  // namespace tt
