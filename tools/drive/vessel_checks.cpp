// Checks for what vessels do to the look and the sound of a place.

#include <algorithm>

#include "drive/checks.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_source_item.h"

namespace tt {
namespace {

// Only the first renderer found is asked, and an object without one counts as dry.
Verdict Wet(Driver&, Node& node, Words&) {
  const Ref<Renderer> picture = node.GetBelow<Renderer>();
  const bool isWet = picture && picture->overrides.GetInt("_IfMask") == 1;
  return {isWet, isWet ? "it is drawn under water" : "it is drawn dry"};
}
DRIVE_CHECK("wet", Wet);

// The particle system must be on the named node itself, while Wet looks below its node.
Verdict Emitting(Driver&, Node& node, Words&) {
  const bool isEmitting = node.Require<ParticleSystem>().IsEmitting();
  return {isEmitting, isEmitting ? "it is making particles" : "it is making no particles"};
}
DRIVE_CHECK("emitting", Emitting);

// Takes no node: it counts over all the audio manager's players, and the words that follow say
// what the count is compared with. A looping source that is not playing at the moment is not
// counted.
Verdict Loops(Driver&, Words& words) {
  const auto isLooping = [](const Ref<AudioSourceItem>& player) {
    return player && player->audioSource->loop && player->audioSource->IsPlaying();
  };
  return Compare(std::ranges::count_if(AudioManager::Instance().SourceItems(), isLooping), words);
}
DRIVE_CHECK("loops", Loops);

}  // namespace
}  // namespace tt
