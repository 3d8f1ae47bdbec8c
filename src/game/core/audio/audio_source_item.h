#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/core/audio/sound.h"

namespace tt {

/// One of the pooled players that the AudioManager hands out, a sound at a time.
class AudioSourceItem : public Component {
 public:
  COMPONENT(AudioSourceItem, Component, audioId, isCollect)
  void OnCreate() override;
  void Update() override;

  struct Request {
    AudioClipPtr clip;
    std::string name;
    float delay = 0;
    /// Whether the player frees itself when the clip ends.
    bool autoKill = true;
    bool loop = false;
    /// Where a positional sound stands. Only its x counts: places are wide and low.
    std::optional<Vec2> point;
  };

  void PlaySound(const Request& request, float volume);
  /// Keeps a positional sound at a node, its height included, until the sound is stopped.
  void Follow(Ref<Node> target);
  /// Stops without calling `onComplete`.
  void StopImmediately();
  /// Frees the player at once.
  void UsedToUnused();

  Ref<AudioSource> audioSource;
  /// Above 0 while the player is handed out.
  int audioId = kNoSound;
  /// Whether it may be handed out again.
  bool isCollect = false;
  /// An auto-killed sound has played to its end.
  Event<> onComplete;
  Event<> onCollect;

 private:
  Task StartAfter(float delay, bool autoKill);
  Task WaitPlayEnd();
  Task CollectSoon();
  void ResetAudio();

  Routine startSoundCoro;
  Routine stopSoundsCoro;
  Ref<Node> followed;
};

}  // namespace tt
