#pragma once

// The island's volcano side: the big dragon whose head a child drags about while it breathes and the weather comes,
// the magma pool that burns what is thrown in and sends a fire bat up, the rock that takes no rubbish, and the fruit
// tree.

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_item.h"
#include "game/vessels/vessel.h"

namespace tt {

class Bone;
class Food;
class Skeleton;

/// Holds one bone of a skeleton at a world point: the big dragon's neck follows its head with it. With a `midBone`
/// and a `baseBone`, the middle of the chain is held halfway between the base's joint and that point, so that a
/// whole neck bends rather than only its tip.
class NZ_BoneLocal : public Component {
 public:
  COMPONENT(NZ_BoneLocal, Component, skeleton, bone, midBone, baseBone)

  /// How far above the straight line the middle of the neck arches, in world units.
  static constexpr float kArch = 0.25f;

  void resetPos(Vec3 worldPoint);
  void ResetScaleX(float scaleX);

  Ref<Skeleton> skeleton;
  std::string bone, midBone, baseBone;

 private:
  Ref<Bone> Find(const std::string& name);
};

/// The big dragon's head. Dragged within the area that the children of `vessel` mark, it breathes `effect`, and the
/// weather of `tianqiParent`'s child `tianqiIndex` comes while it is held and for 3 s after. The goods below its
/// parent is what the dragon holds in its claws, drawn by the bone "fenglong1_02" until it is first dragged away.
class NZ_LongTou : public TouchItem {
 public:
  COMPONENT(NZ_LongTou, TouchItem, isResetScale, vessel, effect, boneLocal, tianqiParent, tianqiIndex, skeleton,
            collButton)

  static constexpr const char* kClawBone = "fenglong1_02";
  static constexpr float kWeatherLingers = 3;
  /// Left of this local x, the head looks left.
  static constexpr float kFaceLeftX = -0.2f;
  /// The way the breath flies, in degrees: 0 is to the right.
  static constexpr float kBreathRight = 0, kBreathLeft = 180;

  void Start() override;
  void OnDestroy() override;
  void TouchDownPlaySound() override;
  void OnTouchDragMoving() override;
  void OnTouchUp();
  void DoneLoading();

  /// The point limited to the marked area.
  Vec3 Limit(Vec3 wanted) const;

  bool isResetScale = false;
  Ref<Node> vessel, effect;
  Ref<NZ_BoneLocal> boneLocal;
  Ref<Node> tianqiParent;
  int tianqiIndex = 0;
  Ref<Skeleton> skeleton;
  Ref<MyCollButton> collButton;
  /// What the dragon holds.
  Ref<Goods> Longdan;

 private:
  void itemDragMove();
  void EmptyClaws();
  void FaceSide(bool left);
  Vec3 LimitToOutline(Vec3 wanted) const;
  static float GreaterThan2Point(const std::vector<Vec2>& outline, Vec2 point);

  Tween weatherStop;
};

/// The magma pool. It takes only what could go into a bin, holds it still for a moment, and burns it, sending a fire
/// bat (`fireBat`, by id) up from where it went in.
class DD_MagmaVessel : public Vessel {
 public:
  COMPONENT(DD_MagmaVessel, Vessel, fireBat, burnSound)

  static constexpr float kHoldSeconds = 0.2f;
  /// In front of the magma's glow.
  static constexpr float kBurnZ = -16;

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// Whatever a save caught on its way down burns as the place comes back.
  void Init_DoneData() override;

  int fireBat = 0;
  SoundType burnSound;

 private:
  void Burn(Goods& goods);
};

/// A fire bat: it flutters from side to side as it rises, and is gone at `MaxY`.
class DD_FireBat : public Component {
 public:
  COMPONENT(DD_FireBat, Component, speed, MaxY)

  /// Seconds a unit of rise takes.
  static constexpr float kRiseSecondsPerUnit = 0.5f;

  void PlayAnim();

  float speed = 2;
  float MaxY = 6;

 private:
  Tween moveXTween, moveYTween;
};

/// A rock that takes anything but what could go into a bin.
class No_Trash : public Vessel {
 public:
  COMPONENT(No_Trash, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// The fruit tree. A fruit picked off it leaves `effect` (by id) where it hung.
class ne_zhaiFood : public Component {
 public:
  COMPONENT(ne_zhaiFood, Component, soundType, effect)

  static constexpr const char* kPickedEvent = "采摘冰龙果的人数";
  static constexpr float kEffectSeconds = 5;

  void OnCreate() override;
  void OnDestroy() override;
  /// Watches every fruit on the tree not yet watched.
  void WatchFruits();
  void DragMove();

  SoundType soundType;
  std::vector<Ref<Food>> foods;
  int effect = 0;
};

}  // namespace tt
