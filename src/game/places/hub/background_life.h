#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;

/// A fish that potters about the spot where it was put, and does a trick when tapped. It is drawn facing right.
class Qob_BgSwimFish : public MyCollButton {
 public:
  COMPONENT(Qob_BgSwimFish, MyCollButton, swimSpeedRange, swimRange, clickAnimName, clickSound, leftPos, rightPos)

  void InitAll() override;
  Vec3 GetNextPoint_Local() const;
  virtual void SwimDirection(bool isRight);

  /// The slowest and the fastest, in units a second.
  Vec2 swimSpeedRange{0.8f, 1.2f};
  /// How far from home it goes, each way.
  Vec2 swimRange{4, 2};
  std::string clickAnimName;
  SoundType clickSound{};
  /// The top left and bottom right bounds, where the place's markers do not give them.
  Vec2 leftPos{0}, rightPos{0};

 private:
  void OnClick();
  void StopSwimming();
  Task Swim();
  Task DoTrick();

  Ref<Skeleton> skAnim;
  std::string defAnimName;
  Routine swimCoro;
  Tween idleTween, moveTween;
  Vec3 swimBasePos{0};
};

/// An octopus that sinks six units, waits, and rises again.
class Qob_MapZhangYu : public Component {
 public:
  COMPONENT(Qob_MapZhangYu, Component)

  void Start() override { StartRoutine(ShowAnimaFun()); }

 private:
  Task ShowAnimaFun();
};

/// A decoration that breathes in height.
class Se_ScaleY : public Component {
 public:
  COMPONENT(Se_ScaleY, Component)

  void Start() override;
};

}  // namespace tt
