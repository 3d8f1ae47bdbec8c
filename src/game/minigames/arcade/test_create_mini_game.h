#pragma once

#include "engine/scene/component.h"

namespace tt {

class MiniGameEntrance;

/// The developers' launcher: two entrances, one for each arcade game, that go away while a game runs and come back
/// when it closes, or at once if the one tapped started nothing.
class Test_CreateMiniGame : public Component {
 public:
  COMPONENT(Test_CreateMiniGame, Component, mergeCatBtn, cutFruitBtn)
  void Start() override;

  Ref<MiniGameEntrance> mergeCatBtn, cutFruitBtn;

 private:
  void ShowButtons(bool shown);
  Task ComeBackIfNothingStarted();
};

}  // namespace tt
