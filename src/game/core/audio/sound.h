#pragma once

// What most props need of sound. The rest is in audio_manager.h.

#include "engine/core/math.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

/// The audio id of a request that played nothing.
inline constexpr int kNoSound = -1;

/// Gives an audio id with which to stop the sound.
int PlaySound(SoundType sound, bool loop = false);
/// A sound that stands at a point of the place, and fades as the camera moves away from it.
int PlaySound_3D(SoundType sound, Vec2 point, bool loop = false);
/// An id that is not playing is passed over.
void StopSound(int audioId);
/// One of the four clicks that every button makes.
void PlayClickSound();

}  // namespace tt
