#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tt {

/// Plays a film on its node's Image or SpriteRenderer. A film is one drawing whose groups are its frames, in order.
/// On a node with a Skeleton, the film is one of its animations instead.
class VideoPlayer : public Component {
 public:
  COMPONENT(VideoPlayer, Component, film, framesPerSecond, loops, playOnEnable, onEnd)
  METHODS(Play, Pause, Stop)

  /// Loads the film and shows its first frame, in the next step. A film that is missing is logged, and ends as soon as
  /// it is played, so that nothing waits for it in vain.
  void Prepare();
  bool IsPrepared() const { return prepared; }
  /// Goes on from a pause, or else starts. Prepares first if need be.
  void Play();
  void Pause() { playing.Stop(); }
  void Stop();
  bool IsPlaying() const { return playing.IsRunning(); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// The drawing's load path, or the animation's name.
  std::string film;
  float framesPerSecond = 12;
  bool loops = false;
  bool playOnEnable = false;
  /// After the last frame, each time round.
  Event<> onEnd;

 private:
  Task Run();
  /// False when that time is beyond the end.
  bool ShowTime();
  void ShowFrame(size_t index);

  std::vector<SpritePtr> frames;
  bool prepared = false;
  float time = 0;
  Routine playing;
};

}  // namespace tt
