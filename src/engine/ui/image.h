#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace tt {

/// Which part of an image `fillAmount` keeps: from one edge, or clockwise from the top.
ENUM(FillFrom, Left, Right, Bottom, Top, Clock);

/// A sprite stretched over the rectangle, in nine slices if it has a border. Without a sprite it is a plain colour.
class Image : public Graphic {
 public:
  COMPONENT(Image, Graphic, sprite, keepAspect, tiled, fillAmount, fillFrom)

  void AddShape(DrawList& list, const Mat4& matrix, Color tint) override;
  Vec2 NativeSize() override;

  SpritePtr sprite;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool keepAspect = false;
  bool tiled = false;
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;

 private:
  Rect DrawnArea();
  void AddPicture(DrawList& list, const Mat4& matrix, const Rect& area, Color tint) const;
  void AddFilledPart(DrawList& list, const Mat4& matrix, const Rect& area) const;
};

/// A whole texture over the rectangle: a camera's picture, a painting, a photograph.
class RawImage : public Graphic {
 public:
  COMPONENT(RawImage, Graphic, texture, uv)

  void AddShape(DrawList& list, const Mat4& matrix, Color tint) override;
  Vec2 NativeSize() override { return texture ? texture->Size() * uv.Size() : Vec2(0); }

  TexturePtr texture;
  /// The part shown, (0, 0) being the texture's bottom left.
  Rect uv{Vec2(0), Vec2(1)};
};

}  // namespace tt
