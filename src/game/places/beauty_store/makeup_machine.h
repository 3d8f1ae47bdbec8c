#pragma once

// The beauty shop's make-up machine: a seat under a hood that gives whoever sits in it a new face.

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace tt {

class Character;
class Goods;
class SpriteRenderer;
class Vessel;

/// A townsperson put on the seat is held still while the hood comes down, the lamp blinks and the hood shakes; she
/// comes out with a make-up drawn at random, and the hood goes up again. Nothing of it is saved: it is idle whenever
/// the place is built.
class TevRandomHZ : public Component {
 public:
  COMPONENT(TevRandomHZ, Component, chair, top, particle, light1, light2, front, canchange)

  /// The hood's local y, up and down, and how long it takes to travel. Ours are in our drawing's units: up where the
  /// machine's picture has it, down just over a sitter's hair.
  static constexpr float kHoodUp = 5, kHoodDown = 3.5f, kHoodSeconds = 2;
  static constexpr float kShakeSeconds = 2;

  void Start() override;
  void OnDestroy() override;

  /// Starts a run when a townsperson is put on the seat.
  void ChildAdd(Goods& goods);
  /// One run, unless one is under way or nobody sits there.
  void Change();
  /// She and whatever she holds or wears stop taking touches, or take them again.
  static void SetCanUse(Character& character, bool canchange);
  /// Before a save: whoever sits there is left free, and a run under way ends with the hood up.
  void MyReset();

  Ref<Vessel> chair, front;
  Ref<Node> top, particle;
  Ref<SpriteRenderer> light1, light2;
  bool canchange = true;

 private:
  Task Run(Ref<Character> customer);
  void SetIdle(bool idle);

  Routine run;
};

}  // namespace tt
