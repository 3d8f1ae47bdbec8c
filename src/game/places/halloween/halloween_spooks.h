#pragma once

// The haunted street's small spooks: spiders, grass and a ghost that play at a tap, the big kelp whose lights fly off
// as it closes, the tombstone whose ghost peeks out and hides, the light chains, the lightning, and an unseen tapper
// that now and then taps one of the street's decorations. None of them is saved.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class BoxCollider;
class Skeleton;
class TevClickSpine;
class TrackEntry;

/// A spider let down from its web when the thing it hangs from is tapped: "dian", then "moren" again.
class HallowenClickZhizhu : public Component {
 public:
  COMPONENT(HallowenClickZhizhu, Component, toys, spine)
  void Start() override;
  void OnDestroy() override;
  void TouchClick();

  Ref<MyCollButton> toys;
  Ref<Skeleton> spine;
};

/// A spider that drops at every tap, from the start again, and hangs still once it has climbed back.
class Hallowenzhizhu : public MyCollButton {
 public:
  COMPONENT(Hallowenzhizhu, MyCollButton, spine)
  void Start() override;
  void OnDele() override;
  void TouchClick();
  void Aniend(TrackEntry& entry);

  Ref<Skeleton> spine;
  bool canclick = true;
};

/// Grass that shivers at a tap and takes no other until it has.
class Hallowengrass : public MyCollButton {
 public:
  COMPONENT(Hallowengrass, MyCollButton, skeletonAnimation)
  void Start() override;
  void OnDele() override;
  void TouchClick();
  void AniEnd(TrackEntry& entry);

  Ref<Skeleton> skeletonAnimation;
  bool canclick = true;
};

/// The ghost: each tap loops one of its animations, at random.
class HallowenGui : public MyCollButton {
 public:
  COMPONENT(HallowenGui, MyCollButton, skeletonAnimation, allname)
  void Start() override;
  void OnDele() override;
  void TouchClick();

  Ref<Skeleton> skeletonAnimation;
  std::vector<std::string> allname;
};

/// A button that plays a sound of its own at each tap.
class TevClickSound : public Component {
 public:
  COMPONENT(TevClickSound, Component, collButton, soundType)
  void Start() override;
  void OnDestroy() override;
  void TouchClick();

  Ref<MyCollButton> collButton;
  SoundType soundType{};
};

/// One of the big kelp's lights: its first child glows, and flies off when the kelp closes.
class HallowenHaicaoLight : public Component {
 public:
  COMPONENT(HallowenHaicaoLight, Component)
  void OnLoaded() override;
  void OnDestroy() override { tweener.Kill(); }
  /// True shows the light; false sends it to a random point within 2 units and hides it there, back at the middle.
  void ChangeState(bool fly);

 private:
  Ref<Node> lighttrans;
  Tween tweener;
};

/// The big kelp. Open, a tap closes it ("dian" forwards) and its lights fly away; closed, a tap opens it ("dian"
/// backwards from `start`) and its lights come back when it has opened. It takes no tap while it moves.
class HallowenHaicao : public MyCollButton {
 public:
  COMPONENT(HallowenHaicao, MyCollButton, alllights, start, closecoll, canclick, isopen)
  void Start() override;
  void OnDele() override;
  void TouchClick();
  void AniEnd(TrackEntry& entry);
  std::vector<Ref<HallowenHaicaoLight>> alllights;
  float start = 0;
  Ref<BoxCollider> closecoll;
  bool canclick = true, isopen = true;

 private:
  Ref<Skeleton> spine;
  Vec2 oldoffset{0}, oldsize{0};
};

/// The tombstone. Each change sweeps the trail and the mask from `up` down over its ghost, which then shows or
/// hides; the first, silent one, as the place opens, hides it. It takes no tap while the mask moves.
class MuBeiItem : public MyCollButton {
 public:
  COMPONENT(MuBeiItem, MyCollButton, hide, particle, up, down, masktrans, maskdown, state, canclick)
  void Start() override;
  void OnDele() override;
  void ChangeState();
  Ref<Node> hide, particle, up, down, masktrans, maskdown;
  /// Whether the ghost is to show, and whether taps are taken.
  bool state = true, canclick = true;

 private:
  void Arrived();
  bool first = true;
  Tween maskMove, trailMove;
};

/// Two light chains that take turns each `forSeconds`: `part2` lights first.
class HallowenCollorlight : public Component {
 public:
  COMPONENT(HallowenCollorlight, Component, part1, part2, forSeconds)
  void Start() override;
  void OnDestroy() override;

  std::vector<Ref<Node>> part1, part2;
  float forSeconds = 1;

 private:
  Task LightLogic();
  bool isactive = true;
  Routine running;
};

/// Lightning from the cloud: after a random 0.667 to 3 s its first child and the bolt flash for 0.667 s, again and
/// again.
class Hallowenshandian : public Component {
 public:
  COMPONENT(Hallowenshandian, Component, skeletonAnimation)
  void Start() override;
  void OnDestroy() override;

  Ref<Skeleton> skeletonAnimation;

 private:
  Task shandian();
  bool needshow = true;
  Routine running;
};

/// An unseen tapper: each second, one time in three, it taps one of `clickSpines` at random.
class TevClickJingling : public Component {
 public:
  COMPONENT(TevClickJingling, Component, clickSpines)
  void Start() override;
  void OnDestroy() override;

  std::vector<Ref<TevClickSpine>> clickSpines;

 private:
  Task jinglingMove();
  bool isactive = true;
  Routine running;
};

/// A list of the street's sprites' skeletons, kept for the scene; it does nothing.
class Hallowenjingling : public Component {
 public:
  COMPONENT(Hallowenjingling, Component, skeletons)
  std::vector<Ref<Skeleton>> skeletons;
};

}  // namespace tt
