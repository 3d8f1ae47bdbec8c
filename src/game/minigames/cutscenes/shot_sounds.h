#pragma once

#include "engine/scene/component.h"

namespace tt {

/// Plays the sound named by each event of its skeleton's animations, so a shot is heard in step with what it shows:
/// an event `coin` at the moment the coin drops plays the sound `coin`. An event that names no sound is left alone.
class ShotSounds : public Component {
 public:
  COMPONENT(ShotSounds, Component)

  void OnCreate() override;
};

}  // namespace tt
