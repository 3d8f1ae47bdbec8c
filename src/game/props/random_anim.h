#pragma once

#include <string>
#include <vector>

#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// A decoration that plays the next of its animations, with a sound, at each tap.
class TapAnimation : public MyCollButton {
 public:
  COMPONENT(TapAnimation, MyCollButton, animNames, isPlayInOrder, nowPlayIndex, soundType, delayAudio, skAnim)

  void OnLoaded() override;

  std::vector<std::string> animNames;
  /// Otherwise at random, and never the same one twice running.
  bool isPlayInOrder = true;
  int nowPlayIndex = 0;
  /// One of them is heard, `delayAudio` seconds into the animation.
  std::vector<SoundType> soundType;
  float delayAudio = 0;
  /// The first one on or below the node unless set.
  Ref<Skeleton> skAnim;

 protected:
  const std::string& CurrentAnim() const { return animNames.at(nowPlayIndex); }
  void ChooseNext();
  void PlaySoundSoon();
};

/// Each tap changes what it is doing, and it keeps doing that.
class PlayAnimRandom_Click : public TapAnimation {
 public:
  COMPONENT(PlayAnimRandom_Click, TapAnimation, onTargetAnimPlay)

  void InitAll() override;
  void PlayDBAmin(bool isInit);

  Event<> onTargetAnimPlay;
};

/// A tap makes it do something once; then it goes back to what it was doing.
class PlayAnimRandomReturn_Click : public TapAnimation {
 public:
  COMPONENT(PlayAnimRandomReturn_Click, TapAnimation, isWaitFin)

  void Start() override;
  virtual void ResetSkAnim();
  virtual void PlayDBAmin();

  /// Taps are ignored until the animation has ended.
  bool isWaitFin = true;
  std::string startAnimName;
};

/// A decoration that interrupts its idling now and then by itself, or else at a tap.
class PlayAnimRandomTime : public Component {
 public:
  COMPONENT(PlayAnimRandomTime, Component, startAnimName, animNames, randomPlay, delayTime, loopsTimes,
            onTargetAnimPlay, onAnimBackPlay, playSoundType, soundDely)
  METHODS(PlayIfIdle)

  static constexpr int kEndless = -1;

  void Start() override;
  /// One of `animNames`, with its sound; nothing unless it is idle.
  void PlayDBAmin();
  /// That one, at once and in silence.
  void PlayDBAmin(const std::string& animName);

  /// The idle animation; the one that the skeleton starts with unless set.
  std::string startAnimName;
  std::string lastAnimName;
  std::vector<std::string> animNames;
  /// On a timer, and not at a tap.
  bool randomPlay = false;
  /// The least and the most seconds between two timed plays.
  Vec2 delayTime{4, 7};
  int loopsTimes = kEndless;
  Ref<Skeleton> skAnim;
  Event<> onTargetAnimPlay, onAnimBackPlay;
  SoundType playSoundType{};
  float soundDely = 0;

 private:
  void PlayIfIdle() { PlayDBAmin(); }
  Task PlayOnTimer();
  void OnAnimComplete(TrackEntry& entry);
};

/// A floating light that bobs up and down.
class GuihuoMove : public Component {
 public:
  COMPONENT(GuihuoMove, Component)
  void Start() override;
};

}  // namespace tt
