#pragma once

#include "engine/scene/node.h"

namespace tt {

/// The loader scene's one job: to get a first frame onto the screen, and then the game.
class St_Load01Game : public Component {
 public:
  COMPONENT(St_Load01Game, Component)
  void Start() override;
};

/// Starts the services, and puts up the cover behind which the first place is read.
class Start_Anim : public Component {
 public:
  COMPONENT(Start_Anim, Component)

  /// True until the first place stands.
  static bool IsBooting();

  void Start() override { StartRoutine(Boot()); }

 private:
  Task Boot();
  /// The canvas's buttons wait until the title is first left.
  void DecEnableBtns();

  Ref<Node> startRoom;
  bool hasShownCover = false;
};

/// Boots a scene straight into its place, with no cover and no title.
class Qob_StartAnim : public Component {
 public:
  COMPONENT(Qob_StartAnim, Component)
  void Start() override;
};

/// Says that the first place stands, as the end of a place change would.
void AnnounceFirstPlace();

}  // namespace tt
