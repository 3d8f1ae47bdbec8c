/*
 * Subscribes on creation to its node's skeleton, then looks each event's name up as a sound type
 * and plays it if found.
 */
#include "game/minigames/cutscenes/shot_sounds.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

DEFINE_TYPE(ShotSounds);

void ShotSounds::OnCreate() {
  Skeleton& skeleton = node().Require<Skeleton>();
  skeleton.onEvent.Add(this, [](TrackEntry&, const SkeletonEvent& event) {
    if (const std::optional<SoundType> sound = FindSound(event.name)) PlaySound(*sound);
  });
}

}  // namespace tt
