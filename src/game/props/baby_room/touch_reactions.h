#pragma once

// The baby room's small toys: a relay that hands a goods' touches on to whatever the template binds, and the little
// reactions that are bound to them.

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/enums/sound_type_fwd.h"

namespace tt {

class Goods_F;
class ParticleSystem;
class Skeleton;
class TouchItem;

/// Gives a draggable goods four events that a template binds: a tap, a finger down, up, and moving.
class ToysEventHandle : public Component {
 public:
  COMPONENT(ToysEventHandle, Component, ClickHandle, TouchDown, TouchUp, TouchDragMoving)

  static constexpr float kConnectDelaySeconds = 0.5f;

  void Start() override;
  void OnDestroy() override;
  void InitComp();

  Event<> ClickHandle, TouchDown, TouchUp, TouchDragMoving;

 private:
  void Connect();

  Ref<Goods_F> comp;
};

/// Brings out one of its things at a tap.
class Bb_ClickCreateObj : public Component {
 public:
  COMPONENT(Bb_ClickCreateObj, Component, ids, pos)
  METHODS(CreateObj)
  void CreateObj();

  std::vector<int> ids;
  Ref<Node> pos;
};

/// Moves while a finger holds it, and stays as it is when let go.
class Bb_DragPlaySkeleton : public Component {
 public:
  COMPONENT(Bb_DragPlaySkeleton, Component, sk)
  METHODS(TouchDownF, TouchUpF)
  void TouchDownF();
  void TouchUpF();

  Ref<Skeleton> sk;
};

/// A string of lamps: each tap lights the next.
class Bb_PaoMaDeng : public Component {
 public:
  COMPONENT(Bb_PaoMaDeng, Component, objs, startIndex)
  METHODS(ClickFunc)
  void Start() override { ShowOnly(); }
  void ClickFunc();

  std::vector<Ref<Node>> objs;
  int startIndex = 0;

 private:
  void ShowOnly();
};

/// A balloon that pops at a tap and is back a little later.
class Bb_QiQiuClick : public Component {
 public:
  COMPONENT(Bb_QiQiuClick, Component, obj_img, effect)
  METHODS(ClickF)

  static constexpr float kBackSeconds = 4;

  void Start() override;
  void ClickF();

  bool isBreak = false;
  Ref<Node> obj_img;
  Ref<ParticleSystem> effect;
};

/// The pram: a tap sets it rocking, the next stops it.
class BabyCarPlay : public Component {
 public:
  COMPONENT(BabyCarPlay, Component, sk)
  METHODS(ClickFunc)

  static constexpr float kDebounceSeconds = 0.5f;

  void ClickFunc();

  Ref<Skeleton> sk;
  double lst = -1e9;
  bool playing = false;
};

/// Plays a motion once at a call, and then its rest.
class BabyRoom_PlayAnim : public Component {
 public:
  COMPONENT(BabyRoom_PlayAnim, Component, sk, clickName, morenName)
  METHODS(PlayAnim)

  static constexpr float kDebounceSeconds = 0.5f;

  void PlayAnim();

  Ref<Skeleton> sk;
  std::string clickName = "dian", morenName = "moren";
  double lstCtime = -1e9;
};

/// Plays, with a sound, while a finger is on it.
class BabyRoom_DragPlaySpine : public Component {
 public:
  COMPONENT(BabyRoom_DragPlaySpine, Component, sk, morenName, playName, playSound)

  void Start() override;

  Ref<Skeleton> sk;
  std::string morenName = "moren", playName = "dian";
  SoundType playSound{};
  int audioId = 0;

 private:
  void Down();
  void Up();

  Ref<TouchItem> touchItem;
};

/// Plays a sound for as long as it is shown.
class BabyRoom_EnablePlaySound : public Component {
 public:
  COMPONENT(BabyRoom_EnablePlaySound, Component, soundType, is3D, needLoop)

  void OnEnable() override;
  void OnDisable() override;

  SoundType soundType{};
  bool is3D = true, needLoop = true;
  int soundID = 0;
};

/// Plays an effect for as long as it is shown.
class BabyRoom_OnEnablePlayEffect : public Component {
 public:
  COMPONENT(BabyRoom_OnEnablePlayEffect, Component, effect)

  void OnEnable() override;
  void OnDisable() override;

  Ref<ParticleSystem> effect;
};

}  // namespace tt
