#include "game/core/audio/positional_sound.h"

#include "engine/scene/node.h"
#include "game/core/audio/audio_manager.h"

namespace tt {

DEFINE_TYPE(St_3DSound);

void St_3DSound::OnCreate() {
  if (!childTemp) childTemp = Node::Create("temp", node());
}

void St_3DSound::OnEnable() {
  audioId = PlaySound_3D(soundType, Vec2(node().Position()), true);
  // The player follows rather than becoming a child, so that it does not go down with the prop.
  const Ref<AudioSourceItem> player = AudioManager::Instance().GetAudioSourceItem(audioId);
  if (parend && player) player->Follow(childTemp);
}

void St_3DSound::OnDisable() { StopSound(std::exchange(audioId, kNoSound)); }

}  // namespace tt
