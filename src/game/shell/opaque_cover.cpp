#include "game/shell/opaque_cover.h"

#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace tt {

DEFINE_TYPE(OpaqueCover);

namespace {

/// Whether the renderer shows its picture unfaded and whole: a faded one hides nothing, nor does one under a water's
/// look that cuts away what lies below its surface, as a bus in the yard's pond may be.
bool IsUnfaded(Renderer& renderer) {
  const MaterialProperties::Property* cut = renderer.overrides.Find("_IsUnderCut");
  if (cut && cut->value.x != 0) return false;
  if (const auto* sprite = Cast<SpriteRenderer>(&renderer)) return sprite->color.a >= 1;
  if (const auto* skeleton = Cast<Skeleton>(&renderer)) return skeleton->color.a >= 1;
  if (const auto* part = Cast<SkeletonPart>(&renderer)) return part->skeleton && part->skeleton->color.a >= 1;
  return false;
}

}  // namespace

void OpaqueCover::LateUpdate() {
  const Ref<Renderer> renderer = node().Get<Renderer>();
  if (!renderer || !renderer->IsActive() || !IsUnfaded(*renderer)) return;
  ScenePainter::Cover(*renderer, {min, max});
}

}  // namespace tt
