#pragma once

#include <array>

#include "game/minigames/arcade/mini_game_ctrl.h"

namespace tt {

/// The fruit-cutting game: fruit, bombs and dead fish fly up, and a finger slices through them.
class CutFruitCtrl : public MiniGameCtrl {
 public:
  COMPONENT(CutFruitCtrl, MiniGameCtrl)

  static constexpr int baseId_cutFruitMiniGame = 9003;
  static constexpr int juiceSplashEffect_baseId = 9004;
  static constexpr int boom_baseId = 9005;
  static constexpr int deadFish_baseId = 9006;
  static constexpr int baseId_score = 9007;
  static constexpr int baseId_effect_combo5 = 9008;
  static constexpr int baseId_effect_combo10 = 9009;
  static constexpr int baseId_missX = 9010;
  static constexpr int baseId_sliceHint = 9011;
  static constexpr int baseId_explosion04 = 9012;
  static constexpr int baseId_juiceSplash_watermelon = 9013;
  static constexpr std::array<int, 10> normalFruitBaseIds = {9014, 9015, 9016, 9017, 9018,
                                                             9019, 9020, 9021, 9022, 9023};
  static constexpr int baseId_fruit_watermelon = 9024;

  /// Spawns the game over the place; called behind the loading cover.
  static void CreateCutFruit();

  void CloseMiniGame() override;
};

}  // namespace tt
