#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace tt {

/// The loader scene's one job: to get a first frame onto the screen, and then the game.
class St_Load01Game : public Component {
 public:
  COMPONENT(St_Load01Game, Component)
  void Start() override;

 protected:
  /// Puts the loader away, or its camera would be the main one for the rest of this frame, and opens the game.
  void OpenGame();
};

/// The same, with the game read first and opened only once a count of the read share, one a frame, has reached a
/// hundred: however quick the reading, the loader stands for a hundred frames.
class AsyncLoading : public St_Load01Game {
 public:
  COMPONENT(AsyncLoading, St_Load01Game, shownPercent)

  static constexpr int kFull = 100;
  /// Past this share the reading is done but for the opening, which waits for the count.
  static constexpr float kReadyShare = 0.9f;

  void Start() override { StartRoutine(Load()); }

  /// The count so far.
  int shownPercent = 0;
  /// How much of the game is read, from 0 to 1, and how it is opened: reading the game's file and opening it by
  /// default.
  std::function<float()> progress;
  Action activate;

 private:
  Task Load();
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
