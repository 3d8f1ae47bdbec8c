#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class SpriteRenderer;
class TrackEntry;

/// A fish that swims to its first child's spot and back, for ever, facing the way it goes. It is drawn facing right.
class SelectFishMove : public Component {
 public:
  COMPONENT(SelectFishMove, Component, speedNum)

  void OnCreate() override;
  void OnEnable() override { ToTargetPos(); }
  void OnDisable() override;

  void ToTargetPos();
  void ToStartPos();

  /// In its parent's space.
  Vec3 startPos{0}, targetPos{0};
  /// Seconds for one leg.
  float timeNum = 0;
  /// Seconds a unit.
  float speedNum = 1.5f;

 private:
  Tween leg;
};

/// A sea monster that bobs up and down and, after every second round of idling, jeers while the bobbing waits.
class SelectKrakenMove : public Component {
 public:
  COMPONENT(SelectKrakenMove, Component, skAnim)

  void Start() override;
  void OnDestroy() override { theTw.Kill(); }

  void PlayAnimaFun();

  /// The first one on or below the node unless set.
  Ref<Skeleton> skAnim;
  int indexNum = 0;
  Tween theTw;

 private:
  void AfterIdle();
};

/// Something that answers a tap with an animation on a track of its own, over what it is doing otherwise, so that
/// an animation which drives itself from track 0 goes on undisturbed.
class TapOverlayAnim : public MyCollButton {
 public:
  COMPONENT(TapOverlayAnim, MyCollButton, animName, track, sound)

  void InitAll() override;

  std::string animName = "dian";
  int track = 1;
  SoundType sound{};

 private:
  Task Answer();

  Ref<Skeleton> skAnim;
  bool isAnswering = false;
};

/// One scene of a show: what the skeleton plays, in front of which backdrop.
struct AnimData {
  FIELDS(animName, bgSpr)

  std::string animName;
  SpritePtr bgSpr;
};

/// Plays a short sequence of animations, each with its own backdrop on the child "bg", and says when it is over.
class OpAnim : public Component {
 public:
  COMPONENT(OpAnim, Component, animDatas)

  void Init();
  void PlayOpAnim(Action onFinished);
  void PlayAnim();
  void AnimComplete(TrackEntry& entry);
  void ResetThis();

  bool IsPlaying() const { return bool(playing); }

  std::vector<AnimData> animDatas;
  Ref<Skeleton> skAnim;
  Ref<SpriteRenderer> bgSR;
  int nowAnimPlayIndex = 0;
  Action onAnimFin;

 private:
  /// The entry that the show started; the completions of anything else that the skeleton plays are not its own.
  Ref<TrackEntry> playing;
};

/// The town's picture show: a tap plays its sequence once, and it idles again when that is over.
class OpeningShow : public MyCollButton {
 public:
  COMPONENT(OpeningShow, MyCollButton, player, idleAnim, sound)

  void InitAll() override;

  Ref<OpAnim> player;
  std::string idleAnim = "moren";
  SoundType sound{};

 private:
  void OnTap();
  void BackToIdle();
};

}  // namespace tt
