#pragma once

// Making milk for a baby: a bottle takes water from a tap, and powder from a pot or a tin.

#include <vector>

#include "engine/scene/component.h"
#include "game/core/audio/sound.h"
#include "game/touch/drag_hit_tar.h"

namespace tt {

class SpriteRenderer;

/// The white puff of something being poured into a bottle, or drunk.
void ShowMilkPuff(Vec3 position);

/// What is in a baby's bottle. It is not saved: a bottle is always found empty.
class Bb_NaiFenStateCheck : public Component, public IDragHitTar {
 public:
  COMPONENT(Bb_NaiFenStateCheck, Component, obj_naifen, obj_naiye, hasWater, hasNai)
  METHODS(AddWater, AddNaiFen)

  void OnEnable() override { Drinked(); }
  void AddWater() { Add(hasWater); }
  void AddNaiFen() { Add(hasNai); }
  void Drinked();
  bool IsEmpty() const { return !hasWater && !hasNai; }

 private:
  void Add(bool& has);
  void SetState();

  /// The powder and the liquid.
  Ref<Node> obj_naifen;
  Ref<SpriteRenderer> obj_naiye;
  bool hasWater = false, hasNai = false;
};

/// Something that pours into the bottles that `this_Coll2D` touches.
class BottleFiller : public Component {
 public:
  COMPONENT(BottleFiller, Component, this_Coll2D)
  void OnDisable() override { StopFilling(); }

 protected:
  using Fill = void (Bb_NaiFenStateCheck::*)();
  void StartFilling(float period, Fill fill);
  void StopFilling() { filling.Stop(); }

 private:
  Task KeepFilling(float period, Fill fill);

  Ref<Collider> this_Coll2D;
  Routine filling;
};

/// The water tap, which a touch turns on and off.
class Bb_AddWater : public BottleFiller {
 public:
  COMPONENT(Bb_AddWater, BottleFiller, objWater, isOpen)
  METHODS(ClickF)

  void OnEnable() override { Turn(false); }
  void ClickF();

 private:
  void Turn(bool on);

  Ref<Node> objWater;
  bool isOpen = false;
};

/// A pot of milk powder, which pours for as long as it is carried. It stands beside a goods.
class Bb_NaiFenGai : public BottleFiller {
 public:
  COMPONENT(Bb_NaiFenGai, BottleFiller, dragingOpenObjs, dragingHideObjs, opend)

  void Start() override;
  void OnEnable() override { ShowPouring(false); }
  void TouchDown();
  void Draging();
  void TouchUp();

 private:
  void ShowPouring(bool pouring);

  std::vector<Ref<Node>> dragingOpenObjs, dragingHideObjs;
  bool opend = false;
};

/// A tin of milk powder: a tap works its lid, and while that is off it pours when held. It stands beside a goods.
class Bb_NaiFenNew : public BottleFiller {
 public:
  COMPONENT(Bb_NaiFenNew, BottleFiller, isOpen, obj_pool, obj_normal, obj_close, obj_open)

  void Start() override;
  void OnEnable() override;
  void ClickF();
  void TouchDown();
  void TouchUp();

 private:
  void SetOpen(bool open);
  void ShowPouring(bool pouring);

  bool isOpen = false;
  /// The tin pouring and at rest, and its lid on and off.
  Ref<Node> obj_pool, obj_normal, obj_close, obj_open;
};

}  // namespace tt
