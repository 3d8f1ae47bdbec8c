#include "game/places/my_home/mirror.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(Mirror);

namespace {

constexpr float kViewHeight = 10.8f;
constexpr int kPixelsHigh = 1080;

}  // namespace

void Mirror::Start() {
  const float aspect = Camera::Main()->Aspect();
  node().SetLocalScale({kViewHeight * aspect, kViewHeight, 1});
  cam->target = Texture::CreateTarget(static_cast<int>(kPixelsHigh * aspect), kPixelsHigh);
  // Only the part of the picture that the glass shows is worth drawing.
  glass = node().GetAbove<SpriteMask>();
  const Vec2 shown = glass->Bounds().Size();
  cam->viewport = Rect::FromCenter(Vec2(0.5f), shown / Vec2(node().LocalScale()));
  cam->size = shown.y / 2;

  auto& picture = node().Add<SpriteRenderer>();
  picture.sprite = Sprite::Create(cam->target);
  picture.drawMode = DrawMode::Sliced;
  picture.size = Vec2(1);
  picture.maskInteraction = MaskInteraction::VisibleInsideMask;
}

// The camera rests while nobody can see the glass.
void Mirror::LateUpdate() { cam->SetEnabled(Camera::Main()->View().Overlaps(glass->Bounds())); }

}  // namespace tt
