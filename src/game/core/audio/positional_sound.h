#pragma once

#include "engine/scene/component.h"
#include "game/core/audio/sound.h"

namespace tt {

/// A prop that hums or runs for as long as it is switched on, and is heard from where it stands.
class St_3DSound : public Component {
 public:
  COMPONENT(St_3DSound, Component, soundType, parend, childTemp)
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  SoundType soundType{};
  /// When set, the sound moves with the prop.
  Ref<Node> parend;
  Ref<Node> childTemp;
  int audioId = kNoSound;
};

}  // namespace tt
