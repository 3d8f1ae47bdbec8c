#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

class Camera;
class SpriteRenderer;

/// What the two arcade games have in common: the one running game, its score, and the place's camera, music and
/// clock, which are taken on entry and given back on leaving however the game ends.
///
///   CutFruitCtrl::CreateCutFruit();                 behind the loading cover
///   MiniGameCtrl::instance->CloseMiniGame();        the game's close button, or the result panel's
///   MiniGameCtrl::instance->RestartGame();          the result panel's restart
///
/// A game spawns over the place at the origin; the place's camera is brought there and held still while it runs.
class MiniGameCtrl : public BasicEntity {
 public:
  COMPONENT(MiniGameCtrl, BasicEntity, totalScore, lastMusicType, camLastSize, cover, coverHalfSize)

  /// The running game; empty when none runs.
  static inline Ref<MiniGameCtrl> instance;
  /// Run first when a game is closed.
  static Event<>& onCloseMiniGame();

  /// Spawns the game of that id over the place, never saved, and logs its entry and starts its play time.
  static void CreateGame(int baseId, std::string_view enterEvent, const std::string& timedEvent);
  /// The orthographic size that keeps a 16:9 view's width in sight on a narrower screen.
  static float CamExpand(const Camera& camera);

  void InitCycle() override;
  void OnCollect() override;
  void OnDele() override;
  void LateUpdate() override;

  /// Replaces the game by a fresh one of the same id, which begins its intro by itself.
  virtual void RestartGame();
  /// Leaves the game. Only the first call counts: the game stops at once, a pending result panel with it, and the
  /// place gets its camera, clock and music back; the node goes a second later.
  virtual void CloseMiniGame();

  /// Whether a close has begun; the game's own delayed calls should then do nothing.
  bool IsClosing() const { return isClosing; }
  /// Whether a restart made this game, so that no loading cover will close over it.
  bool WasRestarted() const { return wasRestarted; }

  int totalScore = 0;
  SoundType lastMusicType{};
  float camLastSize = 5.4f;
  /// The game's opaque board, which hides the place behind it (half its size about its node).
  Ref<SpriteRenderer> cover;
  Vec2 coverHalfSize{0};

 protected:
  /// Stores the music that is playing, to be played again on leaving. Done on creation; a game that starts its own
  /// music later, on its first frame, may call it again just before.
  void RecordMusic();
  /// Ends what the game does to the camera and the clock (slow motion, shakes): called before they are given back.
  virtual void StopPlay() {}

 private:
  static void Spawn(int baseId);
  void TakeCamera();
  void GiveBack();

  /// Seconds between a close and the node's going, as the games have always had.
  static constexpr float kCloseDelay = 1;
  /// Nearer than anything of a place, whose things stand at depths of -6 to 6.
  static constexpr float kGameDepth = -20;
  /// Set by RestartGame for the game that it spawns.
  static inline bool restartPending = false;

  Vec3 camLastPos{0};
  bool camCouldMove = true;
  float lastTimeScale = 1;
  bool hasCamera = false;
  bool isClosing = false;
  bool wasRestarted = false;
};

}  // namespace tt
