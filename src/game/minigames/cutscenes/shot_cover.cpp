/*
 * Late in each frame it gives the painter one area to treat as covered, from the first active
 * backdrop at full alpha.
 */
#include "game/minigames/cutscenes/shot_cover.h"

#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"

namespace tt {

DEFINE_TYPE(ShotCover);

void ShotCover::LateUpdate() {
  for (const Ref<SpriteRenderer>& backdrop : backdrops) {
    if (!backdrop || !backdrop->IsActive() || backdrop->color.a < 1) continue;
    ScenePainter::Cover(*backdrop, {-halfSize, halfSize});
    return;
  }
}

}  // namespace tt
