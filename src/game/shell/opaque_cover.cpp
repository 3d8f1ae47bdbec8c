#include "game/shell/opaque_cover.h"

#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace tt {

DEFINE_TYPE(OpaqueCover);

namespace {

/// Whether the renderer shows its picture unfaded: a faded one hides nothing.
bool IsUnfaded(Renderer& renderer) {
  if (const auto* sprite = Cast<SpriteRenderer>(&renderer)) return sprite->color.a >= 1;
  if (const auto* skeleton = Cast<Skeleton>(&renderer)) return skeleton->color.a >= 1;
  return false;
}

}  // namespace

void OpaqueCover::LateUpdate() {
  const Ref<Renderer> renderer = node().Get<Renderer>();
  if (!renderer || !renderer->IsActive() || !IsUnfaded(*renderer)) return;
  ScenePainter::Cover(*renderer, {min, max});
}

}  // namespace tt
