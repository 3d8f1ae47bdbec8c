#pragma once

#include "game/core/mono_singleton.h"

namespace tt {

/// The clock by which the player's characters grow hungry and sleepy. It stands still in the supermarket.
class GameTicker : public MonoSingleton<GameTicker> {
 public:
  COMPONENT(GameTicker, MonoSingleton, tickPause)

  void OnCreate() override;
  void Update() override;

  /// Every frame, with its length in seconds.
  Event<float> OnTick;
  bool tickPause = false;
};

}  // namespace tt
