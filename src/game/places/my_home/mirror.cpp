#include "game/places/my_home/mirror.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(Mirror);

void Mirror::Start() {
  // The picture covers the glass and no more, at the pictures' own pixels to a unit (one texel a pixel at 1080 rows):
  // one of the whole view, of which the glass shows a little, held a screen's worth of pixels, and its stencil, for
  // each mirror.
  glass = node().GetAbove<SpriteMask>();
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(glass->Bounds().Size() * kPixelsPerUnit)), 1);
  const Vec2 shown = Vec2(pixels) / kPixelsPerUnit;
  node().SetLocalScale({shown, 1});
  cam->target = Texture::CreateTarget(pixels.x, pixels.y);
  cam->size = shown.y / 2;

  auto& picture = node().Add<SpriteRenderer>();
  picture.sprite = Sprite::Create(cam->Shown());
  picture.drawMode = DrawMode::Sliced;
  picture.size = Vec2(1);
  picture.maskInteraction = MaskInteraction::VisibleInsideMask;
}

// The camera rests while nobody can see the glass.
void Mirror::LateUpdate() { cam->SetEnabled(Camera::Main()->View().Overlaps(glass->Bounds())); }

}  // namespace tt
